/*
 * Finds the hand pictures in a scene tree and turns the newest hint running on them into a gesture
 * in screen points. HintAction wraps the real animation and passes its timing through, adding only
 * the kind, the way and a serial number. Positions are worked out afresh from the node transforms
 * on each read, so a hand that has moved or been scaled is read where it is now.
 */
#include "app/hint_gesture.h"

#include <cmath>

namespace {

constexpr const char* kHandPicture = "hand.png";
// At rotation 0 the hand points up: its fingertip is at the top of the picture, centred.
constexpr float kTipX = 0.5f, kTipY = 0.97f;

std::uint64_t nextOrder() {
    static std::uint64_t n = 0;
    return ++n;
}

bool onScreen(kk::Vec2 p, kk::Size screen) {
    return kk::Rect(0, 0, screen.width, screen.height).containsPoint(p);
}

bool drawn(const kk::Node& n) {
    for (const kk::Node* p = &n; p; p = p->parent())
        if (!p->isVisible())
            return false;
    return n.opacity() > 0;
}

void findHints(const kk::Node& n, kk::Size screen, bool drawnOnly, const HintAction*& best,
               std::optional<HintGesture>& gesture) {
    auto* sprite = dynamic_cast<const kk::Sprite*>(&n);
    if (sprite && sprite->picture() == kHandPicture && (!drawnOnly || drawn(n))) {
        for (const auto& a : n.runningActions()) {
            auto* hint = dynamic_cast<const HintAction*>(a.get());
            // Numbers are handed out when a hint is constructed, so the highest is the newest,
            // wherever its hand sits in the tree.
            if (!hint || (best && best->order() > hint->order()))
                continue;
            const HintGesture g = hint->gesture(n);
            // Skipped before best is updated, so a newer hint off the screen does not hide an
            // older one on it.
            if (!onScreen(g.from, screen))
                continue;  // a hand put away
            best = hint;
            gesture = g;
        }
    }
    for (const auto& c : n.children()) findHints(*c, screen, drawnOnly, best, gesture);
}

}  // namespace

HintAction::HintAction(kk::ActionPtr inner, HintGesture::Kind kind, kk::Vec2 middleFrom,
                       kk::Vec2 middleTo, float angle)
    : m_inner(std::move(inner)),
      m_kind(kind),
      m_from(middleFrom),
      m_to(middleTo),
      m_angle(angle),
      m_order(nextOrder()) {}

void HintAction::start(kk::Node* target) {
    Action::start(target);
    m_inner->start(target);
    // The inner action may be finished as soon as it starts, so its state is copied here as well
    // as after each step.
    m_done = m_inner->isDone();
}

float HintAction::step(float dt) {
    const float left = m_inner->step(dt);
    m_done = m_inner->isDone();
    return left;
}

HintGesture HintAction::gesture(const kk::Node& hand) const {
    const kk::Affine toWorld = hand.nodeToWorldTransform();
    const kk::Size c = hand.contentSize();
    const kk::Vec2 middle = toWorld.apply({c.width / 2, c.height / 2});
    const kk::Vec2 tip = toWorld.apply({c.width * kTipX, c.height * kTipY});
    HintGesture g;
    g.kind = m_kind;
    if (m_kind == HintGesture::Tap) {
        // Where the hand is now: a screen may move a pulsing hand without a new pulse.
        g.from = g.to = tip;
        return g;
    }
    // The fingertip as the hand holds it on its way: its reach now, turned to the way.
    const kk::Vec2 arm = tip - middle;
    const float reach = std::sqrt(arm.x * arm.x + arm.y * arm.y);
    const float r = m_angle * 3.14159265f / 180;
    // The angle is in degrees, clockwise from straight up: with a reach of 100, 0 gives (0, 100)
    // and 90 gives (100, 0).
    const kk::Vec2 toTip{reach * std::sin(r), reach * std::cos(r)};
    const kk::Affine parentToWorld =
        hand.parent() ? hand.parent()->nodeToWorldTransform() : kk::Affine();
    // The reach is already in screen units, so it is added after the parent's transform; adding it
    // before would scale it twice.
    g.from = parentToWorld.apply(m_from) + toTip;
    g.to = parentToWorld.apply(m_to) + toTip;
    return g;
}

std::optional<HintGesture> readHintGesture(const kk::Node& root, kk::Size screen, bool drawnOnly) {
    const HintAction* best = nullptr;
    std::optional<HintGesture> gesture;
    findHints(root, screen, drawnOnly, best, gesture);
    return gesture;
}
