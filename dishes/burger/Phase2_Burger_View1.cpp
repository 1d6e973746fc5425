#include "dishes/burger/Phase2_Burger_View1.h"

#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "engine/director.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st2;

using View = Phase2_Burger_View1;

struct Phase2_Burger_View1::Hint {
    float from[2], to[2];
};

struct Phase2_Burger_View1::Filling {
    kk::Ref<kk::Sprite> View::*source;
    kk::Ref<kk::Sprite> View::*piece;
    bool View::*after;  // its turn comes once this is done
    bool View::*dragged;
    bool View::*done;
    float start[2];
    const Hint* next;  // the hint once it is on the burger
};

namespace {

// The pictures in the order they are added, with their scale (times the ratios).
struct Placed {
    kk::Ref<kk::Sprite> View::*member;
    const char* picture;
    float x, y, scale;
    bool hidden;
};
constexpr float kPiece = 0.3f;  // the fillings are shown small until the conclusion
constexpr Placed kLayout[] = {
    {nullptr, "kitchen_main_bg.png", 512, 384, 1, false},
    {&View::next_button, "next.png", 972, 606, 1, true},
    {nullptr, "burger_panel.png", 504, 707, 1, false},
    {&View::onion_source, "Phase2_onion.png", 240, 707, 1, false},
    {&View::tomato_source, "Phse2_tomato.png", 406, 707, 1, false},
    {&View::cabbage_source, "phse2_bowl_cabij.png", 600, 707, 1, false},
    {&View::cheese_source, "cheese.png", 768, 707, 1, false},
    {&View::serving_plate, "phase2_plate.png", 522, 270, 1, false},
    {&View::bottom_half, "dwn_burger.png", 522, 270, 1, true},
    {&View::knife, "burger_khife.png", 915, 315, 1, false},
    {&View::knife_probe, "home.png", 915, 315, 1, true},
    {&View::top_half, "phase2_top_burger.png", 524, 286, 1, true},
    {&View::plate_probe, "home.png", 524, 286, 1, true},
    {&View::upper_plate, "plate.png", 149, 380, 1.2f, false},
    {&View::patty_on_plate, "Phase2_tiki.png", 149, 380, 1, false},
    {&View::lower_plate, "plate.png", 149, 185, 1.3f, false},
    {&View::whole_bun, "full_burger.png", 149, 185, 1, false},
    {&View::top_aside, "top_burger.png", 524, 286, 1, true},
    {&View::patty, "tiki.png", 524, 286, 1, true},
    {&View::onion_piece, "Phase2_onion_slice1.png", 236, 718, kPiece, true},
    {&View::tomato_piece, "tomato.png", 406, 718, kPiece, true},
    {&View::cabbage_piece, "cabij.png", 602, 718, kPiece, true},
    {&View::cheese_piece, "Phase2_burger_cheese.png", 768, 718, kPiece, true},
    {&View::left_line, "line.png", 260, 277, 1, true},
    {&View::right_line, "line.png", 775, 273, 1, true},
};

// Where the hand shows the way next, from A to B. The hand points up with its fingertip
// 50 units above A; for the knife, the top half and the patty that is above the thing
// itself, so a touch anywhere on the hand there takes it too (startsUnderTheHand).
constexpr View::Hint kToBun{{149, 184}, {524, 294}};
constexpr View::Hint kToKnife{{890, 335}, {524, 294}};
constexpr View::Hint kToTopHalf{{535, 323}, {145, 184}};
constexpr View::Hint kToPatty{{164, 381}, {525, 300}};
constexpr View::Hint kToOnion{{261, 649}, {525, 300}};
constexpr View::Hint kToTomato{{411, 649}, {525, 300}};
constexpr View::Hint kToCabbage{{603, 649}, {525, 300}};
constexpr View::Hint kToCheese{{766, 649}, {525, 300}};
constexpr View::Hint kToTop{{149, 184}, {524, 294}};

// The shelf's fillings, in the order they go on the burger.
constexpr View::Filling kFillings[] = {
    {&View::onion_source,
     &View::onion_piece,
     &View::patty_on_burger,
     &View::onion_dragged,
     &View::onion_on_burger,
     {236, 718},
     &kToTomato},
    {&View::tomato_source,
     &View::tomato_piece,
     &View::onion_on_burger,
     &View::tomato_dragged,
     &View::tomato_on_burger,
     {406, 718},
     &kToCabbage},
    {&View::cabbage_source,
     &View::cabbage_piece,
     &View::tomato_on_burger,
     &View::cabbage_dragged,
     &View::cabbage_on_burger,
     {602, 718},
     &kToCheese},
    {&View::cheese_source,
     &View::cheese_piece,
     &View::cabbage_on_burger,
     &View::cheese_dragged,
     &View::cheese_on_burger,
     {768, 718},
     &kToTop},
};

constexpr float kKnifeHome[2] = {915, 315};
constexpr float kBunHome[2] = {149, 185};
constexpr float kTopHalfHome[2] = {524, 286};
constexpr float kPattyHome[2] = {149, 380};
constexpr float kTopAside[2] = {149, 189};  // on the lower plate
constexpr float kOnBurger[2] = {524, 286};
constexpr float kTopOnBurger[2] = {524, 350};

const kk::Vec2& kParked = kFarOffScreen;

void stopAllEffects() {
    kk::Director::instance().audio().stopAllEffects();
}

}  // namespace

