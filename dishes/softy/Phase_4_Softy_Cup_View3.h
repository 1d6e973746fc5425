// The softy batter: flour, sugar, milk, three eggs and vanilla go into the bowl in a fixed
// order. Each packet or bottle is dragged until its invisible marker meets the pour spot
// over the bowl; each egg is knocked on the rim, carried over the bowl and tapped open.
// The pointing hand is the embedded hub's. When the vanilla is in, a next button leads to
// the mixing.
//
// The scene holds its own embedded hub and settings panel: every handler and callback goes
// through these members, so a hub or panel built later (another batter scene, say) is
// never touched from here. The game-wide handles cup1 and st9 are only written.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/batter_scene.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"
#include "engine/node.h"

class Setting_Panel;

// The eggs, the pour and the hint are the shared batter scene's.
class Phase_4_Softy_Cup_View3
    : public Screen<Phase_4_Softy_Cup_View3, BatterScene<Phase_4_Softy_Cup_View3>> {
public:
    bool init() override;
    static const EggLayout& eggLayout();
    static const BatterTable<Phase_4_Softy_Cup_View3>& batterTable();

    // Start an ingredient's pouring: its sound, its stream's frames and the callbacks.
    void phase4_flour_animation();
    void phase4_suger_animation();
    void phase4_milk_animation();
    void phase4_vanila_animation();
    // One second in: the flour or the sugar shows in the bowl.
    void phase4_flour_action1(float);
    void phase4_suger_action1(float);
    // The pouring is over: the ingredient goes home and the next one opens.
    void phase4_flour_action(float);
    void phase4_suger_action(float);
    void phase4_milk_action(float);
    void phase4_vanila_action(float);
    // Opens the current egg over the bowl; 1.5 s later the next egg is current.
    void phase4_eggs_action();
    void phase4_eggs_action1(float);

    // Drag flags stay set after pouring; poured and ready flags are never cleared.
    bool flour_picked = false, suger_picked = false, milk_picked = false, vanila_picked = false;
    bool flour_poured = false, suger_poured = false, milk_poured = false, vanila_poured = false;
    bool suger_ready = false, milk_ready = false, eggs_ready = false, vanila_ready = false;

    kk::Ref<Phase_4_Softy_Cup_View> hub;
    kk::Ref<Setting_Panel> panel;

    kk::Ref<kk::Sprite> bowl;
    kk::Ref<kk::Sprite> flour_packet, flour_pouring, flour_stream, flour_in_bowl;
    kk::Ref<kk::Sprite> suger_packet, suger_pouring, suger_stream, suger_in_bowl;
    kk::Ref<kk::Sprite> milk_bottle, milk_pouring, milk_stream;
    kk::Ref<kk::Sprite> vanila_bottle, vanila_pouring, vanila_stream;
    // Invisible boxes: the probes that follow a dragged ingredient (the pour spot is the
    // batter scene's, the egg spot the eggs').
    kk::Ref<kk::Sprite> flour_marker, suger_marker, milk_marker, vanila_marker;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
};

// The batter scene's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st9;
