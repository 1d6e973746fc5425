#include "dishes/tikki/Phase5_Salmon_Tikki_View1.h"

#include <cmath>
#include <string>

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "dishes/tikki/tikki_hints.h"
#include "dishes/tikki/tikki_state.h"
#include "engine/log.h"

kk::WeakRef<Phase5_Salmon_Tikki_View> tiki;

using View = Phase5_Salmon_Tikki_View1;
using cutting::AfterCut;
using cutting::kStays;
using cutting::to;

namespace {

constexpr float kKnifeRest[2] = {110, 251};
constexpr float kHandAtKnife[2] = {181, 282};
constexpr float kSecondPassMark[2] = {570, 277};
const kk::Vec2& kAway = kOffScreen;

// The board pictures a row may change, and the pieces it may place.
enum Board { kOnion, kSlicedOnion };
constexpr int slice(int n) {
    return n - 1;
}  // slices 1 to 5
constexpr int piece(int kind, int copy) {  // kinds and copies 1 to 4
    return View::kSlices + (copy - 1) * View::kPieceKinds + (kind - 1);
}
constexpr float kPieceY[View::kPieceKinds] = {350, 286, 239, 174};
constexpr cutting::Placement row(int copy, float x, int kind) {
    return {piece(kind, copy), x, kPieceY[kind - 1]};
}

// Cuts 1 to 5 slice the whole onion; cuts 6 to 8 go across the sliced onion. The fifth
// ends the first pass and the eighth the step.
constexpr cutting::CutRow kCuts[] = {
    {595, 240, kOnion, "phse2_2.png", {{slice(1), 703, 269}}, to(561, 266), to(561, 276)},
    {579, 240, kOnion, "phase2_3.png", {{slice(2), 650, 269}}, to(519, 266), to(519, 276)},
    {528, 240, kOnion, "phase2_4.png", {{slice(3), 600, 269}}, to(483, 266), to(483, 276)},
    {508, 240, kOnion, "phase2_5.png", {{slice(4), 550, 269}}, to(438, 266), to(438, 276)},
    {449, 240, kOnion, "phase2_6.png", {{slice(5), 510, 269}}, kStays, kStays, AfterCut::PassOver},
    {567,
     220,
     kSlicedOnion,
     "Phase5_Tool-1_onion_cuts_3.png",
     {row(1, 693, 1), row(1, 693, 2), row(1, 693, 3), row(1, 693, 4)},
     to(549, 266),
     to(549, 276)},
    {549,
     220,
     kSlicedOnion,
     "Phase5_Tool-1_onion_cuts_1.png",
     {row(2, 630, 1), row(2, 630, 2), row(2, 630, 3), row(2, 630, 4)},
     to(542, 266),
     to(542, 276)},
    {542,
     220,
     cutting::kNone,
     nullptr,
     {row(3, 590, 1), row(3, 590, 2), row(3, 590, 3), row(3, 590, 4)},
     kStays,
     kStays,
     AfterCut::PassOver},
};
constexpr cutting::CutTable kTable = cutting::table(kCuts);
constexpr int kFirstPassCuts = 5;

constexpr const char* kSmallPieces[View::kPieceKinds] = {
    "Phase5_Tool-1_onion_small_cuts_1.png", "Phase5_Tool-1_onion_small_cuts_2.png",
    "Phase5_Tool-1_onion_small_cuts_3.png", "Phase5_Tool-1_onion_small_cuts_4.png"};

}  // namespace

