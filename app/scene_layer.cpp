#include "app/scene_layer.h"

#include <cmath>
#include <set>

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "engine/log.h"

namespace {
// A child who sees no hand for this long gets the step's hint again.
constexpr float kHandComesBackAfter = 4;
// A hand shown this long without a change is shown again from the step the child is on:
// whatever moved it last, it then points at what works now.
constexpr float kHandRenewedAfter = 8;
// How often the screen is looked at for a hand; with the wait above, never more than
// 4.5 s without one.
constexpr float kHandWatchEvery = 0.5f;

// A pointing hand drawn now somewhere under `node`: visible along its chain, not
// transparent, its box on the screen.
bool handShows(const kk::Node& node, const kk::Affine& parentToScreen, kk::Size screen) {
    if (!node.isVisible())
        return false;
    const kk::Affine toScreen = parentToScreen * node.nodeToParentTransform();
    if (auto* sprite = dynamic_cast<const kk::Sprite*>(&node)) {
        if (sprite->opacity() > 0 && sprite->picture() == kHandPicture) {
            const kk::Size c = sprite->contentSize();
            const kk::Rect box = toScreen.applyToRect(kk::Rect(0, 0, c.width, c.height));
            if (box.intersectsRect(kk::Rect(0, 0, screen.width, screen.height)))
                return true;
        }
    }
    for (const auto& child : node.children())
        if (handShows(*child, toScreen, screen))
            return true;
    return false;
}

// The looping effects that play now, by id; one-shot effects are never listed.
std::set<int>& playingLoops() {
    static std::set<int> loops;
    return loops;
}
}  // namespace

void SceneLayer::tap_sound() {
    playEffect("Selection button.mp3");
}

void SceneLayer::playLoopingEffect(const char* file) {
    if (sound != 1)
        return;
    const int id = kk::Director::instance().audio().playEffect(file, true, 1, 0, 1);
    if (id <= 0)
        return;
    playingLoops().insert(id);
    m_loops.push_back(id);
}

void SceneLayer::onExit() {
    auto& audio = kk::Director::instance().audio();
    for (int id : m_loops)
        if (playingLoops().erase(id))
            audio.stopEffect(id);
    m_loops.clear();
}

void SceneLayer::initCommon() {
    visibleSize = kk::Director::instance().visibleSize();
    widthRatio = visibleSize.width / 1024;
    heightRatio = visibleSize.height / 768;
    kk::log("WIDTH==%f", visibleSize.width);
    kk::log("HEIGHT==%f", visibleSize.height);
    // The listener lives in this layer, so its handlers can never outlive it.
    auto listener = std::make_unique<kk::TouchListener>();
    listener->onBegan = [this](const kk::Touch& t) {
        ++m_fingersDown;
        return onTouchBegan(t);
    };
    listener->onMoved = [this](const kk::Touch& t) { onTouchMoved(t); };
    listener->onEnded = [this](const kk::Touch& t) {
        fingerUp();
        onTouchEnded(t);
    };
    listener->onCancelled = [this](const kk::Touch& t) {
        fingerUp();
        onTouchCancelled(t);
    };
    setTouchListener(std::move(listener));
    scheduleWatch([this](float elapsed) { watchTheHand(elapsed); }, kHandWatchEvery, "hand watch");
}

void SceneLayer::fingerUp() {
    if (m_fingersDown > 0)
        --m_fingersDown;
}

void SceneLayer::hintAgain() {
    showStepHint();
    m_handless = 0;
}

