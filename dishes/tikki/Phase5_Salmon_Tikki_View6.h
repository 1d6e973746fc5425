// The tikki's last scene: three fried tikkis with coriander on a plate under the pulsing
// title. Building it asks for a full-screen advertisement and opens the cake; next fades
// back to the dish selection.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/dish_conclusion.h"

class Phase5_Salmon_Tikki_View6 : public Screen<Phase5_Salmon_Tikki_View6, DishConclusion> {
public:
    bool init() override;

    static constexpr int kTikkis = 3;
    // Entries 1 to 3 are the tikkis' places (the array has room for ten).
    kk::Vec2 tikki_points[10];
    kk::Ref<kk::Sprite> tikkis[kTikkis + 1], garnishes[kTikkis + 1];
};

// The conclusion's panel last built; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st11;