bool Phase5_Salmon_Tikki_View1::init() {
    if (!initScreen())
        return false;
    knife.freeKnife();
    onion_done = false;
    cut_count = 0;
    Phase_Selection = 5;

    hub = embedTikkiHub(*this, {-10000, -1000}, false);  // screen points
    if (!hub)
        return false;
    tiki = hub;

    board = addPicture("Phase5_Tool-1_board.png", 541, 261);
    auto rest = addPicture("Phase5_Tool-1_knife.png", kKnifeRest[0], kKnifeRest[1]);
    auto inHand =
        addMarker("Phase5_Tool-1_panel1-_0001_pasta_Knif-copy.png", kKnifeRest[0], kKnifeRest[1]);
    onion = addPicture("phase2_1.png", 518, 265);
    for (int s = 0; s < kSlices; ++s)
        pieces.push_back(addPicture("Phase2_onion_slice.png", -100, -100));
    sliced_onion = addMarker("Phase5_Tool-1_onion_cuts_2.png", 528, 260);
    for (int copy = 1; copy <= kPieceCopies; ++copy)
        for (int kind = 1; kind <= kPieceKinds; ++kind)
            pieces.push_back(addPicture(kSmallPieces[kind - 1], -1000, -1000));
    auto guide = addMarker("Phase5_Tool-1_line.png", 595, 266);
    auto mark = addPicture("Phase5_Tool-1_line.png", 598, 276, 0.2f);
    next_button = addNextButton();
    // The kitchen's hand lies under the board: over the board, this one shows the way.
    board_hand = addHand(-1000, -1000, 200);
    board_hand->setPosition(kAway);
    knife.setUp(rest, inHand, mark, guide, mark, widthRatio, heightRatio);

    hand().setPosition(at(kHandAtKnife[0], kHandAtKnife[1]));
    hand().setRotation(-90);
    return true;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase5_Salmon_Tikki_View1::onTouchBegan(const kk::Touch& touch) {
    parkHand(*board_hand, kAway);
    if (reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        tikki_panel_selection = 2;
        hand().setPosition(at(-1000, -1000));
        changeScene(Phase5_Salmon_Tikki_View::createScene());
    } else if (reach(knife.rest, touch) && !onion_done) {
        // The resting knife keeps its box while hidden: touching its place again changes
        // nothing.
        tap_sound();
        hand().setPosition(at(-1000, -1000));
        knife.pickUp();
        knife.guide->setOpacity(255);
    } else if (knife.knife_on_line && !knife.cut_running && reach(knife.knife, touch)) {
        // A tap a little beside the knife, on the mark it touches, cuts too.
        ++cut_count;
        kk::log("ONION +++++%d", cut_count);
        knife.startCut(kTable.row(cut_count));
        scheduleOnce(&View::tikki_onion_action, 1.0f);
    }
    return true;
}

void Phase5_Salmon_Tikki_View1::onTouchMoved(const kk::Touch& touch) {
    // On the mark, the way there is shown no more.
    if (knife.follow(touch))
        parkHand(*board_hand, kAway);
    logTouchMove(touch);
}

// Let go away from the board (under the settings button, say), the knife would lie where
// no child can take it: it glides back to rest, and its hand shows once it is there.
void Phase5_Salmon_Tikki_View1::onTouchEnded(const kk::Touch&) {
    if (!knife.knife_held || knife.knife_on_line || knife.cut_running || onion_done)
        return;
    // Taken up and not moved, it lies at rest still; over the board it waits for the next drag.
    const kk::Vec2 off = knife.knife->position() - knife.rest->position();
    if (std::fabs(off.x) + std::fabs(off.y) < 1 ||
        knife.knife->boundingBox().intersectsRect(board->boundingBox()))
        return;
    knife.dropToRest();
    scheduleOnce([this](float) { hintAgain(); }, 0.35f, "knife home");
}

// ---- callbacks --------------------------------------------------------------------------

void Phase5_Salmon_Tikki_View1::tikki_onion_action(float) {
    const cutting::CutRow* row = kTable.row(cut_count);
    if (!row)
        return;
    knife.showCut(*row, {onion.get(), sliced_onion.get()}, pieces);
    if (cut_count >= 2 && cut_count <= 4)
        kk::log("+++++++++++++++++++++++");
    if (cut_count == kFirstPassCuts)
        tikki_onion_action1();
    if (cut_count == kTable.count)
        finishOnion();
}

void Phase5_Salmon_Tikki_View1::tikki_onion_action1() {
    onion->setPosition(kAway);
    knife.endPass();
    scheduleOnce(&View::tikki_onion_action2, 1.0f);
}

void Phase5_Salmon_Tikki_View1::tikki_onion_action2(float) {
    for (int s = 0; s < kSlices; ++s) pieces[s]->setPosition(kAway);
    knife.guide->setPosition(at(kSecondPassMark[0], kSecondPassMark[1]));
    knife.mark->setPosition(at(kSecondPassMark[0], kSecondPassMark[1]));
    sliced_onion->setOpacity(255);
    // A knife picked up in the second before is put down again: it must be picked up anew.
    knife.freeKnife();
    // The second pass starts with the knife at rest: the hand shows it again.
    hintAgain();
}

// ---- the hand ---------------------------------------------------------------------------

bool Phase5_Salmon_Tikki_View1::showStepHint() {
    parkHand(*board_hand, kAway);
    if (onion_done) {
        tikki::pulseHand(hand(), at(kHandAtNextHigh), 0);
        return true;
    }
    if (knife.cut_running || knife.knife->hasActions())
        return false;
    if (!knife.knife_held) {
        tikki::pulseHand(hand(), at(kHandAtKnife[0], kHandAtKnife[1]), -90);
    } else if (!knife.knife_on_line) {
        // From the knife to the mark: the knife follows the finger until it touches it.
        const kk::Vec2 from = knife.knife->position(), to = knife.mark->position();
        parkHand(hand(), kAway);
        kk::Sprite& h = *board_hand;
        tikki::sweepHandTo(h, handMiddleFor(h, from, 0), handMiddleFor(h, to, 0), 0);
    } else {
        // On the mark: a tap on the knife cuts.
        parkHand(hand(), kAway);
        kk::Sprite& h = *board_hand;
        h.setScale(1);  // as the pulse has it
        tikki::pulseHand(h, handMiddleFor(h, knife.knife->position(), 0), 0);
    }
    return true;
}

void Phase5_Salmon_Tikki_View1::finishOnion() {
    // The knife stays on the line with a cut showing, so no ninth cut is possible.
    sliced_onion->setPosition(kAway);
    knife.endPass();
    onion_done = true;
    next_button->setOpacity(255);
    hand().setPosition(at(kHandAtNextHigh));
    hand().setRotation(0);
}
