// A dish of one scene, added as a new dish is: its ending is its only scene.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/dish_conclusion.h"

class Jelly_View : public Screen<Jelly_View, DishConclusion> {
public:
    bool init() override;
};
