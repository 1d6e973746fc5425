#include "dishes/burger/Phase2_Burger_View.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st1;

using View = Phase2_Burger_View;
using cutting::AfterCut;
using cutting::CutRow;
using cutting::kStays;
using cutting::to;

struct Phase2_Burger_View::Sweep {
    float from[2], to[2], fromAngle, toAngle;
};

namespace {

// The pictures in the order they are added; null members are never used again.
struct Placed {
    kk::Ref<kk::Sprite> View::*member;
    const char* picture;
    float x, y;
    bool hidden;
};
constexpr Placed kLayout[] = {
    {nullptr, "kitchen_main_bg.png", 512, 384, false},
    {&View::next_button, "next.png", 972, 606, true},
    {nullptr, "burger_panel.png", 504, 707, false},
    {&View::onion_bowl_back, "dwn_bowl.png", 432, 709, false},
    {&View::onion_1, "Phse2_full_onion_1.png", 454, 710, false},
    {&View::onion_2, "Phse2_full_onion_2.png", 414, 710, false},
    {&View::onion_bowl_front, "phase2_up_bowl.png", 432, 709, false},
    {&View::tomato_bowl_back, "dwn_bowl.png", 576, 709, false},
    {&View::tomato_1, "Phse2_full_tomato_1.png", 553, 710, false},
    {&View::tomato_2, "Phse2_full_tomato_2.png", 595, 712, false},
    {&View::tomato_bowl_front, "phase2_up_bowl.png", 576, 709, false},
    {&View::board, "board.png", 541, 261, false},
    {&View::knife_at_rest, "burger_khife.png", 110, 251, false},
    {&View::knife_in_hand, "Phase5_Tool-1_panel1-_0001_pasta_Knif-copy.png", 110, 251, true},
    {&View::board_probe, "home.png", 550, 260, true},
    {&View::onion_on_board, "phase2_1.png", 518, 265, true},
    {&View::tomato_on_board, "phase2_tomato_1.png", 518, 265, true},
    {&View::guide_line, "Phase5_Tool-1_line.png", 600, 271, true},
};
constexpr int kSlices = 5;
constexpr float kSlicesAt[2] = {-100, -100};
constexpr float kHandAt[2] = {440, 650};

// Where each vegetable is taken from and where the guide line waits for its first cut.
constexpr float kOnionHome[2] = {454, 710};
constexpr float kTomatoHome[2] = {553, 710};
constexpr float kOnionFirstLine = 594;
constexpr float kTomatoFirstLine = 571;
constexpr float kFirstLineY = 269;

// Each cut chops where the guide line is, and a second later takes a slice off.
constexpr CutRow kOnionCutRows[] = {
    {594, 240, 0, "phse2_2.png", {{0, 703, 269}}, to(560, 271), kStays, AfterCut::NextCut},
    {560, 240, 0, "phase2_3.png", {{1, 650, 269}}, to(516, 271), kStays, AfterCut::NextCut},
    {516, 240, 0, "phase2_4.png", {{2, 600, 269}}, to(476, 271), kStays, AfterCut::NextCut},
    {476, 240, 0, "phase2_5.png", {{3, 550, 269}}, to(432, 271), kStays, AfterCut::NextCut},
    {432, 240, 0, "phase2_6.png", {{4, 510, 269}}, kStays, kStays, AfterCut::PassOver},
};
constexpr CutRow kTomatoCutRows[] = {
    {571, 240, 0, "phase2_tomato_2.png", {{0, 703, 269}}, to(563, 269), kStays, AfterCut::NextCut},
    {563, 240, 0, "phase2_tomato_3.png", {{1, 650, 269}}, to(528, 269), kStays, AfterCut::NextCut},
    {528, 240, 0, "phase2_tomato_4.png", {{2, 600, 269}}, to(491, 269), kStays, AfterCut::NextCut},
    {491, 240, 0, "phase2_tomato_5.png", {{3, 550, 269}}, to(464, 269), kStays, AfterCut::NextCut},
    {464, 240, 0, "phase2_tomato_6.png", {{4, 510, 269}}, kStays, kStays, AfterCut::PassOver},
};
constexpr cutting::CutTable kOnionCuts = cutting::table(kOnionCutRows);
constexpr cutting::CutTable kTomatoCuts = cutting::table(kTomatoCutRows);

// The hand's hints: a sweep from A to B with the angles at A and at B.
constexpr View::Sweep kTakeOnion{{440, 650}, {486, 441}, 0, 180};
constexpr View::Sweep kTakeKnife{{126, 272}, {594, 269}, -90, 90};
constexpr View::Sweep kTakeTomato{{578, 650}, {486, 441}, 0, 180};
// Where the pointing hand's fingertip is, above the middle of the picture (design units).
constexpr float kFingertip = 50;
constexpr float kKnifeGlide = 0.3f;  // lifted short of the line, the knife glides home
// The tap on the knife is shown from below, on the lower half of its blade.
constexpr float kOnTheBlade = 40;
// The hand is drawn over the knife in hand.
constexpr int kHandOverKnife = 101;

const kk::Vec2& kParked = kFarOffScreen;
const kk::Vec2& kOffBoard = kOffScreen;
constexpr float kLost[2] = {-10000, -1000};
constexpr float kCleared[2] = {-1000, -1000};

}  // namespace

