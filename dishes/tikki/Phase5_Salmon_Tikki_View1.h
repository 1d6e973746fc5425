// The tikki onion chopping: the knife is picked up, dragged until it touches a small
// cutting mark on the onion and tapped to cut, eight times in two passes. The first five
// cuts slice the whole onion from right to left; the sliced onion then takes three cuts
// across, which leave rows of small pieces. A next button leads back to the kitchen at its
// second step. The pointing hand is the embedded hub's.
//
// The scene reaches its embedded hub through its own member; the game-wide tiki is only
// written.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/knife_cutting.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"
#include "engine/node.h"

class Phase5_Salmon_Tikki_View1 : public Screen<Phase5_Salmon_Tikki_View1>, public StepProgress {
public:
    bool init() override;
    bool stepHasProgress() const override { return cut_count > 0; }

    // One second after each cut: what the cut did, by cut_count.
    void tikki_onion_action(float);
    // After the fifth cut: the knife goes back to rest and the board is cleared.
    void tikki_onion_action1();
    // One second later: the sliced onion for the second pass; the knife must be picked up
    // again.
    void tikki_onion_action2(float);

    // The knife's flags (knife_held, knife_on_line, cut_running) live in the cutting.
    cutting::KnifeCutting knife;
    bool onion_done = false;
    int cut_count = 0;

    static constexpr int kSlices = 5, kPieceKinds = 4, kPieceCopies = 4;
    kk::Ref<Phase5_Salmon_Tikki_View> hub;
    kk::Ref<kk::Sprite> next_button, onion, sliced_onion, board;
    // Over the board (the kitchen's hand is drawn under it): the way to the mark, the cut.
    kk::Ref<kk::Sprite> board_hand;
    // The five slices, then the small pieces copy by copy (kinds 1 to 4 in each copy).
    std::vector<kk::Ref<kk::Sprite>> pieces;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    kk::Sprite& hand() { return *hub->panel_hand; }
    void finishOnion();
};

// The embedded hub of the onion chopping last built; it never keeps one alive.
extern kk::WeakRef<Phase5_Salmon_Tikki_View> tiki;
