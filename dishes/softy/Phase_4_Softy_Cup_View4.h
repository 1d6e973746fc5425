// The softy mixing: the batter turns towards each tap; at 7, 15 and 20 taps it looks more
// mixed, and from 20 on a next button leads to the hub's second step. A stirring drag over
// the batter counts as the taps it stands for. Building this scene opens the pizza on the
// dish selection screen.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/stirring.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"

class Phase_4_Softy_Cup_View4 : public Screen<Phase_4_Softy_Cup_View4> {
public:
    bool init() override;

    int mix_count = 0;
    kk::Ref<Phase_4_Softy_Cup_View> hub;
    kk::Ref<kk::Sprite> next_button, bowl, batter, mix_1, mix_2, mix_3;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    void onTouchCancelled(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    // One tap's worth of mixing, the batter turning towards `toward` (screen points).
    void mixOnce(kk::Vec2 toward);
    Stirring m_stir{1, 1};
};