bool Phase2_Burger_View::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 2;

    for (const Placed& p : kLayout) {
        auto sprite = p.hidden ? addMarker(p.picture, p.x, p.y) : addPicture(p.picture, p.x, p.y);
        if (p.member)
            this->*p.member = sprite;
    }
    for (int k = 0; k < kSlices; ++k) {
        onion_slices.push_back(addPicture("Phase2_onion_slice.png", kSlicesAt[0], kSlicesAt[1]));
        tomato_slices.push_back(addPicture("slice.png", kSlicesAt[0], kSlicesAt[1]));
    }
    hand = addHand(kHandAt[0], kHandAt[1]);
    knife.setUp(knife_at_rest, knife_in_hand, guide_line, guide_line, nullptr, widthRatio,
                heightRatio);

    sweep(kTakeOnion);

    panel = Setting_Panel::addGathered(*this);
    st1 = panel;
    return true;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase2_Burger_View::onTouchBegan(const kk::Touch& touch) {
    m_knifeFollowed = false;
    // Every test runs; each that passes does its work. A bowl answers on its first
    // vegetable's box, and beside it or over the bowl as drawn where the other bowl is not
    // drawn.
    if (reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        parkHand(*hand, kParked);
        panel->Hide_Setting_Panel();
        if (auto next = makeScreen("Phase2_Burger_View1"))
            changeScene(next);
    }
    const bool onion =
        hit(onion_1, touch) ||
        ((reach(onion_1, touch) || reach(onion_bowl_back, touch)) && !onTomatoBowl(touch));
    const bool tomato =
        hit(tomato_1, touch) ||
        ((reach(tomato_2, touch) || reach(tomato_bowl_back, touch)) && !onOnionBowl(touch));
    if (onion && !onion_taken) {
        tap_sound();
        parkHand(*hand, kParked);
        nudgeBowl({onion_bowl_back.get(), onion_1.get(), onion_2.get(), onion_bowl_front.get()});
        carried_onion = addPicture("Phse2_full_onion_2.png", kOnionHome[0], kOnionHome[1]);
        onion_carried = true;
    }
    if (tomato && !tomato_taken && onion_finished) {
        tap_sound();
        parkHand(*hand, kParked);
        nudgeBowl(
            {tomato_bowl_back.get(), tomato_1.get(), tomato_2.get(), tomato_bowl_front.get()});
        carried_tomato = addPicture("Phse2_full_tomato_1.png", kTomatoHome[0], kTomatoHome[1]);
        tomato_carried = true;
    }
    if (reach(knife_at_rest, touch) && (onion_taken || tomato_taken)) {
        tap_sound();
        parkHand(*hand, kParked);
        knife.pickUp();
        if (onion_cutting || tomato_cutting)
            guide_line->setOpacity(255);
    }
    if (knife.knife_on_line && !knife.cut_running && onKnife(touch))
        cut();
    return true;
}

// Each cut counts once, chops where the guide line is and shows its result a second later.
void Phase2_Burger_View::cut() {
    parkHand(*hand, kParked);
    if (onion_cutting) {
        ++onion_cut_count;
        knife.startCut(kOnionCuts.row(onion_cut_count));
        scheduleOnce(&View::onion_action, 1.0f);
    }
    if (tomato_cutting) {
        ++tomato_cut_count;
        knife.startCut(kTomatoCuts.row(tomato_cut_count));
        scheduleOnce(&View::tomato_action, 1.0f);
    }
}

