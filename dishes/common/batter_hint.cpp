/*
 * At most one of two hands gives a hint at a time, and m_sweeping records which. Moving, turning,
 * pulsing or parking the kitchen's hand goes through settle first, which ends a running sweep.
 */
#include "dishes/common/batter_hint.h"

#include "app/scene_helpers.h"

namespace {
const kk::Vec2& kOff = kOffScreen;
}  // namespace

void HintHand::settle() {
    if (!m_sweeping)
        return;
    m_sweeping = false;
    parkHand(*m_top, kOff);
    m_top->setVisible(true);
}

void HintHand::moveTo(kk::Vec2 at) {
    settle();
    m_hand->setPosition(at);
}

void HintHand::turnTo(float rotation) {
    settle();
    m_hand->setRotation(rotation);
}

void HintHand::pulseAt(kk::Vec2 at, float rotation) {
    settle();
    // A hand parked by a next button lost its pulse.
    if (m_hand->numberOfRunningActions() == 0)
        m_hand->runAction(handPulse());
    m_hand->setRotation(rotation);
    m_hand->setPosition(at);
}

void HintHand::sweep(kk::Vec2 from, kk::Vec2 to) {
    m_hand->setPosition(kOff);
    // sweep does not go through settle, so a sweep still running is stopped here before the new
    // one starts.
    m_top->stopAllActions();
    m_top->setRotation(180);
    m_top->setVisible(true);
    m_sweeping = true;
    sweepHand(*m_top, from, to, 180, 180);
}

void HintHand::park(kk::Vec2 where) {
    settle();
    parkHand(*m_hand, where);
}

bool HintHand::away() const {
    // During a sweep the kitchen's hand waits at kOff, so its position alone would wrongly report
    // that no hint shows.
    if (m_sweeping)
        return false;
    const kk::Vec2 p = m_hand->position();
    return p.x < 0 || p.y < 0;
}

kk::Vec2 HintHand::fingertip() const {
    return handFingertip(*m_hand);
}