// Only the screen's own layer guides: a kitchen layer embedded in a step scene leaves
// it to the step, which knows what comes next. Touches that change nothing do not hold
// the hand back: a child who taps about is the one who most needs it.
void SceneLayer::watchTheHand(float elapsed) {
    scheduleWatch([this](float e) { watchTheHand(e); }, kHandWatchEvery, "hand watch");
    const kk::Node* top = parent();
    if (!top || top->parent() || !dynamic_cast<const kk::Scene*>(top))
        return;
    if (handShows(*top, kk::Affine(), kk::Director::instance().visibleSize())) {
        m_handless = 0;
        m_shownFor += elapsed;
        if (m_fingersDown == 0 && m_shownFor >= kHandRenewedAfter) {
            m_shownFor = 0;
            showStepHint();
        }
        return;
    }
    m_shownFor = 0;
    m_handless += elapsed;
    // Never under a finger that carries something: it comes back when the finger lifts.
    if (m_fingersDown == 0 && m_handless >= kHandComesBackAfter && showStepHint())
        m_handless = 0;
}

bool SceneLayer::underTheHand(kk::Vec2 handMiddle, kk::Vec2 p) const {
    constexpr float kHandHalf[2] = {40, 50};  // half the picture, in design units
    const kk::Vec2 off = p - handMiddle;
    return std::fabs(off.x) <= (kHandHalf[0] + kFingerMargin) * widthRatio &&
           std::fabs(off.y) <= (kHandHalf[1] + kFingerMargin) * heightRatio;
}

bool SceneLayer::atSweepEnd(kk::Vec2 handMiddle, float angle, kk::Vec2 p) const {
    const float r = angle * 3.14159265f / 180;
    const float dx = (p.x - handMiddle.x) / widthRatio - 50 * std::sin(r);
    const float dy = (p.y - handMiddle.y) / heightRatio - 50 * std::cos(r);
    return std::hypot(dx, dy) <= kSweepEndReach;
}

bool SceneLayer::near(const kk::Ref<kk::Node>& node, kk::Vec2 p, float margin) const {
    if (!node)
        return false;
    const kk::Rect b = node->boundingBox();
    if (b.empty())
        return false;
    const float mx = margin * widthRatio, my = margin * heightRatio;
    return kk::Rect(b.minX() - mx, b.minY() - my, b.size.width + 2 * mx, b.size.height + 2 * my)
        .containsPoint(p);
}

void SceneLayer::notePiece(const kk::Ref<kk::Node>& node) const {
    if (!node)
        return;
    for (const auto& known : m_pieces)
        if (known.lock() == node)
            return;
    m_pieces.emplace_back(node);
}

float SceneLayer::outside(const kk::Node& node, kk::Vec2 p) const {
    const kk::Rect b = node.boundingBox();
    const float dx = std::fmax(std::fmax(b.minX() - p.x, p.x - b.maxX()), 0) / widthRatio;
    const float dy = std::fmax(std::fmax(b.minY() - p.y, p.y - b.maxY()), 0) / heightRatio;
    return std::hypot(dx, dy);
}

namespace {
// Closer than this (design units) is on the picture.
constexpr float kOnThePicture = 1e-3f;

// What the rule weighs, read off the scene at the moment of the touch: its screens' layers
// (each knows the pieces it tests) and the fingertips of the hands shown.
struct SceneNow {
    std::vector<const kk::Node*> layers;
    std::vector<kk::Vec2> tips;
};

void look(const kk::Node& n, const kk::Affine& parent, const kk::Rect& screen, SceneNow& out) {
    if (!n.isVisible())
        return;
    if (dynamic_cast<const SceneLayer*>(&n))
        out.layers.push_back(&n);
    const kk::Affine toScreen = parent * n.nodeToParentTransform();
    if (auto* s = dynamic_cast<const kk::Sprite*>(&n);
        s && s->opacity() > 0 && s->picture() == kHandPicture) {
        const kk::Size c = s->contentSize();
        if (screen.containsPoint(toScreen.apply({c.width / 2, c.height / 2})))
            out.tips.push_back(parent.apply(handFingertip(*s)));
    }
    for (const auto& c : n.children()) look(*c, toScreen, screen, out);
}

bool drawnNow(const kk::Node& node) {
    for (const kk::Node* p = &node; p; p = p->parent())
        if (!p->isVisible())
            return false;
    return node.opacity() > 0;
}

SceneNow sceneNow(const kk::Node& layer) {
    SceneNow now;
    const kk::Node* root = &layer;
    while (root->parent()) root = root->parent();
    const kk::Size v = kk::Director::instance().visibleSize();
    look(*root, kk::Affine(), kk::Rect(0, 0, v.width, v.height), now);
    return now;
}
}  // namespace

