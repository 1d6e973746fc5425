// The cake mixing: a close-up of the bowl with the unmixed batter. Each tap on the batter
// counts, and so does a tap in the bowl where the hand points; a stirring drag counts as
// the taps it stands for. At 10, 15 and 17 taps it looks smoother, and at 20 a next button
// shows, which takes the kitchen to the oven. The scene plays no sound.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/stirring.h"
#include "engine/node.h"

class Setting_Panel;

class Phase3_Cacke_View2 : public Screen<Phase3_Cacke_View2> {
public:
    bool init() override;

    int mix_count = 0;
    kk::Ref<kk::Sprite> next_button, batter, mixing_2, mixing_3, mixing_4, hand;
    kk::Ref<Setting_Panel> panel;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    void onTouchCancelled(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    // On the batter, or in the bowl under the rim where the hand points.
    bool inBatter(const kk::Touch& touch) const;
    void mixOnce();
    Stirring m_stir{1, 1};
};

// The mixing's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st13;
