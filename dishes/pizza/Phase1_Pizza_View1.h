// The pizza oven: the pizza goes in behind the door, bakes while the bar slides down,
// and comes out once the oven is switched off and the door tapped open. Next leads to
// the finished pizza.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/oven.h"

class Phase1_Pizza_View1 : public Screen<Phase1_Pizza_View1, OvenScene> {
public:
    bool init() override;

    // Set only by pizza_status_change; never goes back to false.
    bool pizza_baked = false;
    // "pizza_1.png" until baked, then "pizza_2.png"; transparent until it goes in.
    kk::Ref<kk::Sprite> pizza;

    // One second after the door opened: the pizza shows inside.
    void pizza_action(float);
    // One second after an on tap: the oven's sound and the bar.
    void pizza_status_action(float);
    // Three seconds later: the oven is hot, the pizza baked, the hand on the switch.
    void pizza_status_change(float);

protected:
    bool ovenBaked() const override { return pizza_baked; }
    void nextTapped() override;
    void doorOpened() override;
    void switchedOn() override;
    void pulseAtBakedSwitch() override;
};
