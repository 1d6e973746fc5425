// The softy mixing: the batter turns towards each tap; at 7, 15 and 20 taps it looks more
// mixed, and from 20 on a next button leads to the hub's second step. A stirring drag over
// the batter counts as the taps it stands for. Building this scene opens the pizza on the
// dish selection screen.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/tap_mixing.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"

// The count, the batter and the next button are the shared mixing's.
class Phase_4_Softy_Cup_View4 : public Screen<Phase_4_Softy_Cup_View4, TapMixing>,
                                public StepProgress {
public:
    bool init() override;
    // The batter is in from the start: the shelf's mixing tool would pour it out again.
    bool stepHasProgress() const override { return true; }

    kk::Ref<Phase_4_Softy_Cup_View> hub;
    kk::Ref<kk::Sprite> bowl, mix_1, mix_2, mix_3;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
};