bool Phase2_Burger_View1::init() {
    if (!initScreen())
        return false;

    for (const Placed& p : kLayout) {
        auto sprite = addPicture(p.picture, p.x, p.y, p.scale);
        if (p.hidden)
            sprite->setOpacity(0);
        if (p.member)
            this->*p.member = sprite;
    }
    hand = addHand(149, 184);
    hint(kToBun);

    panel = Setting_Panel::addGathered(*this);
    st2 = panel;
    return true;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase2_Burger_View1::onTouchBegan(const kk::Touch& touch) {
    if (reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        panel->Hide_Setting_Panel();
        if (auto next = makeScreen("Phase2_Burger_View2"))
            changeScene(next);
    }
    takeItem(touch);
    return true;
}

bool Phase2_Burger_View1::takeItem(const kk::Touch& touch) {
    // Each item answers over its picture as drawn, and only while it is still to be moved:
    // a landed piece left transparent behind takes no touch.
    if (reach(whole_bun, touch) && !bun_on_plate) {
        tap_sound();
        bun_dragged = true;
        park();
        return true;
    }
    if ((reach(knife, touch) || (!bun_sliced && startsUnderTheHand(kToKnife, touch))) &&
        bun_on_plate) {
        if (!bun_sliced)
            tap_sound();
        park();
        knife_dragged = true;
        return true;
    }
    if ((reach(top_half, touch) || (!top_set_aside && startsUnderTheHand(kToTopHalf, touch))) &&
        bun_sliced && !burger_finished) {
        tap_sound();
        top_half_dragged = true;
        park();
        top_half->setLocalZOrder(100);
        return true;
    }
    if ((reach(patty_on_plate, touch) || startsUnderTheHand(kToPatty, touch)) && top_set_aside &&
        !patty_on_burger) {
        tap_sound();
        park();
        patty_dragged = true;
        return true;
    }
    for (const Filling& f : kFillings) {
        if (reach(this->*f.source, touch) && this->*f.after && !(this->*f.done)) {
            tap_sound();
            park();
            (this->*f.source)->runAction(pressSequence(widthRatio, heightRatio));
            (this->*f.piece)->setOpacity(255);
            this->*f.dragged = true;
            return true;
        }
    }
    if (reach(top_aside, touch) && cheese_on_burger && !burger_finished) {
        tap_sound();
        park();
        top_dragged = true;
        top_aside->setLocalZOrder(100);
        return true;
    }
    return false;
}

void Phase2_Burger_View1::onTouchMoved(const kk::Touch& touch) {
    const kk::Vec2 p = touch.location;
    if (bun_dragged && !bun_on_plate) {
        whole_bun->setPosition(p);
        if (touches(whole_bun, plate_probe))
            landBun();
    }
    if (knife_dragged && !bun_sliced) {
        knife->setPosition(p);
        knife_probe->setPosition(p);
        if (touches(knife_probe, left_line))
            slice();
    }
    if (top_half_dragged && !top_set_aside) {
        top_half->setPosition(p);
        top_aside->setPosition(p);
        // It lands on touching the upper plate, but is laid on the lower one.
        if (touches(top_aside, upper_plate))
            setTopAside();
    }
    if (patty_dragged && !patty_on_burger) {
        patty_on_plate->setPosition(p);
        if (touches(patty_on_plate, plate_probe))
            landPatty();
    }
    for (const Filling& f : kFillings) dragFilling(f, touch);
    if (top_dragged && !burger_finished) {
        top_aside->setPosition(p);
        if (touches(top_aside, plate_probe))
            finishBurger();
    }
    logTouchMove(touch);
}

void Phase2_Burger_View1::landBun() {
    stopAllEffects();
    top_half->setOpacity(255);
    bottom_half->setOpacity(255);
    whole_bun->setOpacity(0);  // and it stays where it landed
    bun_on_plate = true;
    hint(kToKnife);
}

void Phase2_Burger_View1::slice() {
    stopAllEffects();
    if (touches(knife_probe, right_line))
        playEffect("Burger slice.mp3");
    knife->setLocalZOrder(10);
    knife->setPosition(at(kKnifeHome[0], kKnifeHome[1]));
    knife_probe->setPosition(at(kKnifeHome[0], kKnifeHome[1]));
    bun_sliced = true;
    hint(kToTopHalf);
}

void Phase2_Burger_View1::setTopAside() {
    top_aside->setOpacity(255);
    top_aside->setPosition(at(kTopAside[0], kTopAside[1]));
    top_half->setScale(0);
    top_set_aside = true;
    hint(kToPatty);
}

void Phase2_Burger_View1::landPatty() {
    patty->setOpacity(255);
    patty_on_plate->setOpacity(0);
    upper_plate->setOpacity(0);
    patty_on_burger = true;
    hint(kToOnion);
}

void Phase2_Burger_View1::landFilling(const Filling& f) {
    (this->*f.piece)->setPosition(at(kOnBurger[0], kOnBurger[1]));
    this->*f.done = true;
    hint(*f.next);
}

void Phase2_Burger_View1::finishBurger() {
    top_half->setLocalZOrder(100);
    top_half->setPosition(at(kTopOnBurger[0], kTopOnBurger[1]));
    top_half->setScale(widthRatio, heightRatio);
    top_aside->setOpacity(0);
    lower_plate->setOpacity(0);
    burger_finished = true;
    next_button->setOpacity(255);
    pointAtNext();
    panel->Show_Setting_Panel();
}

void Phase2_Burger_View1::dragFilling(const Filling& f, const kk::Touch& touch) {
    if (!(this->*f.dragged) || this->*f.done)
        return;
    auto& piece = this->*f.piece;
    piece->setPosition(touch.location);
    if (touches(piece, plate_probe))
        landFilling(f);
}

// Let go over where it goes (the burger on the serving plate, the lower side plate for the
// top half), an item lands there, and the knife let go over the bun has sliced it; anything else
// goes back, and the hand shows the way again at once.
void Phase2_Burger_View1::onTouchEnded(const kk::Touch& touch) {
    const bool overBurger = reach(serving_plate, touch);
    if (bun_dragged && !bun_on_plate) {
        if (overBurger)
            return landBun();
        whole_bun->setPosition(at(kBunHome[0], kBunHome[1]));
        bun_dragged = false;
        return hintAgain();
    }
    if (knife_dragged && !bun_sliced) {
        if (overBurger)
            return slice();
        knife->setPosition(at(kKnifeHome[0], kKnifeHome[1]));
        knife_probe->setPosition(at(kKnifeHome[0], kKnifeHome[1]));
        knife_dragged = false;
        return hintAgain();
    }
    if (top_half_dragged && !top_set_aside) {
        if (reach(lower_plate, touch))
            return setTopAside();
        top_half->setPosition(at(kTopHalfHome[0], kTopHalfHome[1]));
        top_half_dragged = false;
        return hintAgain();
    }
    if (patty_dragged && !patty_on_burger) {
        if (overBurger)
            return landPatty();
        patty_on_plate->setOpacity(255);
        patty_on_plate->setPosition(at(kPattyHome[0], kPattyHome[1]));
        patty_dragged = false;
        return hintAgain();
    }
    for (const Filling& f : kFillings) {
        if (this->*f.dragged && !(this->*f.done)) {
            if (overBurger)
                return landFilling(f);
            auto& piece = this->*f.piece;
            piece->setPosition(at(f.start[0], f.start[1]));
            piece->setScale(widthRatio * kPiece, heightRatio * kPiece);
            piece->setOpacity(0);
            this->*f.dragged = false;
            return hintAgain();
        }
    }
    if (top_dragged && !burger_finished) {
        if (overBurger)
            return finishBurger();
        top_aside->setPosition(at(kTopAside[0], kTopAside[1]));
        top_dragged = false;
        hintAgain();
    }
}

// ---- the hand ---------------------------------------------------------------------------

void Phase2_Burger_View1::park() {
    parkHand(*hand, kParked);
}

// The caller parks the hand first: a new hint never stops the one that runs.
// The hand, where its sweep starts, covers what it shows the way for: a child takes the
// thing from under it, or where its fingertip points.
bool Phase2_Burger_View1::startsUnderTheHand(const Hint& h, const kk::Touch& touch) const {
    return underTheHand(at(h.from[0], h.from[1]), touch.location);
}

void Phase2_Burger_View1::hint(const Hint& h) {
    const kk::Vec2 from = at(h.from[0], h.from[1]);
    hand->setPosition(from);
    hand->runAction(handSweep(from, at(h.to[0], h.to[1]), 0));
}

void Phase2_Burger_View1::pointAtNext() {
    hand->setPosition(at(kHandAtNext));
    hand->setRotation(0);
    hand->runAction(handPulseShown());
}

// The hint of the step the burger is on; every item waits at its own place between drags.
bool Phase2_Burger_View1::showStepHint() {
    const Hint* next = nullptr;
    if (!bun_on_plate)
        next = &kToBun;
    else if (!bun_sliced)
        next = &kToKnife;
    else if (!top_set_aside)
        next = &kToTopHalf;
    else if (!patty_on_burger)
        next = &kToPatty;
    else if (!onion_on_burger)
        next = &kToOnion;
    else if (!tomato_on_burger)
        next = &kToTomato;
    else if (!cabbage_on_burger)
        next = &kToCabbage;
    else if (!cheese_on_burger)
        next = &kToCheese;
    else if (!burger_finished)
        next = &kToTop;
    park();
    hand->setRotation(0);
    if (next)
        hint(*next);
    else
        pointAtNext();
    return true;
}
