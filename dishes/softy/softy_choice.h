// What the flavour choice and the decoration choice share: the embedded hub as backdrop,
// a board with six cards, and one tap on a card records it and returns to the hub.
#pragma once

#include "app/scene_layer.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"

struct SoftyChoiceKind {
    const char* cardFormat;  // picture of card n, with %d
    kk::Vec2 hubHand;        // where the embedded hub's hand is parked (screen points)
    void (*choose)(int n);   // writes the game-wide variables of a choice
};

class SoftyChoice {
protected:
    // Builds the scene into `layer`; returns the embedded hub.
    void build(SceneLayer& layer, const SoftyChoiceKind& kind, float widthRatio, float heightRatio);
    // The chosen card number, or 0.
    int cardAt(const kk::Touch& touch) const;
    void choose(int n, float widthRatio, float heightRatio);
    // Any card will do: the hand pulses on the first.
    bool pointAtACard();

    kk::Ref<Phase_4_Softy_Cup_View> hub;
    kk::Ref<kk::Sprite> board, next_button;
    kk::Ref<kk::Sprite> cards[7];  // 1 to 6; each card's tag is its number
    kk::Vec2 positions[7];
    // The choice's own hand, over the board (the kitchen's lies under it); off the screen
    // until the child needs it.
    kk::Ref<kk::Sprite> hand;
    float m_wr = 1, m_hr = 1;
    const SoftyChoiceKind* m_kind = nullptr;
};
