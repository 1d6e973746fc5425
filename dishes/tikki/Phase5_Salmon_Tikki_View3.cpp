#include "dishes/tikki/Phase5_Salmon_Tikki_View3.h"

#include <cmath>
#include <string>

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "dishes/tikki/tikki_hints.h"

using View = Phase5_Salmon_Tikki_View3;

namespace {

constexpr float kPlate[2] = {609, 249};
constexpr float kPlateOverBowl[2] = {609, 410};
constexpr float kDropTarget[2] = {391, 440};
// The probe trails the finger by this many screen points to the left.
constexpr float kProbeOffset = 200;
constexpr float kHandStart[2] = {596, 349};
// Where the demonstration takes the hand: over the bowl.
constexpr float kHandOverBowl[2] = {361, 417};
const kk::Vec2& kAway = kOffScreen;

constexpr const char* kPieces[View::kKinds] = {
    "Phase5_Tool-3_onion_cuts_1.png", "Phase5_Tool-3_onion_cuts_2.png",
    "Phase5_Tool-3_onion_cuts_3.png", "Phase5_Tool-3_onion_cuts_4.png"};
// By kind, entries 1 to 5, in the plate's unscaled space: on the plate, then in the bowl.
constexpr float kOnPlate[View::kKinds][View::kEntries][2] = {
    {{133, 43}, {112, 78}, {191, 82}, {146, 104}, {173, 75}},
    {{120, 94}, {173, 94}, {150, 73}, {84, 81}, {135, 75}},
    {{122, 61}, {150, 55}, {95, 58}, {183, 64}, {107, 44}},
    {{152, 91}, {72, 64}, {98, 102}, {210, 64}, {170, 50}},
};
constexpr float kInBowl[View::kKinds][View::kEntries][2] = {
    {{-71, -40}, {13, -7}, {-29, 19}, {-90, 4}, {-40, -15}},
    {{-8, 6}, {-79, -19}, {-20, -30}, {-54, 15}, {-63, -3}},
    {{-27, 1}, {-64, -26}, {-47, -41}, {-62, -24}, {-2, -38}},
    {{-28, -47}, {-91, -33}, {-75, 17}, {-10, -14}, {19, -29}},
};
// Seconds each piece takes to slide: i + 0.1, 5 - i, i and i - 0.7 for entry i. The
// fifth piece of the second kind arrives at once.
constexpr float kSlideTime[View::kKinds][View::kEntries] = {
    {1.1f, 2.1f, 3.1f, 4.1f, 5.1f},
    {4, 3, 2, 1, 0},
    {1, 2, 3, 4, 5},
    {0.3f, 1.3f, 2.3f, 3.3f, 4.3f},
};

}  // namespace

bool Phase5_Salmon_Tikki_View3::init() {
    if (!initScreen())
        return false;
    plate_held = plate_emptied = false;
    Phase_Selection = 5;

    hub = embedTikkiHub(*this, {-10000, -1000});  // screen points
    if (!hub)
        return false;

    next_button = addNextButton();
    plate = addPicture("phse5_Tool-3_plate2.png", kPlate[0], kPlate[1]);
    probe = addMarker("CloseNormal.png", kPlate[0], kPlate[1]);
    bowl_back = addPicture("Phase5_Tool-3_back.png", 303, 293);
    bowl_mixture = addPicture("Phase5_Tool-3_mixing_2.png", 307, 318, 1.3f);
    for (int i = 1; i <= kEntries; ++i) {
        for (int k = 0; k < kKinds; ++k) {
            onion_piece_points[k][i] = {kOnPlate[k][i - 1][0], kOnPlate[k][i - 1][1]};
            auto piece = kk::Sprite::create(kPieces[k]);
            piece->setPosition(onion_piece_points[k][i]);
            plate->addChild(piece);
            onion_pieces[k][i] = piece;
        }
    }
    addPicture("phase3_bowl_shadow.png", 298, 224);
    bowl_rim = addPicture("Phase5_Tool-3_up_bowl.png", 303, 292);
    drop_target = addMarker("CloseNormal.png", kDropTarget[0], kDropTarget[1], 200);
    hand = addHand(kHandStart[0], kHandStart[1]);
    hand->setRotation(180);
    // The rotations keep the angle: they are the pauses of the 2.6-s round.
    sweepHand(*hand, at(kHandStart[0], kHandStart[1]), at(kHandOverBowl[0], kHandOverBowl[1]), 180,
              180);
    return true;
}

