// The last scene of the pizza, burger, tikki and cake: the finished dish shown large under
// a pulsing title, a full-screen advertisement and the unlock of the next dish when the
// scene is built, the settings panel laid out, and a next button that fades back to the
// dish selection. Each conclusion lays out its own dish between begin and finish.
#pragma once

#include "app/scene_layer.h"

class Setting_Panel;

class DishConclusion : public SceneLayer {
protected:
    // The layer base, then the advertisement (before any picture), `lockscene` = the place
    // of `dish` (its row's name) in the play order (a plain assignment) and the common
    // start. False when the layer base fails.
    bool beginConclusion(const char* dish);
    // The title picture, pulsing at 1.1 times the ratios for 1000000000 rounds.
    kk::Ref<kk::Sprite> addTitle(const char* picture, float x, float y);
    // The next button at (972, 606), shown from the start, and a hand for it, hidden.
    void addNextButton();
    // The settings panel, added last and laid out.
    kk::Ref<Setting_Panel> addOpenPanel();

    // Next fades to the dish selection; nothing else answers, and no sound plays.
    bool onTouchBegan(const kk::Touch& touch) override;
    // Runs when next is tapped, before the fade (the pizza logs a line here).
    virtual void onNext() {}
    // A child who waits is shown next.
    bool showStepHint() override;

    kk::Ref<kk::Sprite> title, next_button, hand;
    kk::Ref<Setting_Panel> panel;
};
