// The dish selection screen: five dishes on the counter, locks over those not yet
// earned, the newest one pulsing, and a home button.
#pragma once

#include "app/scene_layer.h"

class Level_Screen : public Screen<Level_Screen> {
public:
    bool init() override;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;

private:
    void startDish(const kk::Ref<kk::Sprite>& dish, void (*reset)(), const char* firstScene);

    // Dishes in play order: softy, pizza, burger, tikki, cake ("1.png" to "5.png").
    kk::Ref<kk::Sprite> dish[6];
    // Locks by the same index (the softy has none).
    kk::Ref<kk::Sprite> lock[6];
    kk::Ref<kk::Sprite> home_button;
};
