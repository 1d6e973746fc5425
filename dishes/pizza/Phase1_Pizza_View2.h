// The finished pizza: the baked base on its board with the same toppings every time,
// a pulsing title, an advertisement and the burger opened on the dish selection. Next
// fades back to the dish selection.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/dish_conclusion.h"

class Phase1_Pizza_View2 : public Screen<Phase1_Pizza_View2, DishConclusion> {
public:
    bool init() override;

    kk::Ref<kk::Sprite> onion_pieces[4], tomato_pieces[4], kiwi_pieces[4], olive_pieces[4];
    kk::Ref<kk::Sprite> coriander_pieces[6], ketchup_pieces[2];
    kk::Ref<kk::Sprite> black_salt, white_salt;

protected:
    void onNext() override;
};
