#include "engine/director.h"

#include <algorithm>
#include <type_traits>

#include "engine/log.h"

namespace kk {

Director& Director::instance() {
    static Director d;
    return d;
}

void Director::reset() {
    if (m_running) {
        Ref<Scene> left = m_running;
        leave(*left);
    }
    m_touches.clear();
    m_pending.reset();
    m_fade = Fade{};
    m_running.reset();
    m_interval = 1.0 / 60;
    m_time = 0;
    m_frames = 0;
    m_stats = true;
    m_animating = true;
    m_ended = false;
    m_resting = false;
    m_lastInput = 0;
    onSceneEntered = nullptr;
    onRest = nullptr;
    onFrameEnd = nullptr;
    onEnterBackground = nullptr;
    onEnterForeground = nullptr;
    m_filter = nullptr;
}

Size Director::visibleSize() const {
    return m_backend ? m_backend->screenSize() : Size(1024, 768);
}

Audio& Director::audio() {
    if (m_audioOverride)
        return *m_audioOverride;
    return m_backend ? m_backend->audio() : m_silent;
}

bool Director::createView(const std::string& name) {
    if (!m_viewFactory)
        return false;
    Backend* b = m_viewFactory(name);
    if (!b)
        return false;
    m_backend = b;
    m_viewName = name;
    return true;
}

void Director::runWithScene(const Ref<Scene>& scene) {
    if (!m_running && !m_pending && scene) {
        m_running = scene;
        enter(scene);
    } else {
        replaceScene(scene);
    }
}

void Director::replaceScene(const Ref<Scene>& scene) {
    if (!scene)
        return;
    m_pending = scene;  // a later request before the next frame wins
    m_pendingFade = 0;
}

void Director::replaceSceneWithFade(float duration, const Ref<Scene>& scene) {
    if (!scene)
        return;
    m_pending = scene;
    m_pendingFade = duration;
}

void Director::enter(const Ref<Scene>& scene) {
    ++m_entered;
    if (onSceneEntered)
        onSceneEntered(*scene);
}

void Director::installPending() {
    if (!m_pending)
        return;
    Ref<Scene> next = std::move(m_pending);
    m_pending.reset();
    // Every touch in progress belonged to the scene being left.
    m_touches.clear();
    if (m_fade.to) {  // a new request ends the fade under way; its target is dropped
        m_fade = Fade{};
    }
    if (m_pendingFade > 0 && m_running) {
        m_fade.from = m_running;
        m_fade.to = next;
        m_fade.duration = m_pendingFade;
        m_fade.elapsed = 0;
        return;
    }
    if (m_running) {
        Ref<Scene> left = m_running;
        leave(*left);
    }
    m_running = next;  // the old scene is released here, with its actions and calls
    enter(m_running);
}

namespace {
// Every node of the tree, parents before children, into `nodes`.
template <class N>
void nodesOf(Node& root, std::vector<N>& nodes, std::vector<Node*>& stack) {
    stack.clear();
    stack.push_back(&root);
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if constexpr (std::is_same_v<N, Node*>)
            nodes.push_back(n);
        else
            nodes.push_back(n->shared_from_this());
        const auto& ch = n->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
}
// Held, so that what a callback removes stays alive until the walk is over.
std::vector<Ref<Node>> nodesOf(Node& root) {
    std::vector<Ref<Node>> nodes;
    std::vector<Node*> stack;
    nodesOf(root, nodes, stack);
    return nodes;
}
}  // namespace

void Director::leave(Scene& scene) {
    for (auto& n : nodesOf(scene)) n->onExit();
}

void Director::stepScene(Scene& scene, float dt) {
    // What a callback takes out of the tree lives until the end of the step, so the walk
    // can hold plain pointers (no count to touch per node), and removed nodes die at the
    // end, as before.
    Node::KeepRemoved keep;
    // The walk's buffers are reused from frame to frame; a step inside a step (never done
    // by the game) gets buffers of its own.
    std::vector<Node*> ownWalk, ownStack;
    const bool reuse = !m_walking;
    std::vector<Node*>& nodes = reuse ? m_walk : ownWalk;
    std::vector<Node*>& stack = reuse ? m_walkStack : ownStack;
    m_walking = true;
    nodesOf(scene, nodes, stack);
    // A node that a callback took out of the scene is skipped; only nodes with something
    // to step are asked where they are.
    Node* root = &scene;
    for (Node* n : nodes)
        if (n->hasActions() && n->root() == root)
            n->stepActions(dt);
    for (Node* n : nodes)
        if (n->hasPendingCalls() && n->root() == root)
            n->stepCalls(dt);
    if (reuse) {
        nodes.clear();
        m_walking = false;
    }
}

void Director::noteInput() {
    m_lastInput = m_time;
    wake();
}

void Director::wake() {
    if (!m_resting)
        return;
    m_resting = false;
    if (onRest)
        onRest(false);
}

bool Director::mayRest() const {
    if (m_resting || !m_running || isChangingScene() || m_time - m_lastInput < kRestAfter)
        return false;
    std::vector<Node*> nodes, stack;
    nodesOf(*m_running, nodes, stack);
    for (Node* n : nodes)
        if (n->hasFiniteWork())
            return false;
    return true;
}

void Director::rest() {
    if (m_resting)
        return;
    m_resting = true;
    if (onRest)
        onRest(true);
}

void Director::frame() {
    // Lines other threads logged reach the log here, between frames.
    flushLogQueue();
    if (!m_animating || m_ended)
        return;
    if (m_pending)
        wake();  // a scene asked for (a replay's goto) changes the screen
    if (m_resting) {
        // Time goes on (a replay's wait means seconds); nothing on the screen moves.
        m_time += m_interval;
        ++m_frames;
        if (onFrameEnd)
            onFrameEnd();
        return;
    }
    if (m_filter)
        m_filter->frame();
    installPending();
    const float dt = static_cast<float>(m_interval);
    if (m_fade.to) {
        // Keep both scenes alive through the step: a callback may request a new scene.
        Ref<Scene> from = m_fade.from, to = m_fade.to;
        stepScene(*from, dt);
        stepScene(*to, dt);
        m_fade.elapsed += dt;
        // Frame times are rounded floats: the fade is over within a microsecond of its end.
        if (m_fade.to == to && m_fade.elapsed + 1e-6 >= m_fade.duration) {
            leave(*from);
            m_running = m_fade.to;
            m_fade = Fade{};
            enter(m_running);
        }
    } else if (m_running) {
        Ref<Scene> keep = m_running;
        stepScene(*keep, dt);
    }
    m_time += m_interval;
    ++m_frames;
    if (onFrameEnd)
        onFrameEnd();
}

void Director::collectDrawItems(std::vector<DrawItem>& out) const {
    if (m_fade.to) {
        const float half = m_fade.duration / 2;
        const float elapsed = static_cast<float>(m_fade.elapsed);
        const bool second = elapsed >= half;
        kk::collectDrawItems(second ? *m_fade.to : *m_fade.from, out);
        float k = half > 0 ? (second ? 1 - (elapsed - half) / half : elapsed / half) : 1;
        DrawItem black;
        black.kind = DrawItem::Kind::Fill;
        black.opacity = static_cast<int>(std::clamp(k, 0.0f, 1.0f) * 255);
        out.push_back(black);
        return;
    }
    if (m_running)
        kk::collectDrawItems(*m_running, out);
}

const Scene* Director::shownScene() const {
    if (m_fade.to)
        return static_cast<float>(m_fade.elapsed) >= m_fade.duration / 2 ? m_fade.to.get()
                                                                         : m_fade.from.get();
    return m_running.get();
}

bool Director::inRunningScene(Node* node) const {
    return m_running && node && node->root() == m_running.get();
}

std::vector<Ref<Node>> Director::listenersInTouchOrder() const {
    std::vector<Ref<Node>> order;
    if (!m_running)
        return order;
    // Drawing order: a node, then its children by z-order; touches go the other way.
    std::vector<Node*> drawn;
    struct Walk {
        static void run(Node* n, std::vector<Node*>& out) {
            out.push_back(n);
            for (auto& c : n->childrenInDrawOrder()) run(c.get(), out);
        }
    };
    Walk::run(m_running.get(), drawn);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if ((*it)->touchListener())
            order.push_back((*it)->shared_from_this());
    return order;
}

void Director::touchBegan(int id, Vec2 p) {
    noteInput();
    if (!m_filter || !m_filter->touch(InputFilter::Phase::Began, id, p))
        dispatchTouchBegan(id, p);
}

void Director::touchMoved(int id, Vec2 p) {
    noteInput();
    if (!m_filter || !m_filter->touch(InputFilter::Phase::Moved, id, p))
        dispatchTouchMoved(id, p);
}

void Director::touchEnded(int id, Vec2 p) {
    noteInput();
    if (!m_filter || !m_filter->touch(InputFilter::Phase::Ended, id, p))
        dispatchTouchEnded(id, p);
}

void Director::touchCancelled(int id) {
    noteInput();
    if (!m_filter || !m_filter->touch(InputFilter::Phase::Cancelled, id, {}))
        dispatchTouchCancelled(id);
}

void Director::keyPressed(int code) {
    noteInput();
    if (m_filter && !m_ended)
        m_filter->keyPressed(code);
}

void Director::dispatchTouchBegan(int id, Vec2 p) {
    m_touches.erase(id);  // a finger that never lifted: its old touch is over
    if (m_ended || !m_running || isChangingScene() || !m_animating)
        return;
    ActiveTouch at;
    at.touch.id = id;
    at.touch.location = at.touch.startLocation = at.touch.previousLocation = p;
    at.scene = m_running.get();
    Ref<Scene> keep = m_running;
    for (auto& node : listenersInTouchOrder()) {
        if (!inRunningScene(node.get()))
            continue;
        TouchListener* l = node->touchListener();
        if (!l || !l->onBegan)
            continue;
        if (l->onBegan(at.touch)) {
            at.claimed.push_back(node);
            if (l->swallow)
                break;
        }
    }
    if (!at.claimed.empty())
        m_touches[id] = std::move(at);
}

template <class F>
void Director::deliver(int id, Vec2 p, F&& call, bool finish) {
    auto it = m_touches.find(id);
    if (it == m_touches.end())
        return;
    ActiveTouch at = it->second;
    if (finish)
        m_touches.erase(it);
    if (at.scene != m_running.get() || m_fade.to) {
        m_touches.erase(id);
        return;
    }
    at.touch.previousLocation = at.touch.location;
    at.touch.location = p;
    if (!finish) {
        auto again = m_touches.find(id);
        if (again != m_touches.end())
            again->second.touch = at.touch;
    }
    Ref<Scene> keep = m_running;
    for (auto& weak : at.claimed) {
        Ref<Node> node = weak.lock();
        if (!node || !inRunningScene(node.get()))
            continue;
        if (TouchListener* l = node->touchListener())
            call(*l, at.touch);
    }
}

void Director::dispatchTouchMoved(int id, Vec2 p) {
    deliver(
        id, p,
        [](TouchListener& l, const Touch& t) {
            if (l.onMoved)
                l.onMoved(t);
        },
        false);
}

void Director::dispatchTouchEnded(int id, Vec2 p) {
    deliver(
        id, p,
        [](TouchListener& l, const Touch& t) {
            if (l.onEnded)
                l.onEnded(t);
        },
        true);
}

void Director::dispatchTouchCancelled(int id) {
    auto it = m_touches.find(id);
    if (it == m_touches.end())
        return;
    Vec2 p = it->second.touch.location;
    deliver(
        id, p,
        [](TouchListener& l, const Touch& t) {
            if (l.onCancelled)
                l.onCancelled(t);
        },
        true);
}

void Director::keyReleased(int code) {
    noteInput();
    if (m_ended || !m_running || isChangingScene())
        return;
    for (auto& n : nodesOf(*m_running)) {
        auto* layer = dynamic_cast<Layer*>(n.get());
        if (layer && layer->isKeyboardEnabled() && inRunningScene(layer))
            layer->onKeyReleased(code);
    }
}

}  // namespace kk
