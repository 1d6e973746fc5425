/*
 * Keeps one page image per picture name and decides which of them stay loaded. Drawing fetches an
 * image on demand and stamps it with the current frame; a scene change loads the planned pictures,
 * then weighs the others from the latest drawn down. Those stamps drive the choice, so nextFrame
 * and the frame's draws must come before sceneShown.
 */
#include "engine/web/page_pictures.h"

#include <emscripten.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/log.h"
#include "engine/picture_density.h"

EM_JS(int, kk_js_picture, (const char* url), { return KK.pictures.add(UTF8ToString(url)); });
EM_JS(void, kk_js_picture_release, (int id), { KK.pictures.release(id); });

namespace kk::web {

namespace {
// Beside the running scene's pictures and its neighbours', the pictures recently shown that
// stay loaded (a step back finds them), in bytes decoded.
constexpr size_t kRecentPicturesBudget = 16u << 20;
}  // namespace

PagePictures::PagePictures() {
    if (!m_plan.load(resourcePath("picture_plan.txt")))
        log("pictures: no plan; %zu MB of those not on screen are kept",
            kRecentPicturesBudget >> 20);
}

PagePictures::Held& PagePictures::load(PictureId picture) {
    auto found = m_held.find(picture.name());
    if (found != m_held.end())
        return found->second;
    Held h;
    h.id = kk_js_picture(picturePixelsPath(picture).c_str());
    const Size s = PictureCache::instance().size(picture);
    const auto d = static_cast<size_t>(pictureDensity());
    // Four bytes a pixel, with the density counted in both directions: a 100 by 50 picture at
    // density 2 counts as 80,000 bytes.
    h.bytes = static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4 * d * d;
    return m_held.emplace(picture.name(), h).first->second;
}

int PagePictures::drawn(PictureId picture) {
    Held& h = load(picture);
    h.drawnIn = m_frame;
    return h.id;
}

void PagePictures::releaseAll() {
    for (const auto& held : m_held) kk_js_picture_release(held.second.id);
    m_held.clear();
}

void PagePictures::sceneShown(const std::string& scene) {
    std::set<std::string> wanted;
    for (const PictureId& p : m_plan.wanted(scene)) {
        if (PictureCache::instance().isMissing(p))
            continue;
        load(p);
        wanted.insert(p.name());
    }
    std::vector<std::map<std::string, Held>::iterator> others;
    // Erasing one map entry leaves iterators to the others valid, so the loop below can erase
    // while it walks this list.
    for (auto it = m_held.begin(); it != m_held.end(); ++it)
        if (!wanted.count(it->first))
            others.push_back(it);
    // Pictures loaded ahead but never drawn carry 0 and sort last.
    std::sort(others.begin(), others.end(),
              [](const auto& a, const auto& b) { return a->second.drawnIn > b->second.drawnIn; });
    size_t cached = 0, released = 0;
    for (const auto& it : others) {
        // The walk goes on past a picture that does not fit: of 10, 8 and 5 MB, the 8 is released
        // and the 5 still kept.
        if (it->second.drawnIn == m_frame || cached + it->second.bytes <= kRecentPicturesBudget) {
            cached += it->second.bytes;
            continue;
        }
        kk_js_picture_release(it->second.id);
        m_held.erase(it);
        ++released;
    }
    log("pictures: %s: %zu wanted, %zu held, %zu released", scene.c_str(), wanted.size(),
        m_held.size(), released);
}

}  // namespace kk::web
