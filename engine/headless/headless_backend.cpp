#include "engine/headless/headless_backend.h"

#include "engine/log.h"

namespace kk {

bool HeadlessBackend::writePng(const std::vector<DrawItem>& items, const std::string& path) {
    if (!m_renderer) {
        log("cannot write %s: no offscreen renderer in this build", path.c_str());
        return false;
    }
    return m_renderer->writePng(items, m_screen, path);
}

}  // namespace kk
