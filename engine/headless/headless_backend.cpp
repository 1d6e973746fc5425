/*
 * Writes draw items to a PNG through the offscreen renderer, framed when both room dimensions are
 * positive; without a renderer it logs and returns false.
 */
#include "engine/headless/headless_backend.h"

#include "engine/log.h"

namespace kk {

bool HeadlessBackend::writePng(const std::vector<DrawItem>& items, const std::string& path) {
    if (!m_renderer) {
        log("cannot write %s: no offscreen renderer in this build", path.c_str());
        return false;
    }
    if (m_room.width > 0 && m_room.height > 0)
        return m_renderer->writeFramedPng(items, m_screen, m_room, path);
    return m_renderer->writePng(items, m_screen, path);
}

}  // namespace kk
