// The cake batter: flour, three eggs, sugar, milk, cocoa and vanilla go into the bowl in
// a fixed order. Each packet, bottle or jar is dragged until its invisible marker meets
// the pour spot above the bowl, where it tips over and pours; when its pour is over it
// slides home and the next one opens. Each egg is knocked on the rim, carried over the
// bowl and tapped open. The pointing hand is the embedded kitchen's. When the vanilla is
// in, a next button leads to the mixing.
//
// The scene holds its own embedded kitchen and settings panel: every handler and callback
// goes through these members, so a kitchen or panel built later (another batter scene,
// say) is never touched from here. The game-wide handles cak and st8 are only written.
#pragma once

#include "app/scene_layer.h"
#include "dishes/cake/Phase3_Cacke_View.h"
#include "dishes/common/batter_scene.h"
#include "engine/node.h"

class Setting_Panel;

// The eggs, the pour and the hint are the shared batter scene's.
class Phase3_Cacke_View1 : public Screen<Phase3_Cacke_View1, BatterScene<Phase3_Cacke_View1>> {
public:
    bool init() override;
    static const EggLayout& eggLayout();
    static const BatterTable<Phase3_Cacke_View1>& batterTable();

    // Start an ingredient's pour: its sound, its stream's frames and the callbacks.
    void flour_animation();
    void suger_animation();
    void milk_animation();
    void coco_animation();
    void vanila_animation();
    // What shows in the bowl: the flour's first layer at once, its second, the sugar and
    // the milk one second in.
    void flour_action1();
    void flour_action2(float);
    void suger_action1(float);
    void milk_action1(float);
    // The pour is over: the ingredient goes home and the next one opens.
    void flour_action(float);
    void suger_action(float);
    void milk_action(float);
    void coco_action(float);
    void vanila_action(float);
    // Opens the current egg over the bowl; 1.5 s later the next egg is current.
    void phase3_eggs_action();
    void phase3_eggs_action1(float);

    // A picked flag is cleared when its ingredient is let go before it pours; poured and
    // ready flags are never cleared.
    bool flour_picked = false, suger_picked = false, milk_picked = false, coco_picked = false,
         vanila_picked = false;
    bool flour_poured = false, suger_poured = false, milk_poured = false, coco_poured = false,
         vanila_poured = false;
    // eggs_ready comes with the flour's finish; suger_ready after the third egg, and from
    // then on a touch tries the ingredients instead of the eggs.
    bool eggs_ready = false, suger_ready = false, milk_ready = false, coco_ready = false,
         vanila_ready = false;

    kk::Ref<Phase3_Cacke_View> hub;
    kk::Ref<Setting_Panel> panel;

    kk::Ref<kk::Sprite> bowl_back, bowl_shadow, bowl_front;
    kk::Ref<kk::Sprite> flour_packet, flour_pouring, flour_stream, flour_in_bowl_1, flour_in_bowl_2;
    kk::Ref<kk::Sprite> suger_packet, suger_pouring, suger_stream, suger_in_bowl;
    kk::Ref<kk::Sprite> milk_bottle, milk_pouring, milk_stream, milk_in_bowl;
    kk::Ref<kk::Sprite> coco_jar, coco_pouring, coco_stream;
    kk::Ref<kk::Sprite> vanila_bottle, vanila_pouring, vanila_stream;
    // Invisible boxes: the probes that follow a dragged ingredient (the pour spot is the
    // batter scene's, the egg spot the eggs').
    kk::Ref<kk::Sprite> flour_marker, suger_marker, milk_marker, coco_marker, vanila_marker;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
};

// The batter's embedded kitchen and panel last built, for anyone outside; they never keep
// one alive and nothing here reads them.
extern kk::WeakRef<Phase3_Cacke_View> cak;
extern kk::WeakRef<Setting_Panel> st8;
