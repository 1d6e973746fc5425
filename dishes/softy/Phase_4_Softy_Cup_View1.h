// The softy flavour choice: six flavours; one tap picks it and returns to the hub.
#pragma once

#include "dishes/softy/softy_choice.h"

class Phase_4_Softy_Cup_View1 : public Screen<Phase_4_Softy_Cup_View1>, public SoftyChoice {
public:
    bool init() override;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    bool showStepHint() override { return pointAtACard(); }
};
