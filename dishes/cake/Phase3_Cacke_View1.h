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
#include "dishes/common/batter_eggs.h"
#include "dishes/common/batter_hint.h"
#include "engine/node.h"

class Setting_Panel;

// The eggs' state and their steps are the shared BatterEggs.
class Phase3_Cacke_View1 : public Screen<Phase3_Cacke_View1>, public BatterEggs {
public:
    Phase3_Cacke_View1();
    bool init() override;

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
    // The drag hint's hand, drawn over the bowl and the eggs (off the screen otherwise).
    kk::Ref<kk::Sprite> hint_hand;

    kk::Ref<kk::Sprite> next_button, bowl_back, bowl_shadow, bowl_front;
    kk::Ref<kk::Sprite> flour_packet, flour_pouring, flour_stream, flour_in_bowl_1, flour_in_bowl_2;
    kk::Ref<kk::Sprite> suger_packet, suger_pouring, suger_stream, suger_in_bowl;
    kk::Ref<kk::Sprite> milk_bottle, milk_pouring, milk_stream, milk_in_bowl;
    kk::Ref<kk::Sprite> coco_jar, coco_pouring, coco_stream;
    kk::Ref<kk::Sprite> vanila_bottle, vanila_pouring, vanila_stream;
    // Invisible boxes: the spot above the bowl and the probes that follow a dragged
    // ingredient (the egg spot is with the eggs).
    kk::Ref<kk::Sprite> pour_spot, flour_marker, suger_marker, milk_marker, coco_marker,
        vanila_marker;

    // What differs between the five poured ingredients (defined with the scene).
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
    void releaseIngredient(const Ingredient& in, const kk::Touch& touch);
    void startPouring(const Ingredient& in);
    void finishPouring(const Ingredient& in);

    HintHand m_hand;  // the embedded kitchen's hand
};

// The batter's embedded kitchen and panel last built, for anyone outside; they never keep
// one alive and nothing here reads them.
extern kk::WeakRef<Phase3_Cacke_View> cak;
extern kk::WeakRef<Setting_Panel> st8;
