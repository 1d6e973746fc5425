// The softy decoration choice: six decorations; one tap picks it and returns to the hub,
// which then shows the finished softy.
#pragma once

#include "dishes/softy/softy_choice.h"

class Phase_4_Softy_Cup_View2 : public Screen<Phase_4_Softy_Cup_View2>, public SoftyChoice {
public:
    bool init() override;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    bool showStepHint() override { return pointAtACard(); }
};
