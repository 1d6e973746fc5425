// The first screen: the kitchen title, the music, the play, sound and more buttons, the
// advertisements, and the back key that closes the game.
#pragma once

#include "app/scene_layer.h"

class Home_Screen : public Screen<Home_Screen> {
public:
    bool init() override;
    void Sound_Method();
    void onKeyReleased(int code) override;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    // A child who cannot read and has not found play gets a hand under it.
    bool showStepHint() override;

private:
    kk::Ref<kk::Sprite> play_button, sound_button, more_button;
    kk::Ref<kk::Sprite> hand;
};
