// The scene graph.
//
// Ownership: a parent owns its children (shared ownership in the tree). A node owns its
// running actions, its pending one-shot calls and its touch listener, so all of them die
// with the node: nothing the engine calls back can outlive what it was attached to.
// Anything held outside the tree (a game-wide pointer, say) must be a WeakRef, which
// becomes empty when the node is released.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/resources.h"
#include "engine/touch.h"

namespace kk {

class Node;

template <class T>
using Ref = std::shared_ptr<T>;

// A handle that never dangles: lock() gives the node while it lives, else null.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const Ref<T>& r) : m_ref(r) {}  // NOLINT: handles are made from refs freely
    WeakRef& operator=(const Ref<T>& r) {
        m_ref = r;
        return *this;
    }
    Ref<T> lock() const { return m_ref.lock(); }
    bool expired() const { return m_ref.expired(); }
    void reset() { m_ref.reset(); }

private:
    std::weak_ptr<T> m_ref;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Ref<Node> create();

    // Tree. A child added to another parent is first taken from its old one.
    void addChild(const Ref<Node>& child, int zOrder = 0);
    void removeChild(Node* child);
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return m_parent; }
    const std::vector<Ref<Node>>& children() const { return m_children; }
    // Children in drawing order: by z-order, ties by order of insertion.
    std::vector<Ref<Node>> sortedChildren() const { return childrenInDrawOrder(); }
    // The same order without a copy, kept until the children or their z-orders change:
    // for walks that change nothing in the tree.
    const std::vector<Ref<Node>>& childrenInDrawOrder() const;
    // The topmost ancestor (the scene for a node in one).
    Node* root();

    // Placement. The position is that of the anchor point, in the parent's content
    // space, which is unscaled and has its origin at the parent's bottom-left corner.
    void setPosition(Vec2 p) { m_position = p; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    Vec2 position() const { return m_position; }
    void setAnchorPoint(Vec2 a) { m_anchor = a; }
    Vec2 anchorPoint() const { return m_anchor; }
    void setContentSize(Size s) { m_contentSize = s; }
    Size contentSize() const { return m_contentSize; }
    void setScale(float s) { m_scaleX = m_scaleY = s; }
    void setScale(float sx, float sy) { m_scaleX = sx, m_scaleY = sy; }
    void setScaleX(float s) { m_scaleX = s; }
    void setScaleY(float s) { m_scaleY = s; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    // A stretch of the parent's space, applied after the rotation: a picture laid out in a
    // space stretched unevenly (the screen's ratios) keeps its shape in that space at any
    // turn, where its own scale would stretch it along its own sides.
    void setStretch(float sx, float sy) { m_stretchX = sx, m_stretchY = sy; }
    float stretchX() const { return m_stretchX; }
    float stretchY() const { return m_stretchY; }
    // Degrees, positive clockwise.
    void setRotation(float degrees) { m_rotation = degrees; }
    float rotation() const { return m_rotation; }
    // 0 to 255. Opacity is the node's own: children keep theirs.
    void setOpacity(int o) { m_opacity = o < 0 ? 0 : (o > 255 ? 255 : o); }
    int opacity() const { return m_opacity; }
    void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    // Setting the same z-order again keeps the node's place among its equals.
    void setLocalZOrder(int z);
    int localZOrder() const { return m_zOrder; }
    void setTag(int t) { m_tag = t; }
    int tag() const { return m_tag; }
    // Drawn after everything else of its scene, its children with it (among such nodes,
    // in the tree's order): a pointer never hides under what it points at.
    void setDrawnOnTop(bool on) { m_onTop = on; }
    bool isDrawnOnTop() const { return m_onTop; }

    // Content space -> parent space.
    Affine nodeToParentTransform() const;
    // Content space -> scene (screen) space.
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    // Box in the parent's space: position, anchor, scale and rotation applied;
    // opacity and visibility play no part.
    Rect boundingBox() const;

    // Actions start at once from the node's current state and are stepped by the frame
    // loop while the node is in a running scene. Several may run at once; each frame they
    // run in the order they were started, so the later write wins.
    void runAction(std::unique_ptr<Action> action);
    void stopAllActions() {
        m_actions.clear();
        ++m_actionsCleared;
    }
    bool hasActions() const { return !m_actions.empty(); }
    bool hasPendingCalls() const { return !m_calls.empty(); }
    size_t numberOfRunningActions() const { return m_actions.size(); }
    // The actions running now, oldest first; valid until the node steps or changes them.
    const std::vector<std::unique_ptr<Action>>& runningActions() const { return m_actions; }

    // Calls `method` once, `delay` seconds from now, with the time that elapsed.
    // Scheduling the same method again while it is pending replaces the pending call,
    // so the delay restarts and the method still runs once.
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        T* self = static_cast<T*>(this);
        std::string key(typeid(T).name());
        key.append(reinterpret_cast<const char*>(&method), sizeof(method));
        scheduleOnceKeyed(key, delay, [self, method](float dt) { (self->*method)(dt); });
    }
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    // As scheduleOnce, for a call that only keeps watch over the screen and schedules
    // itself again: it does not keep a screen left alone from resting.
    void scheduleWatch(std::function<void(float)> fn, float delay, const std::string& key);
    // Something under way here that ends by itself: an action that ends within the hour (a
    // pulse repeated a hundred thousand times does not), or a pending call that is no watch.
    bool hasFiniteWork() const;
    bool isScheduled(const std::string& key) const;
    size_t numberOfPendingCalls() const { return m_calls.size(); }

    // One touch listener per node; it dies with the node.
    void setTouchListener(std::unique_ptr<TouchListener> listener) {
        m_listener = std::move(listener);
    }
    TouchListener* touchListener() const { return m_listener.get(); }

    // Called by the frame loop; steps actions, then callers step the pending calls.
    void stepActions(float dt);
    void stepCalls(float dt);

    // While one lives, a node taken out of the tree is kept alive until it goes: a walk over
    // the tree may hold plain pointers to the nodes it visits, and what a callback removes
    // still dies when the walk is over. Guards may nest.
    class KeepRemoved {
    public:
        KeepRemoved();
        ~KeepRemoved();
        KeepRemoved(const KeepRemoved&) = delete;
        KeepRemoved& operator=(const KeepRemoved&) = delete;
    };

    // The dynamic class name ("Home_Screen"), used by replays and traces.
    std::string className() const;

    // Called once on every node of a scene when the director stops running it (replaced,
    // at the end of a fade away from it, or on reset), while the whole scene still lives.
    // What a node started outside the tree (a looping sound, say) is stopped here.
    virtual void onExit() {}

private:
    void scheduleOnceKeyed(const std::string& key, float delay, std::function<void(float)> fn,
                           bool watch = false);

    struct PendingCall {
        std::string key;
        float delay;
        double elapsed;
        std::function<void(float)> fn;
        bool due = false;  // set while the frame's due calls are being made
        bool watch = false;
    };
    void drawOrderChanged() {
        m_sorted.clear();  // holds no child that is gone
        m_sortedValid = false;
    }

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    mutable std::vector<Ref<Node>> m_sorted;
    mutable bool m_sortedValid = false;
    unsigned long m_orderOfArrival = 0;
    Vec2 m_position;
    Vec2 m_anchor{0.5f, 0.5f};
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1, m_rotation = 0;
    float m_stretchX = 1, m_stretchY = 1;
    bool m_onTop = false;
    int m_opacity = 255;
    bool m_visible = true;
    int m_zOrder = 0;
    int m_tag = -1;
    std::vector<std::unique_ptr<Action>> m_actions;
    unsigned m_actionsCleared = 0;
    std::vector<PendingCall> m_calls;
    std::unique_ptr<TouchListener> m_listener;
};

// A picture from a file, sized as the picture. A missing picture shows a placeholder.
class Sprite : public Node {
public:
    static Ref<Sprite> create(const std::string& picture);
    // Changes the picture by file name; the content size follows the new picture.
    void setPicture(PictureId picture);
    void setPicture(const std::string& picture) { setPicture(PictureId(picture)); }
    void setPicture(const char* picture) { setPicture(PictureId(picture)); }
    const std::string& picture() const { return m_picture.name(); }
    PictureId pictureId() const { return m_picture; }

private:
    PictureId m_picture;
};

// A full-screen node that game screens derive from. Keys reach layers that enable them.
class Layer : public Node {
public:
    virtual bool init();
    void setKeyboardEnabled(bool on) { m_keys = on; }
    bool isKeyboardEnabled() const { return m_keys; }
    virtual void onKeyReleased(int /*code*/) {}

private:
    bool m_keys = false;
};

class Scene : public Node {
public:
    static Ref<Scene> create();
    // The class name of the scene's first layer ("" if it has none).
    std::string layerClassName() const;
};

}  // namespace kk
