// The tikki kitchen: the kitchen background, a tool panel with four tools (onion chopping,
// grinder, mixing and shaping, stove) and a hand pulsing over the one that is next; only
// that tool answers. The step scenes onion chopping to shaping also embed their own
// complete instance as their backdrop: it keeps its touch handling, so a tap on the
// current tool inside a step starts that step afresh, until the step has progress.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/kitchen_hub.h"
#include "engine/node.h"

class Setting_Panel;

// The hand, the tools (1 to 4, in the order of the steps) and the panel are the shared
// hub's.
class Phase5_Salmon_Tikki_View : public Screen<Phase5_Salmon_Tikki_View, KitchenHub> {
public:
    bool init() override;
    // The grinder, mixing and shaping call this on their embedded hub; it keeps its touches.
    void tikki_back_touch_off() {}
};

// The panel of the hub last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st12;

// Builds the embedded hub of a tikki step scene: made with its factory, its hand moved to
// `hand` (screen points), added as the scene's first child; `touchOff` says whether
// tikki_back_touch_off is called (the onion chopping does not call it).
kk::Ref<Phase5_Salmon_Tikki_View> embedTikkiHub(kk::Node& stepScene, kk::Vec2 hand,
                                                bool touchOff = true);
