#include "engine/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/director.h"
#include "engine/resources.h"

namespace kk {

namespace {
unsigned long g_arrival = 0;
// Frame times are rounded floats: a delay counts as over within a microsecond.
constexpr double kTimeSlack = 1e-6;
}

Node::Node() = default;

Node::~Node() {
    for (auto& c : m_children) c->m_parent = nullptr;
}

Ref<Node> Node::create() { return std::make_shared<Node>(); }

void Node::addChild(const Ref<Node>& child, int zOrder) {
    if (!child || child.get() == this) return;
    Ref<Node> keep = child;  // removing from the old parent may drop the last owner
    if (keep->m_parent) keep->removeFromParent();
    keep->m_parent = this;
    keep->m_zOrder = zOrder;
    keep->m_orderOfArrival = ++g_arrival;
    m_children.push_back(keep);
}

void Node::removeChild(Node* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [child](const Ref<Node>& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    (*it)->m_parent = nullptr;
    m_children.erase(it);
}

void Node::removeFromParent() {
    if (m_parent) m_parent->removeChild(this);
}

void Node::removeAllChildren() {
    for (auto& c : m_children) c->m_parent = nullptr;
    m_children.clear();
}

std::vector<Ref<Node>> Node::sortedChildren() const {
    std::vector<Ref<Node>> v = m_children;
    std::stable_sort(v.begin(), v.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    return v;
}

Node* Node::root() {
    Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return n;
}

void Node::setLocalZOrder(int z) {
    if (z == m_zOrder) return;
    m_zOrder = z;
    m_orderOfArrival = ++g_arrival;
}

Affine Node::nodeToParentTransform() const {
    return Affine::translation(m_position.x, m_position.y) * Affine::rotation(m_rotation) *
           Affine::scaling(m_scaleX, m_scaleY) *
           Affine::translation(-m_anchor.x * m_contentSize.width,
                               -m_anchor.y * m_contentSize.height);
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(
        Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

void Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return;
    action->start(this);
    m_actions.push_back(std::move(action));
}

void Node::stopAllActions() { m_actions.clear(); }

void Node::stepActions(float dt) {
    // An action may start or stop actions of this node while it runs: step by index over
    // the actions present at the start, and keep each alive while it is being stepped.
    std::vector<Action*> now;
    now.reserve(m_actions.size());
    for (auto& a : m_actions) now.push_back(a.get());
    for (Action* a : now) {
        auto it = std::find_if(m_actions.begin(), m_actions.end(),
                               [a](const std::unique_ptr<Action>& p) { return p.get() == a; });
        if (it == m_actions.end()) continue;  // stopped by an earlier one this frame
        std::unique_ptr<Action> keep = std::move(*it);
        *it = nullptr;
        keep->step(dt);
        auto slot = std::find(m_actions.begin(), m_actions.end(), nullptr);
        if (slot != m_actions.end()) {
            if (keep->isDone())
                m_actions.erase(slot);
            else
                *slot = std::move(keep);
        }
        // No slot: stopAllActions ran inside the step; the action is dropped with `keep`.
    }
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    scheduleOnceKeyed(key, delay, std::move(fn));
}

void Node::scheduleOnceKeyed(const std::string& key, float delay,
                             std::function<void(float)> fn) {
    for (auto& c : m_calls) {
        if (c.key == key) {
            c.delay = delay;
            c.elapsed = 0;
            c.fn = std::move(fn);
            return;
        }
    }
    m_calls.push_back({key, delay, 0, std::move(fn)});
}

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const PendingCall& c) { return c.key == key; });
}

void Node::stepCalls(float dt) {
    std::vector<std::string> due;
    for (auto& c : m_calls) {
        c.elapsed += dt;
        if (c.elapsed + kTimeSlack >= c.delay) due.push_back(c.key);
    }
    for (const std::string& key : due) {
        auto it = std::find_if(m_calls.begin(), m_calls.end(),
                               [&](const PendingCall& c) { return c.key == key; });
        if (it == m_calls.end() || it->elapsed + kTimeSlack < it->delay)
            continue;  // replaced meanwhile
        PendingCall call = std::move(*it);
        m_calls.erase(it);
        call.fn(static_cast<float>(call.elapsed));
    }
}

std::string Node::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && plain) ? plain : mangled;
    std::free(plain);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Ref<Sprite> Sprite::create(const std::string& picture) {
    auto s = std::make_shared<Sprite>();
    s->setPicture(picture);
    return s;
}

void Sprite::setPicture(const std::string& picture) {
    m_picture = picture;
    setContentSize(PictureCache::instance().size(picture));
}

bool Layer::init() {
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setContentSize(Director::instance().visibleSize());
    return true;
}

Ref<Scene> Scene::create() {
    auto s = std::make_shared<Scene>();
    s->setAnchorPoint({0, 0});
    s->setContentSize(Director::instance().visibleSize());
    return s;
}

std::string Scene::layerClassName() const {
    for (const auto& c : children())
        if (dynamic_cast<Layer*>(c.get())) return c->className();
    return "";
}

}  // namespace kk
