/*
 * Walks a node tree from the root down, carrying the transform to the screen and whether a touch
 * listener was met on the way, and lists the sprites that show. Results are added to `out`, which
 * is not emptied first.
 */
#include "engine/scene_query.h"

namespace kk {
namespace {

void walk(const Node& n, const Affine& parent, bool listened, const Rect& screen,
          std::vector<ShownPicture>& out) {
    if (!n.isVisible())
        return;  // nothing under a hidden node is drawn
    const Affine toScreen = parent * n.nodeToParentTransform();
    listened = listened || n.touchListener() != nullptr;
    // A sprite at zero opacity is left out, but its children are still walked.
    if (auto* s = dynamic_cast<const Sprite*>(&n); s && n.opacity() > 0) {
        const Size c = n.contentSize();
        const Rect box = toScreen.applyToRect({0, 0, c.width, c.height});
        if (box.intersectsRect(screen))
            out.push_back({s, toScreen, box, listened});
    }
    for (const Ref<Node>& child : n.children()) walk(*child, toScreen, listened, screen, out);
}

}  // namespace

void shownPictures(const Node& root, Size screen, std::vector<ShownPicture>& out) {
    walk(root, Affine::identity(), false, Rect(0, 0, screen.width, screen.height), out);
}

}  // namespace kk
