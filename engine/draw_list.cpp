#include "engine/draw_list.h"

#include "engine/node.h"
#include "engine/resources.h"

namespace kk {

namespace {
struct OnTop {
    const Node* node;
    Affine parent;
};

// `later` null: the nodes drawn on top are drawn where the tree has them.
void collect(const Node& n, const Affine& parent, std::vector<DrawItem>& out,
             std::vector<OnTop>* later) {
    if (!n.isVisible())
        return;
    if (later && n.isDrawnOnTop()) {
        later->push_back({&n, parent});
        return;
    }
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
    for (const auto& c : n.childrenInDrawOrder()) collect(*c, world, out, later);
}
}  // namespace

void collectDrawItems(const Node& root, std::vector<DrawItem>& out) {
    // Kept between frames, so a steady frame allocates nothing for it.
    static thread_local std::vector<OnTop> later;
    const size_t first = later.size();  // a nested walk leaves the outer one's entries
    collect(root, Affine::identity(), out, &later);
    for (size_t k = first; k < later.size(); ++k)
        collect(*later[k].node, later[k].parent, out, nullptr);
    later.resize(first);
}

}  // namespace kk
