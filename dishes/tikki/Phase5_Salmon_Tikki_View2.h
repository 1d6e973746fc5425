// The tikki grinder: the salmon is dragged from its plate into the grinder's mouth, then
// the handle is pressed again and again; at fixed press counts the salmon shrinks, crushed
// salmon comes out and the bowl below fills in three stages. From the 25th press a next
// button leads back to the kitchen at its third step.
//
// The scene reaches its embedded hub through its own member; the game-wide tiki1 is only
// written.
#pragma once

#include "app/scene_layer.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"
#include "engine/node.h"

class Phase5_Salmon_Tikki_View2 : public Screen<Phase5_Salmon_Tikki_View2>, public StepProgress {
public:
    bool init() override;
    bool stepHasProgress() const override { return salmon_in_grinder; }

    bool salmon_held = false;
    bool salmon_in_grinder = false;
    int grind_count = 0;
    bool pressed = false;  // the touch going on pressed the handle

    kk::Ref<Phase5_Salmon_Tikki_View> hub;
    kk::Ref<kk::Sprite> next_button, mouth, probe, handle, plate, salmon, crushed, hand;
    // The grinder's funnel, drawn around the mouth: the salmon let in anywhere over it goes in.
    kk::Ref<kk::Sprite> hopper;
    // The bowl's fill stages 1 to 3 (slot 0 unused).
    kk::Ref<kk::Sprite> bowl_stage[4];

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    void grind();
    void hideHand();
};

// The embedded hub of the grinder last built; it never keeps one alive.
extern kk::WeakRef<Phase5_Salmon_Tikki_View> tiki1;
