// The finished cake, in the shape and decoration the child chose, under the pulsing
// title; building it opens every dish. Next fades back to the dish selection.
#pragma once

#include "dishes/common/dish_conclusion.h"

class Setting_Panel;

class Phase3_Cacke_View6 : public Screen<Phase3_Cacke_View6, DishConclusion> {
public:
    bool init() override;

    // Null when no shape was chosen.
    kk::Ref<kk::Sprite> cake;
};

// The conclusion's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st4;
