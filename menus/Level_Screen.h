// The dish selection screen: every dish registered on the counter, locks over those not
// yet earned, the newest one pulsing, and a home button.
#pragma once

#include <vector>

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

    // The dishes registered.
    int dishes() const { return static_cast<int>(dish.size()) - 1; }
    // A dish's card by its place in the play order, from 1 (softy, pizza, burger, tikki,
    // cake for the game's five); index 0 is empty.
    std::vector<kk::Ref<kk::Sprite>> dish;
    // Locks by the same index (the first dish has none).
    std::vector<kk::Ref<kk::Sprite>> lock;
    kk::Ref<kk::Sprite> home_button, hand;
};
