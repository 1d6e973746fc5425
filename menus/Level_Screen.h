// The dish selection screen: five dishes on the counter, locks over those not yet
// earned, the newest one pulsing, and a home button.
#pragma once

#include "app/scene_layer.h"

struct DishRow;

class Level_Screen : public Screen<Level_Screen> {
public:
    bool init() override;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    void startDish(const DishRow& dish);

    static constexpr int kDishes = 5;
    // Dishes by their place in the play order, 1 to 5: softy, pizza, burger, tikki, cake.
    kk::Ref<kk::Sprite> dish[kDishes + 1];
    // Locks by the same index (the first dish has none).
    kk::Ref<kk::Sprite> lock[kDishes + 1];
    kk::Ref<kk::Sprite> home_button, hand;
};
