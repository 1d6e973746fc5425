// The cake oven: the tin with the raw batter goes in behind the door, the cake rises in
// two stages while the bar slides down, and it comes out once the oven is switched off and
// the door tapped open. Next takes the kitchen to the cake's decoration, with the baked
// cake on the counter.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/oven.h"

class Phase3_Cacke_View3 : public Screen<Phase3_Cacke_View3, OvenScene> {
public:
    bool init() override;

    // Set only by cake_status_change1; never goes back to false.
    bool cake_baked = false;
    // The tin's back and front and the batter's three stages (raw, half risen, baked),
    // each later stage over the earlier ones; all transparent until they show.
    kk::Ref<kk::Sprite> tin_back, raw_batter, half_risen, baked_cake, tin_front;

    // One second after the door opened: the tin with the raw batter shows inside.
    void cake_action(float);
    // One second after an on tap: the oven's sound and the bar.
    void cake_status_action(float);
    // One second later: the oven is hot and the cake half risen.
    void cake_status_change(float);
    // One second after that: the cake is baked and the hand points at the switch.
    void cake_status_change1(float);

protected:
    bool ovenBaked() const override { return cake_baked; }
    void nextTapped() override;
    void doorOpened() override;
    void switchedOn() override;
    bool closingPulseShowsHand() const override { return true; }
};

// The oven's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st7;
