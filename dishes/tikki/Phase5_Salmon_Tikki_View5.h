// The tikki frying, on a close-up of the stove: the knob switches the burner on (flames and
// oil animate, gas and frying loop), a tap on the pan tosses the tikki, which browns while
// the oil goes; then the knob switches the burner off and a next button leads to the
// finished dish. The scene has its own settings panel and embeds no kitchen. The gas and
// frying loops are the scene's own: they stop when the scene is left.
#pragma once

#include "app/scene_layer.h"
#include "engine/node.h"

class Setting_Panel;

class Phase5_Salmon_Tikki_View5 : public Screen<Phase5_Salmon_Tikki_View5> {
public:
    bool init() override;

    // Shows the flames and animates them; animates the oil (its opacity is left alone).
    void fire_animation();
    void oil_animation();
    // 1 s after a toss: the tikki's second picture.
    void tikki_action(float);
    // 3 s after a toss: the oil goes and the knob may switch the burner off.
    void oil_action(float);

    bool stove_on = false;     // never cleared here
    bool tikki_fried = false;  // from oil_action until switched off
    bool toss_done = false;    // from oil_action: no further toss
    bool tossing = false;      // from a toss until oil_action

    kk::Ref<kk::Sprite> next_button, flames, pan, oil, pan_target, on_knob, on_target, off_knob,
        off_target, tikki, hand;
    kk::Ref<Setting_Panel> panel;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    void switchOn();
    void toss();
    void switchOff();
};

// The frying scene's panel last built; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st15;
