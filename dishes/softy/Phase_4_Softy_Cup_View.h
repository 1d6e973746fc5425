// The softy kitchen: three tools on a shelf (mixing, softy, decoration), a hand pulsing
// over the one that is next, and at the end the finished softy with a next button.
// Each softy step scene also embeds its own complete instance as its backdrop; the
// embedded hub keeps its touch handling and gets every touch before the step scene.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/kitchen_hub.h"
#include "engine/node.h"

class Setting_Panel;

// The hand, the panel and the next button are the shared hub's.
class Phase_4_Softy_Cup_View : public Screen<Phase_4_Softy_Cup_View, KitchenHub> {
public:
    bool init() override;
    // The step scenes call this on their embedded hub; the hub keeps its touches anyway.
    void back_Touch_off() {}

    kk::Ref<kk::Sprite> mixing_tool, softy_tool_icon, decoration_tool_icon;
};

// The hubs last built, for anyone outside who needs them; they never keep one alive.
extern kk::WeakRef<Setting_Panel> st10;
extern kk::WeakRef<Phase_4_Softy_Cup_View> cup, cup1, cup2, cup3;

// Builds the embedded hub of a softy step scene: made with its factory, its hand moved to
// `hand` (screen points), added as the scene's first child, back_Touch_off called.
kk::Ref<Phase_4_Softy_Cup_View> embedSoftyHub(kk::Node& stepScene, kk::Vec2 hand);
