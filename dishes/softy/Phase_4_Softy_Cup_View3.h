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
#include "dishes/common/batter_eggs.h"
#include "dishes/common/batter_hint.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"
#include "engine/node.h"

class Setting_Panel;

// The eggs' state and their steps are the shared BatterEggs.
class Phase_4_Softy_Cup_View3 : public Screen<Phase_4_Softy_Cup_View3>, public BatterEggs {
public:
    Phase_4_Softy_Cup_View3();
    bool init() override;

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
    // The drag hint's hand, drawn over the bowl and the eggs (off the screen otherwise).
    kk::Ref<kk::Sprite> hint_hand;

    kk::Ref<kk::Sprite> next_button, bowl;
    kk::Ref<kk::Sprite> flour_packet, flour_pouring, flour_stream, flour_in_bowl;
    kk::Ref<kk::Sprite> suger_packet, suger_pouring, suger_stream, suger_in_bowl;
    kk::Ref<kk::Sprite> milk_bottle, milk_pouring, milk_stream;
    kk::Ref<kk::Sprite> vanila_bottle, vanila_pouring, vanila_stream;
    // Invisible boxes: the spot over the bowl and the probes that follow a dragged
    // ingredient (the egg spot is with the eggs).
    kk::Ref<kk::Sprite> pour_spot, flour_marker, suger_marker, milk_marker, vanila_marker;

    // What differs between the four poured ingredients (defined with the scene).
    struct Ingredient;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    int m_eggStepAtTouch = 0;  // eggStep() when the touch going on began
    // The ingredient that is next (open and not poured yet), or null.
    const Ingredient* openIngredient() const;
    bool overBowl(const kk::Touch& touch, float margin) const;
    // The open ingredient takes the touch: on its picture, or beside it or at the hand's
    // fingertip unless another ingredient is drawn there.
    bool claims(const Ingredient& open, const kk::Touch& touch) const;
    // Where the pulsing hand's fingertip points, within a finger's margin.
    bool atFingertip(const kk::Touch& touch) const;
    bool pointedAt(const kk::Touch& touch) const;
    void pickIngredient(const Ingredient& in);
    void dragIngredient(const Ingredient& in, const kk::Touch& touch);
    void releaseIngredient(const Ingredient& in, const kk::Touch& touch);
    void startPouring(const Ingredient& in);
    void showInBowl(const Ingredient& in);
    void finishPouring(const Ingredient& in);

    HintHand m_hand;  // the embedded hub's hand
};

// The batter scene's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st9;
