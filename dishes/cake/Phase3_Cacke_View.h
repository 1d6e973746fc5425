// The cake kitchen: a tool panel with the bowl, the oven and the cake, a hand pulsing under
// the one that is next, and on the counter what the last step made (the bowl of batter,
// or the baked cake in its tin), shown by the first kitchen built after that step only.
// The batter scene also embeds its own complete instance as its backdrop; the embedded
// kitchen keeps its touch handling and gets every touch before the batter scene.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/kitchen_hub.h"
#include "engine/node.h"

class Setting_Panel;

// The hand (which the batter scene moves and turns in its embedded kitchen) and the panel
// are the shared hub's.
class Phase3_Cacke_View : public Screen<Phase3_Cacke_View, KitchenHub> {
public:
    bool init() override;
    // The batter scene calls this on its embedded kitchen; the kitchen keeps its touches.
    void Cacke_back_Touch_off() {}

    kk::Ref<kk::Sprite> bowl_tool, oven_tool, cake_tool;
};

// The kitchen's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st3;
