// The burger's conclusion: the finished burger on its plate under a pulsing title. Building
// it asks for a full-screen advertisement and opens the tikki on the dish selection; next
// fades back there.
#pragma once

#include "dishes/common/dish_conclusion.h"

class Phase2_Burger_View2 : public Screen<Phase2_Burger_View2, DishConclusion> {
public:
    bool init() override;

    // Made the first time a child has waited without going on: it pulses under next.
    kk::Ref<kk::Sprite> hand;

protected:
    bool showStepHint() override;
};

// The conclusion's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st16;
