// The cake's shape: on the kitchen, a panel offers a round cake and a heart, and a hand
// points at the round one; either may be touched. The choice leads to the decorations of
// that shape. The decoration choice also builds one of these as its backdrop, and while
// it does (is_open_cacke_panel) this layer ignores touches.
#pragma once

#include "app/scene_layer.h"
#include "dishes/cake/cake_state.h"
#include "engine/node.h"

class Setting_Panel;

class Phase3_Cacke_View4 : public Screen<Phase3_Cacke_View4> {
public:
    bool init() override;

    // The decoration choice moves this off the screen on its backdrop.
    kk::Ref<kk::Sprite> panel_hand;
    kk::Ref<kk::Sprite> round_cake, heart_cake;
    kk::Ref<Setting_Panel> panel;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    bool showStepHint() override;
};

// The shape choice's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st6;