bool Phase2_Burger_View::onOnionBowl(const kk::Touch& touch) const {
    return hit(onion_bowl_back, touch) || hit(onion_bowl_front, touch) || hit(onion_1, touch);
}

bool Phase2_Burger_View::onTomatoBowl(const kk::Touch& touch) const {
    return hit(tomato_bowl_back, touch) || hit(tomato_bowl_front, touch) || hit(tomato_2, touch);
}

bool Phase2_Burger_View::onKnife(const kk::Touch& touch) const {
    return reach(knife_in_hand, touch) || reach(guide_line, touch);
}

// The carried vegetable's box (it reaches well below the picture, as on the way down) over
// the board.
bool Phase2_Burger_View::overBoard(const kk::Ref<kk::Sprite>& carried) const {
    return carried->boundingBox().intersectsRect(board->boundingBox());
}

bool Phase2_Burger_View::knifeByLine() const {
    const kk::Rect line = guide_line->boundingBox();
    const float mx = kFingerMargin * widthRatio, my = kFingerMargin * heightRatio;
    return knife_in_hand->boundingBox().intersectsRect(kk::Rect(
        line.minX() - mx, line.minY() - my, line.size.width + 2 * mx, line.size.height + 2 * my));
}

void Phase2_Burger_View::onTouchMoved(const kk::Touch& touch) {
    if (knife.knife_held && !knife.knife_on_line)
        m_knifeFollowed = true;
    knife.follow(touch);
    if (onion_carried) {
        carried_onion->setPosition(touch.location);
        if (carried_onion->boundingBox().intersectsRect(board_probe->boundingBox()))
            landOnion();
    } else if (tomato_carried) {
        carried_tomato->setPosition(touch.location);
        if (carried_tomato->boundingBox().intersectsRect(board_probe->boundingBox()))
            landTomato();
    }
    logTouchMove(touch);
}

// A vegetable let go over the board lands there; the knife brought by the guide line or over
// the vegetable stays on the line. A knife lifted without having followed the finger (a
// plain tap on it after a cut) goes back to rest. Whatever goes back brings its hand back
// once it is home.
void Phase2_Burger_View::onTouchEnded(const kk::Touch& touch) {
    if (onion_carried && !onion_taken) {
        if (overBoard(carried_onion)) {
            landOnion();
            return;
        }
        carried_onion->setPosition(at(kLost[0], kLost[1]));
        onion_carried = false;
        hintAgain();
    } else if (tomato_carried && !tomato_taken) {
        if (overBoard(carried_tomato)) {
            landTomato();
            return;
        }
        carried_tomato->setPosition(at(kLost[0], kLost[1]));
        tomato_carried = false;
        hintAgain();
    } else if (knife.knife_held && !knife.knife_on_line) {
        if (m_knifeFollowed &&
            (knifeByLine() || reach(onion_cutting ? onion_on_board : tomato_on_board, touch))) {
            kk::log("++++++++++++++");
            knife.knife_on_line = true;
            hintAgain();
            return;
        }
        knife.dropToRest();
        scheduleOnce(
            [this](float) {
                if (!knife.knife_held)
                    hintAgain();
            },
            kKnifeGlide, "knife home");
    } else if (knife.knife_held && knife.knife_on_line && !knife.cut_running && m_knifeFollowed) {
        // Brought to the line: now the tap.
        hintAgain();
    }
}

void Phase2_Burger_View::landOnion() {
    onion_taken = true;
    onion_cutting = true;
    onion_carried = false;
    landOnBoard(carried_onion, onion_on_board, kOnionFirstLine, kOnionHome[0], kOnionHome[1]);
}

void Phase2_Burger_View::landTomato() {
    tomato_taken = true;
    tomato_cutting = true;
    tomato_carried = false;
    landOnBoard(carried_tomato, tomato_on_board, kTomatoFirstLine, kTomatoHome[0], kTomatoHome[1]);
}

void Phase2_Burger_View::landOnBoard(const kk::Ref<kk::Sprite>& carried,
                                     const kk::Ref<kk::Sprite>& onBoard, float guideX, float homeX,
                                     float homeY) {
    carried->setOpacity(0);
    carried->setPosition(at(homeX, homeY));
    guide_line->setPosition(at(guideX, kFirstLineY));
    guide_line->setOpacity(0);
    onBoard->setOpacity(255);
    knife.freeKnife();
    hand->setRotation(-90);
    sweep(kTakeKnife);
}

