// The pizza's toppings: three taps turn the dough into a base, then six pieces each of
// onion, tomato, kiwi, olive and coriander are dragged from the shelf onto it, the
// ketchup bottle squeezes two splashes and the two salt shakers sprinkle, while a hand
// pulses or sweeps to show the next step. After the white salt a next button leads to
// the oven.
//
// Vegetables land when the finger lifts; the ketchup and the salts act while the finger
// still moves, the moment the probe "home.png" that travels with them meets the invisible
// pizza zone. The held flags of the ketchup and the salts are never cleared; a vegetable
// piece let go beside the pizza gives its count back but stays held, so it follows the next
// drag.
// Anywhere over the drawn pizza counts as on it.
//
// Handlers reach the hand, the panel and the pieces through members; the game-wide
// handle `st` is only written.
#pragma once

#include "app/scene_layer.h"
#include "engine/node.h"

class Setting_Panel;

class Phase1_Pizza_View : public Screen<Phase1_Pizza_View> {
public:
    bool init() override;

    int base_tap_count = 0;
    bool base_ready = false;

    // Held: taken from its source; placed: complete. For the vegetables and the ketchup
    // a counter of pieces taken (a vegetable dropped off the pizza gives its piece back).
    bool onion_held = false, tomato_held = false, kiwi_held = false, olive_held = false,
         coriander_held = false, ketchup_held = false, black_salt_held = false,
         white_salt_held = false;
    bool onion_placed = false, tomato_placed = false, kiwi_placed = false, olive_placed = false,
         coriander_placed = false, ketchup_placed = false, black_salt_placed = false,
         white_salt_placed = false;
    int onion_count = 0, tomato_count = 0, kiwi_count = 0, olive_count = 0, coriander_count = 0,
        ketchup_count = 0;

    kk::Ref<kk::Sprite> board, dough, next_button, shelf, pizza_zone, hand;
    kk::Ref<kk::Sprite> onion, tomato_bowl, kiwi, olive_bowl, coriander;
    kk::Ref<kk::Sprite> ketchup_bottle, ketchup_squeezing;
    kk::Ref<kk::Sprite> black_salt, black_salt_pouring, white_salt, white_salt_pouring;
    // Travels with the ketchup bottle or a salt shaker; its box meets the pizza zone.
    kk::Ref<kk::Sprite> probe;
    // The latest piece of each kind; earlier ones stay in the layer, unreachable.
    kk::Ref<kk::Sprite> onion_piece, tomato_piece, kiwi_piece, olive_piece, coriander_piece;
    kk::Ref<kk::Sprite> ketchup_splash, black_salt_sprinkle, white_salt_sprinkle;
    kk::Ref<Setting_Panel> panel;

    // What differs between the five vegetables, and between the two salts (defined with
    // the scene).
    struct Vegetable;
    struct Salt;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    void tapDough();
    void takeTopping(const kk::Touch& touch);
    void takeVegetable(const Vegetable& v);
    bool releaseVegetable(const Vegetable& v, const kk::Touch& touch);
    void takeKetchup();
    void dragKetchup(const kk::Touch& touch);
    void releaseKetchup();
    void takeSalt(const Salt& s);
    void dragSalt(const Salt& s, const kk::Touch& touch);
    void releaseSalt(const Salt& s);
    bool onThePizza(const kk::Ref<kk::Sprite>& carried, kk::Vec2 finger) const;

    void parkTheHand();
    // The bottle or a shaker met the pizza during the touch that is down.
    bool m_metThePizza = false;
    // Where the last sweep shown ends (screen points); off the screen before any.
    kk::Vec2 m_sweepEnd{-10000, -10000};
    // The drag hint between two design points.
    void sweep(const float from[2], const float to[2], float fromAngle, float toAngle);
};

// The toppings scene's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st;
