#include "dishes/softy/softy_choice.h"

#include <cstdio>

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "engine/log.h"

namespace {
constexpr float kCardAt[7][2] = {{0, 0},     {277, 549}, {520, 549}, {781, 549},
                                 {277, 283}, {520, 283}, {781, 283}};
}  // namespace

void SoftyChoice::build(SceneLayer& layer, const SoftyChoiceKind& kind, float wr, float hr) {
    m_kind = &kind;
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
}

int SoftyChoice::cardAt(const kk::Touch& touch) const {
    int chosen = 0;
    // Every card is tested; the boxes do not overlap, so at most one is chosen.
    for (int n = 1; n <= 6; ++n)
        if (cards[n]->boundingBox().containsPoint(touch.location)) chosen = n;
    return chosen;
}

void SoftyChoice::choose(int n, float wr, float hr) {
    hub->tap_sound();
    cards[n]->runAction(pressSequence(wr, hr));
    kk::log("+++++++Soft***%d++++++", cards[n]->tag());
    m_kind->choose(cards[n]->tag());
    changeScene(Phase_4_Softy_Cup_View::createScene());
}
