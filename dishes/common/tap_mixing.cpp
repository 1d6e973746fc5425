/*
 * Turns taps and stretches of stirring into one number, mix_count, which decides when the looks
 * and the next button appear. A touch down and each stretch that m_stir reports both go through
 * mixOnce, which moves the hand away, raises the count and compares it with the row. startMixing
 * must come before any touch or hint, since the row and the hand are used unchecked.
 */
#include "dishes/common/tap_mixing.h"

#include <cmath>

#include "app/scene_helpers.h"

void TapMixing::startMixing(const MixingRow& row, kk::Ref<kk::Sprite> hand,
                            const kk::Ref<kk::Sprite> (&looks)[3]) {
    m_row = &row;
    m_hand = std::move(hand);
    for (int k = 0; k < 3; ++k) m_looks[k] = looks[k];
    m_stir = Stirring(widthRatio, heightRatio);
}

void TapMixing::mixTouchBegan(const kk::Touch& touch) {
    if (!inBatter(touch))
        return;
    mixOnce(touch.location);
    m_stir.start(touch.location);
}

bool TapMixing::inBatter(const kk::Touch& touch) const {
    if (reach(batter, touch) || underTheRim(touch.location))
        return true;
    // Near the fingertip of the hand pointing into the bowl.
    return nearTheFingertip(m_hand, touch.location) &&
           (near(batter, handFingertip(*m_hand)) || underTheRim(handFingertip(*m_hand)));
}

bool TapMixing::underTheRim(kk::Vec2 p) const {
    const float* rim = m_row->rim;
    if (rim[2] <= 0)
        return false;
    // Each offset is divided by its half axis plus the finger margin, which makes the ellipse a
    // unit circle. A point level with the centre and exactly rim[2] + kFingerMargin beside it
    // gives 1 + 0, still inside.
    const float dx = (p.x / widthRatio - rim[0]) / (rim[2] + kFingerMargin);
    const float dy = (p.y / heightRatio - rim[1]) / (rim[3] + kFingerMargin);
    return dx * dx + dy * dy <= 1;
}

void TapMixing::mixOnce(kk::Vec2 toward) {
    const MixingRow& row = *m_row;
    m_hand->setPosition({row.handAway[0], row.handAway[1]});
    if (row.turnsBatter) {
        const kk::Vec2 d = toward - batter->position();
        // The angle is turned into degrees and negated: a touch at the same y and a larger x turns
        // the batter by 0, one at the same x and a larger y by -90.
        batter->runAction(kk::rotateBy(0.1f, -std::atan2(d.y, d.x) * 57.29578f));
    }
    ++mix_count;
    for (int k = 0; k < 3; ++k)
        if (mix_count == row.looksAt[k])
            m_looks[k]->setOpacity(255);
    if (mix_count == row.doneAt || (row.doneAgain && mix_count > row.doneAt)) {
        next_button->setOpacity(255);
        m_hand->setPosition(at(kHandAtNextHigh));
        m_hand->setRotation(0);
        if (row.pulseWhenDone)
            m_hand->runAction(handPulseShown());
    }
}

void TapMixing::onTouchMoved(const kk::Touch& touch) {
    if (!inBatter(touch)) {
        m_stir.stop();
    } else if (!m_stir.stirring()) {
        m_stir.start(touch.location);
    } else {
        // One call per tap, so that mix_count passes through each number; the looks are compared
        // with ==, and a jump could miss one.
        for (int n = m_stir.moveTo(touch.location); n > 0; --n) mixOnce(touch.location);
    }
    logTouchMove(touch);
}

void TapMixing::onTouchEnded(const kk::Touch&) {
    m_stir.stop();
}

void TapMixing::onTouchCancelled(const kk::Touch&) {
    m_stir.stop();
}

// From the last tap on, taps that do not bring the hand back leave it to this.
bool TapMixing::showStepHint() {
    // A hand parked by a next button lost its pulse.
    if (m_hand->numberOfRunningActions() == 0)
        m_hand->runAction(handPulse());
    if (mix_count >= m_row->doneAt) {
        m_hand->setPosition(at(kHandAtNextHigh));
        m_hand->setRotation(0);
    } else {
        m_hand->setPosition(at(m_row->handOver[0], m_row->handOver[1]));
        m_hand->setRotation(180);
    }
    return true;
}