bool SceneLayer::anotherPieceWins(const kk::Node* node, kk::Vec2 p, float distance) const {
    for (const kk::Node* n : sceneNow(*this).layers) {
        for (const auto& weak : static_cast<const SceneLayer*>(n)->m_pieces) {
            const auto other = weak.lock();
            if (!other || other.get() == node || !drawnNow(*other))
                continue;
            if (outside(*other, p) < distance)
                return true;
        }
    }
    return false;
}

bool SceneLayer::nearTheFingertip(const kk::Ref<kk::Sprite>& hand, kk::Vec2 p) const {
    if (!hand || !drawnNow(*hand) || hand->position().x < 0 || hand->position().y < 0 ||
        hand->position().x > visibleSize.width || hand->position().y > visibleSize.height)
        return false;
    const kk::Vec2 tip = handFingertip(*hand);
    return std::hypot((p.x - tip.x) / widthRatio, (p.y - tip.y) / heightRatio) <= kFingertipReach;
}

bool SceneLayer::reach(const kk::Ref<kk::Node>& node, const kk::Touch& touch, float margin) const {
    if (hit(node, touch))
        return true;
    if (!node || node->boundingBox().empty())
        return false;
    const kk::Vec2 p = touch.location;
    if (near(node, p, margin) && !anotherPieceWins(node.get(), p, outside(*node, p)))
        return true;
    // Near a fingertip that points at `node` (its fingertip on it or within a finger's
    // margin, with no other piece nearer): only a piece drawn under the finger wins.
    const SceneNow now = sceneNow(*this);
    for (const kk::Vec2 tip : now.tips) {
        if (std::hypot((p.x - tip.x) / widthRatio, (p.y - tip.y) / heightRatio) > kFingertipReach)
            continue;
        const float toNode = outside(*node, tip);
        if (toNode > kFingerMargin || (toNode > 0 && anotherPieceWins(node.get(), tip, toNode)))
            continue;
        if (!anotherPieceWins(node.get(), p, kOnThePicture))
            return true;
    }
    return false;
}

void SceneLayer::logTouchMove(const kk::Touch& touch) {
    kk::log("POSX ===%f,POSY====%f", touch.location.x, touch.location.y);
}

kk::Ref<kk::Sprite> SceneLayer::addPicture(const std::string& picture, float x, float y,
                                           float factor, int z) {
    auto s = kk::Sprite::create(picture);
    s->setPosition(at(x, y));
    s->setScale(widthRatio * factor, heightRatio * factor);
    addChild(s, z);
    return s;
}

kk::Ref<kk::Sprite> SceneLayer::addHand(float x, float y, int z) {
    auto hand = makeHand();
    hand->setPosition(at(x, y));
    addChild(hand, z);
    return hand;
}

kk::Ref<kk::Sprite> SceneLayer::addMarker(const std::string& picture, float x, float y, int z) {
    auto s = addPicture(picture, x, y, 1, z);
    s->setOpacity(0);
    return s;
}

void playEffect(const char* file) {
    if (sound == 1)
        kk::Director::instance().audio().playEffect(file, false, 1, 0, 1);
}

void stopAllSoundEffects() {
    playingLoops().clear();
    kk::Director::instance().audio().stopAllEffects();
}

void stopLoopingSoundEffects() {
    auto& audio = kk::Director::instance().audio();
    for (int id : playingLoops()) audio.stopEffect(id);
    playingLoops().clear();
}

void changeScene(const kk::Ref<kk::Scene>& scene) {
    kk::Director::instance().replaceScene(scene);
}

void fadeToScene(const kk::Ref<kk::Scene>& scene) {
    kk::Director::instance().replaceSceneWithFade(1.0f, scene);
}