bool Phase5_Salmon_Tikki_View3::overTheBowl(const kk::Touch& touch) const {
    if (probe->boundingBox().intersectsRect(drop_target->boundingBox()))
        return true;
    // The probe trails the finger by 200 screen points, which is 200 design units only on
    // the kitchen's own size: where that puts it on the drop target there, it lands on any
    // screen.
    const kk::Rect target = drop_target->boundingBox();
    const kk::Vec2 off =
        touch.location - kk::Vec2{target.midX() + kProbeOffset * widthRatio, target.midY()};
    if (std::fabs(off.x) <= target.size.width && std::fabs(off.y) <= target.size.height)
        return true;
    // A child carries the plate to the bowl it sees: the finger, or the plate's middle,
    // anywhere over the bowl lands it.
    const kk::Rect p = plate->boundingBox();
    for (const kk::Vec2 at : {touch.location, kk::Vec2{p.midX(), p.midY()}})
        for (const auto& part : {bowl_back, bowl_mixture, bowl_rim})
            if (near(part, at))
                return true;
    return false;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase5_Salmon_Tikki_View3::onTouchBegan(const kk::Touch& touch) {
    if (reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        parkHand(*hand, at(-1000, -1000));
        changeScene(makeScreen("Phase5_Salmon_Tikki_View4"));
    } else if (reach(plate, touch) && !plate_emptied) {
        // Once emptied it stays in the bowl: it no longer answers, so the hand stays on
        // what comes next.
        tap_sound();
        parkHand(*hand, at(kDropTarget[0], kDropTarget[1]));
        // Shown: the demonstration may have been stopped while it hid the hand.
        hand->runAction(handPulseShown());
        plate->setLocalZOrder(100);
        probe->setLocalZOrder(100);
        // Held by its right edge: it lies where it was until the finger moves, then its
        // edge follows the finger.
        const kk::Rect box = plate->boundingBox();
        plate->setAnchorPoint({1, 0.5f});
        plate->setPosition(box.maxX(), box.midY());
        plate_held = true;
    }
    return true;
}

void Phase5_Salmon_Tikki_View3::onTouchMoved(const kk::Touch& touch) {
    if (plate_held && !plate_emptied) {
        plate->setPosition(touch.location);
        probe->setPosition(touch.location - kk::Vec2{kProbeOffset, 0});
        if (overTheBowl(touch)) {
            parkHand(*hand, at(-1000, -1000));
            plate->setPosition(at(kPlateOverBowl[0], kPlateOverBowl[1]));
            plate->setPicture("phse5_Tool-3_plate.png");
            phase5_Onion_action();
            plate_emptied = true;
        }
    }
    logTouchMove(touch);
}

void Phase5_Salmon_Tikki_View3::onTouchEnded(const kk::Touch&) {
    // Let go away from the bowl, it stays where it is: the hand shows the way from there.
    if (plate_held && !plate_emptied)
        hintAgain();
}

bool Phase5_Salmon_Tikki_View3::showStepHint() {
    if (isShown(next_button)) {
        tikki::pulseHand(*hand, at(kHandAtNext), 0);
        return true;
    }
    if (plate_emptied)
        return false;  // the pieces are sliding into the bowl
    // The demonstration, from wherever the plate lies now.
    const kk::Rect box = plate->boundingBox();
    const kk::Vec2 from =
        kk::Vec2{box.midX(), box.midY()} + at(kHandStart[0] - kPlate[0], kHandStart[1] - kPlate[1]);
    parkHand(*hand, at(-1000, -1000));
    hand->setRotation(180);
    hand->setPosition(from);
    sweepHand(*hand, from, at(kHandOverBowl[0], kHandOverBowl[1]), 180, 180);
    return true;
}

// ---- callbacks --------------------------------------------------------------------------

void Phase5_Salmon_Tikki_View3::phase5_Onion_action() {
    for (int i = 1; i <= kEntries; ++i) {
        for (int k = 0; k < kKinds; ++k) {
            onion_piece_points[k][i] = {kInBowl[k][i - 1][0], kInBowl[k][i - 1][1]};
            onion_pieces[k][i]->runAction(
                kk::moveTo(kSlideTime[k][i - 1], onion_piece_points[k][i]));
        }
    }
    scheduleOnce(&View::phse5_Onion_Action1, 5.0f);
}

void Phase5_Salmon_Tikki_View3::phse5_Onion_Action1(float) {
    plate->setOpacity(0);
    next_button->setOpacity(255);
    hand->setPosition(at(kHandAtNext));
    hand->setRotation(0);
    hand->runAction(handPulseShown());
}