void Phase2_Burger_View::nudgeBowl(std::initializer_list<kk::Sprite*> parts) {
    for (kk::Sprite* part : parts) part->runAction(pressSequence(widthRatio, heightRatio));
}

// The caller parks the hand first: a new hint never stops the one that runs.
void Phase2_Burger_View::sweep(const Sweep& hint) {
    sweepHand(*hand, at(hint.from[0], hint.from[1]), at(hint.to[0], hint.to[1]), hint.fromAngle,
              hint.toAngle);
}

void Phase2_Burger_View::pulseAt(kk::Vec2 target) {
    parkHand(*hand, kParked);
    hand->setLocalZOrder(kHandOverKnife);
    hand->setPosition({target.x, target.y - kFingertip * heightRatio});
    hand->setRotation(0);
    hand->runAction(handPulseShown());
}

// The step the board is on, from where the pieces are now. The knife's tap has no hint of
// its own: the hand pulses under the knife. After a cut the knife, still held, lies where
// it chopped: the way from there to the line's new place (the knife jumps to the finger
// on the first move).
bool Phase2_Burger_View::showStepHint() {
    if (isShown(next_button)) {
        pulseAt(at(kHandAtNext.x, kHandAtNext.y + kFingertip));
        return true;
    }
    if (onion_carried || tomato_carried)
        return false;
    if (onion_cutting || tomato_cutting) {
        if (knife.cut_running)
            return false;  // the chop, or the end of the vegetable
        if (knife.knife_on_line) {
            const kk::Vec2 k = knife_in_hand->position();
            pulseAt({k.x, k.y - kOnTheBlade * heightRatio});
            return true;
        }
        // The first cut's way as on landing; later ones to where the line waits now.
        Sweep toLine = kTakeKnife;
        if ((onion_cutting ? onion_cut_count : tomato_cut_count) > 0) {
            toLine.to[0] = guide_line->position().x / widthRatio;
            toLine.to[1] = guide_line->position().y / heightRatio;
        }
        if (knife.knife_held) {
            toLine.from[0] = knife_in_hand->position().x / widthRatio;
            toLine.from[1] = knife_in_hand->position().y / heightRatio;
        }
        parkHand(*hand, kParked);
        hand->setRotation(toLine.fromAngle);
        sweep(toLine);
        return true;
    }
    if (!onion_taken || (onion_finished && !tomato_taken)) {
        const Sweep& take = onion_taken ? kTakeTomato : kTakeOnion;
        parkHand(*hand, kParked);
        hand->setRotation(take.fromAngle);
        sweep(take);
        return true;
    }
    return false;
}

// ---- callbacks --------------------------------------------------------------------------

void Phase2_Burger_View::onion_action(float) {
    const CutRow* row = kOnionCuts.row(onion_cut_count);
    if (!row)
        return;
    knife.showCut(*row, {onion_on_board.get()}, onion_slices);
    if (row->then == AfterCut::PassOver)
        onion_action1();
    else
        hintAgain();
}

void Phase2_Burger_View::tomato_action(float) {
    const CutRow* row = kTomatoCuts.row(tomato_cut_count);
    if (!row)
        return;
    knife.showCut(*row, {tomato_on_board.get()}, tomato_slices);
    if (row->then == AfterCut::PassOver)
        tomato_action1();
    else
        hintAgain();
}

void Phase2_Burger_View::onion_action1() {
    onion_on_board->setPosition(kOffBoard);
    knife.endPass();
    scheduleOnce(&View::onion_action2, 1.0f);
}

void Phase2_Burger_View::tomato_action1() {
    tomato_on_board->setPosition(kOffBoard);
    knife.endPass();
    scheduleOnce(&View::tomato_action2, 1.0f);
}

void Phase2_Burger_View::onion_action2(float) {
    for (auto& slice : onion_slices) slice->setPosition(at(kCleared[0], kCleared[1]));
    guide_line->setPosition(at(kCleared[0], kCleared[1]));
    onion_finished = true;
    onion_cutting = false;
    sweep(kTakeTomato);
}

void Phase2_Burger_View::tomato_action2(float) {
    for (auto& slice : tomato_slices) slice->setPosition(at(kCleared[0], kCleared[1]));
    guide_line->setPosition(at(kCleared[0], kCleared[1]));
    next_button->setOpacity(255);
    panel->Show_Setting_Panel();
    pulseAt(at(kHandAtNext.x, kHandAtNext.y + kFingertip));
    tomato_cutting = false;
}
