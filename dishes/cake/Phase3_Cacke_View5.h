// The cake's decoration: over the shape choice, a large panel offers eight decorated
// cakes of the chosen shape in two columns of four; a touch on one records it and shows
// the finished cake.
//
// The scene holds its own backdrop (a shape-choice layer, which ignores touches while
// is_open_cacke_panel is set) and reaches it only through that member; the game-wide
// handles cak1 and st5 are only written.
#pragma once

#include "app/scene_layer.h"
#include "dishes/cake/Phase3_Cacke_View4.h"
#include "dishes/cake/cake_state.h"
#include "engine/node.h"

class Setting_Panel;

class Phase3_Cacke_View5 : public Screen<Phase3_Cacke_View5> {
public:
    bool init() override;

    kk::Ref<Phase3_Cacke_View4> backdrop;
    kk::Ref<kk::Sprite> panel_bg;
    // 1 to 8; only the chosen shape's are made. Each choice's tag is its number.
    kk::Vec2 positions[9];
    kk::Ref<kk::Sprite> round_choices[9], heart_choices[9];
    kk::Ref<Setting_Panel> panel;
    // Parked until the child has waited a while, then over the first choice.
    kk::Ref<kk::Sprite> hand;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    bool showStepHint() override;
};

extern kk::WeakRef<Phase3_Cacke_View4> cak1;
extern kk::WeakRef<Setting_Panel> st5;
