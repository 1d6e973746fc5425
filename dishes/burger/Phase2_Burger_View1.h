// The burger's assembly: the bun to the serving plate, where it shows as two halves; the
// knife drawn across it; the top half set aside on a side plate; then the patty, onion,
// tomato, cabbage and cheese onto the bottom half, and the top back on. Each item is
// dragged and lands the moment its box touches its target; let go early, it goes back.
// When the burger is whole, the next button leads to the conclusion.
//
// The scene reaches its own panel, hand and pictures through its members only: st2 is
// written for anyone outside and never read here.
#pragma once

#include "app/scene_layer.h"

class Setting_Panel;

class Phase2_Burger_View1 : public Screen<Phase2_Burger_View1> {
public:
    bool init() override;

    // Dragged flags stay set once their item has landed; done flags are never cleared.
    bool bun_dragged = false, bun_on_plate = false;
    bool knife_dragged = false, bun_sliced = false;
    bool top_half_dragged = false, top_set_aside = false;
    bool patty_dragged = false, patty_on_burger = false;
    bool onion_dragged = false, onion_on_burger = false;
    bool tomato_dragged = false, tomato_on_burger = false;
    bool cabbage_dragged = false, cabbage_on_burger = false;
    bool cheese_dragged = false, cheese_on_burger = false;
    bool top_dragged = false, burger_finished = false;

    kk::Ref<Setting_Panel> panel;
    kk::Ref<kk::Sprite> next_button, hand;
    kk::Ref<kk::Sprite> onion_source, tomato_source, cabbage_source, cheese_source;
    kk::Ref<kk::Sprite> serving_plate, bottom_half, knife, knife_probe, top_half, plate_probe;
    kk::Ref<kk::Sprite> upper_plate, patty_on_plate, lower_plate, whole_bun;
    kk::Ref<kk::Sprite> top_aside, patty;
    kk::Ref<kk::Sprite> onion_piece, tomato_piece, cabbage_piece, cheese_piece;
    kk::Ref<kk::Sprite> left_line, right_line;

    // What differs between the four fillings, and a hint (defined with the scene).
    struct Filling;
    struct Hint;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    // The first test that passes does its work; true when one did.
    bool takeItem(const kk::Touch& touch);
    void dragFilling(const Filling& f, const kk::Touch& touch);
    // Each item's arrival: what it shows and the hint for the next.
    void landBun();
    void slice();
    void setTopAside();
    void landPatty();
    void landFilling(const Filling& f);
    void finishBurger();
    void hint(const Hint& h);
    bool startsUnderTheHand(const Hint& h, const kk::Touch& touch) const;
    void pointAtNext();
    void park();
    bool touches(const kk::Ref<kk::Sprite>& a, const kk::Ref<kk::Sprite>& b) const {
        return a->boundingBox().intersectsRect(b->boundingBox());
    }
};

// The assembly's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st2;
