// The tikki shaping: the bowl of mixture with a large hand beside it. A touch on the hand
// clears the bowl away and plays the shaping as a looping frame animation with a looping
// sound; 4 s later the sound stops and a next button leads back to the kitchen at its
// fourth step. The looping sound is the scene's own: it stops when the scene is left.
#pragma once

#include "app/scene_layer.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"
#include "engine/node.h"

class Phase5_Salmon_Tikki_View4 : public Screen<Phase5_Salmon_Tikki_View4>, public StepProgress {
public:
    bool init() override;
    // The onion is mixed in from the start: the shelf's bowl tool would take it out again.
    bool stepHasProgress() const override { return true; }

    // Starts the shaping; called by the touch on the hand picture.
    void phase5_laddu_animation();
    // Ends the shaping 4 s later: the sound stops and the next button shows.
    void phase5_next_action(float);

    kk::Ref<Phase5_Salmon_Tikki_View> hub;
    kk::Ref<kk::Sprite> next_button, bowl_back, mixture, bowl_shadow, bowl_rim, shaping_hand,
        animation, pointer;
    bool shaping_started = false;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    bool startsTheShaping(const kk::Touch& touch) const;
};
