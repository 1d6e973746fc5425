#include "engine/draw_list.h"

#include "engine/node.h"
#include "engine/resources.h"

namespace kk {

namespace {
void collect(const Node& n, const Affine& parent, std::vector<DrawItem>& out) {
    if (!n.isVisible())
        return;
    const Affine world = parent * n.nodeToParentTransform();
    // A missing picture keeps its box for touches but shows nothing; one whose file is
    // there but unreadable goes on the list, for the backends that draw a box for it.
    auto& cache = PictureCache::instance();
    if (auto* s = dynamic_cast<const Sprite*>(&n);
        s && n.opacity() > 0 &&
        (!cache.isMissing(s->pictureId()) || cache.isUnreadable(s->pictureId()))) {
        DrawItem item;
        item.kind = DrawItem::Kind::Picture;
        item.picture = s->pictureId();
        item.toScreen = world;
        item.size = n.contentSize();
        item.opacity = n.opacity();
        out.push_back(std::move(item));
    }
    for (const auto& c : n.childrenInDrawOrder()) collect(*c, world, out);
}
}  // namespace

void collectDrawItems(const Node& root, std::vector<DrawItem>& out) {
    collect(root, Affine::identity(), out);
}

}  // namespace kk
