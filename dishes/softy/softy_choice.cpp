/*
 * Lays out six cards over an embedded hub and turns one tap into a stored choice and a scene
 * change. build must run first, since the other methods use the cards, ratios and kind it keeps.
 * cardAt turns a touch into a card number; choose records it through the kind's callback and opens
 * a fresh hub.
 */
#include "dishes/softy/softy_choice.h"

#include <cstdio>

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "engine/log.h"

namespace {
// Index 0 is filler, so a card's number is its index.
constexpr float kCardAt[7][2] = {{0, 0},     {277, 549}, {520, 549}, {781, 549},
                                 {277, 283}, {520, 283}, {781, 283}};
}  // namespace

void SoftyChoice::build(SceneLayer& layer, const SoftyChoiceKind& kind, float wr, float hr) {
    // Only the address is kept: the kind must outlive its use in choose.
    m_kind = &kind;
    m_wr = wr;
    m_hr = hr;
    hub = embedSoftyHub(layer, kind.hubHand);
    board = kk::Sprite::create("panel44.png");
    board->setPosition(512 * wr, 384 * hr);
    board->setScale(wr * 1.2f, hr * 1.2f);
    layer.addChild(board);
    next_button = kk::Sprite::create("next.png");
    next_button->setPosition(972 * wr, 606 * hr);
    next_button->setScale(wr, hr);
    next_button->setOpacity(0);
    layer.addChild(next_button);
    for (int n = 1; n <= 6; ++n) {
        positions[n] = {kCardAt[n][0] * wr, kCardAt[n][1] * hr};
        char name[64];
        std::snprintf(name, sizeof name, kind.cardFormat, n);
        cards[n] = kk::Sprite::create(name);
        cards[n]->setPosition(positions[n]);
        cards[n]->setScale(wr, hr);
        cards[n]->setTag(n);
        layer.addChild(cards[n]);
    }
    hand = makeHand();
    hand->setPosition(-1000, -1000);
    layer.addChild(hand);
    // The pulse runs from the start, so pointAtACard only has to move the hand.
    hand->runAction(handPulse());
}

bool SoftyChoice::pointAtACard() {
    hand->setRotation(0);
    hand->setPosition(positions[1].x, positions[1].y - 60 * m_hr);
    return true;
}

int SoftyChoice::cardAt(const kk::Touch& touch) const {
    int chosen = 0;
    // Every card is tested, each a finger's margin bigger than drawn; the grown boxes do
    // not overlap, so at most one is chosen.
    const float mx = 20 * m_wr, my = 20 * m_hr;
    for (int n = 1; n <= 6; ++n) {
        const kk::Rect b = cards[n]->boundingBox();
        if (kk::Rect(b.minX() - mx, b.minY() - my, b.size.width + 2 * mx, b.size.height + 2 * my)
                .containsPoint(touch.location))
            chosen = n;
    }
    return chosen;
}

// n must be 1 to 6: cardAt's 0 for a miss would reach cards[0], which build leaves null.
void SoftyChoice::choose(int n, float wr, float hr) {
    hub->tap_sound();
    cards[n]->runAction(pressSequence(wr, hr));
    kk::log("+++++++Soft***%d++++++", cards[n]->tag());
    // The choice is stored before createScene builds the next hub.
    m_kind->choose(cards[n]->tag());
    changeScene(Phase_4_Softy_Cup_View::createScene());
}
