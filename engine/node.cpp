#include "engine/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <unordered_map>

#include "engine/director.h"
#include "engine/resources.h"

namespace kk {

namespace {
unsigned long g_arrival = 0;
// Frame times are rounded floats: a delay counts as over within a microsecond.
constexpr double kTimeSlack = 1e-6;
// Nodes taken out of the tree while a KeepRemoved guard lives.
int g_keepDepth = 0;
std::vector<Ref<Node>>& removedMeanwhile() {
    static std::vector<Ref<Node>> kept;
    return kept;
}
void keepIfWalking(Ref<Node>& child) {
    if (g_keepDepth > 0)
        removedMeanwhile().push_back(std::move(child));
}
}  // namespace

Node::KeepRemoved::KeepRemoved() {
    ++g_keepDepth;
}

Node::KeepRemoved::~KeepRemoved() {
    if (--g_keepDepth > 0)
        return;
    // Released outside the list, in case a release takes another node out of a tree.
    std::vector<Ref<Node>> released;
    released.swap(removedMeanwhile());
    released.clear();
    if (removedMeanwhile().empty())
        removedMeanwhile().swap(released);  // keeps its capacity
}

Node::Node() = default;

Node::~Node() {
    for (auto& c : m_children) c->m_parent = nullptr;
}

Ref<Node> Node::create() {
    return std::make_shared<Node>();
}

void Node::addChild(const Ref<Node>& child, int zOrder) {
    if (!child || child.get() == this)
        return;
    Ref<Node> keep = child;  // removing from the old parent may drop the last owner
    if (keep->m_parent)
        keep->removeFromParent();
    keep->m_parent = this;
    keep->m_zOrder = zOrder;
    keep->m_orderOfArrival = ++g_arrival;
    m_children.push_back(keep);
    drawOrderChanged();
}

void Node::removeChild(Node* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [child](const Ref<Node>& c) { return c.get() == child; });
    if (it == m_children.end())
        return;
    (*it)->m_parent = nullptr;
    drawOrderChanged();
    keepIfWalking(*it);
    m_children.erase(it);
}

void Node::removeFromParent() {
    if (m_parent)
        m_parent->removeChild(this);
}

void Node::removeAllChildren() {
    for (auto& c : m_children) c->m_parent = nullptr;
    drawOrderChanged();
    for (auto& c : m_children) keepIfWalking(c);
    m_children.clear();
}

const std::vector<Ref<Node>>& Node::childrenInDrawOrder() const {
    if (!m_sortedValid) {
        // Arrival numbers are unique, so the order is total and needs no stable sort.
        m_sorted = m_children;
        std::sort(m_sorted.begin(), m_sorted.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
            if (a->m_zOrder != b->m_zOrder)
                return a->m_zOrder < b->m_zOrder;
            return a->m_orderOfArrival < b->m_orderOfArrival;
        });
        m_sortedValid = true;
    }
    return m_sorted;
}

Node* Node::root() {
    Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return n;
}

void Node::setLocalZOrder(int z) {
    if (z == m_zOrder)
        return;
    m_zOrder = z;
    m_orderOfArrival = ++g_arrival;
    if (m_parent)
        m_parent->drawOrderChanged();
}

Affine Node::nodeToParentTransform() const {
    return Affine::translation(m_position.x, m_position.y) *
           Affine::scaling(m_stretchX, m_stretchY) * Affine::rotation(m_rotation) *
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
    if (!action)
        return;
    action->start(this);
    m_actions.push_back(std::move(action));
}

void Node::stepActions(float dt) {
    // An action may start or stop actions of this node while it runs: only the actions
    // present at the start are stepped (those started meanwhile sit after them), each kept
    // alive while it is being stepped. Stopping all drops the rest, the one stepping too.
    size_t count = m_actions.size();
    const unsigned cleared = m_actionsCleared;
    for (size_t i = 0; i < count;) {
        std::unique_ptr<Action> keep = std::move(m_actions[i]);
        keep->step(dt);
        if (m_actionsCleared != cleared)
            return;
        if (keep->isDone()) {
            m_actions.erase(m_actions.begin() + static_cast<std::ptrdiff_t>(i));
            --count;
        } else {
            m_actions[i++] = std::move(keep);
        }
    }
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    scheduleOnceKeyed(key, delay, std::move(fn));
}

void Node::scheduleOnceKeyed(const std::string& key, float delay, std::function<void(float)> fn,
                             bool watch) {
    for (auto& c : m_calls) {
        if (c.key == key) {
            c.delay = delay;
            c.elapsed = 0;
            c.fn = std::move(fn);
            c.watch = watch;
            return;
        }
    }
    m_calls.push_back({key, delay, 0, std::move(fn), false, watch});
}

void Node::scheduleWatch(std::function<void(float)> fn, float delay, const std::string& key) {
    scheduleOnceKeyed(key, delay, std::move(fn), true);
}

bool Node::hasFiniteWork() const {
    constexpr float kEndless = 3600;
    for (const auto& a : m_actions)
        if (!a->isDone() && a->duration() < kEndless)
            return true;
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [](const PendingCall& c) { return !c.watch; });
}

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const PendingCall& c) { return c.key == key; });
}

void Node::stepCalls(float dt) {
    // The calls due are those due once this frame's time is added; each is made in turn
    // unless an earlier one replaced it meanwhile (a replaced call starts its delay again).
    bool any = false;
    for (auto& c : m_calls) {
        c.elapsed += dt;
        c.due = c.elapsed + kTimeSlack >= c.delay;
        any = any || c.due;
    }
    while (any) {
        auto it = std::find_if(m_calls.begin(), m_calls.end(),
                               [](const PendingCall& c) { return c.due; });
        if (it == m_calls.end())
            break;
        it->due = false;
        if (it->elapsed + kTimeSlack < it->delay)
            continue;  // replaced meanwhile
        PendingCall call = std::move(*it);
        m_calls.erase(it);
        call.fn(static_cast<float>(call.elapsed));
    }
}

std::string Node::className() const {
    const char* mangled = typeid(*this).name();
    // Replays and the monkey ask for it often: each class is demangled once.
    static std::unordered_map<const char*, std::string> known;
    auto found = known.find(mangled);
    if (found != known.end())
        return found->second;
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && plain) ? plain : mangled;
    std::free(plain);
    auto colon = name.rfind("::");
    return known.emplace(mangled, colon == std::string::npos ? name : name.substr(colon + 2))
        .first->second;
}

Ref<Sprite> Sprite::create(const std::string& picture) {
    auto s = std::make_shared<Sprite>();
    s->setPicture(picture);
    return s;
}

void Sprite::setPicture(PictureId picture) {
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
        if (dynamic_cast<Layer*>(c.get()))
            return c->className();
    return "";
}

}  // namespace kk
