// The cake mixing: a close-up of the bowl with the unmixed batter. Each tap on the batter
// counts, and so does a tap in the bowl where the hand points; a stirring drag counts as
// the taps it stands for. At 10, 15 and 17 taps it looks smoother, and at 20 a next button
// shows, which takes the kitchen to the oven. The scene plays no sound.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/tap_mixing.h"
#include "engine/node.h"

class Setting_Panel;

// The count, the batter and the next button are the shared mixing's.
class Phase3_Cacke_View2 : public Screen<Phase3_Cacke_View2, TapMixing> {
public:
    bool init() override;

    kk::Ref<kk::Sprite> mixing_2, mixing_3, mixing_4, hand;
    kk::Ref<Setting_Panel> panel;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
};

// The mixing's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st13;
