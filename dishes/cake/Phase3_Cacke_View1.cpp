/*
 * Runs the cake's batter scene: five ingredients and three eggs go into a bowl in a fixed order,
 * then next leads to Phase3_Cacke_View2. The order lives in the constant tables, whose rows are
 * linked by flags: one step's finish names the flag the next step waits for. The shared batter
 * code works from these tables through member pointers, and the short callbacks at the end hand it
 * the matching row. init builds the embedded kitchen first, because the hand that shows the way
 * belongs to it, and then the pictures, many at places that repeat numbers in the tables.
 */
#include "dishes/cake/Phase3_Cacke_View1.h"

#include "app/embedded_layer.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

// Both are weak and are set again by each init, so they name the batter scene built last without
// keeping it alive.
kk::WeakRef<Phase3_Cacke_View> cak;
kk::WeakRef<Setting_Panel> st8;

using View = Phase3_Cacke_View1;
using Ingredient = PourIngredient<View>;

namespace {

// The flour and the sugar share this sound; the cocoa goes with the milk and the vanilla on the
// liquid one.
constexpr const char* kFlourSound = "Flour pouring and sugar pouring.mp3";
constexpr const char* kLiquidSound = "Milk and choclate pour.mp3";

// clang-format off
constexpr Ingredient kFlour{
    {&View::flour_packet, &View::flour_marker, &View::flour_pouring, &View::flour_stream,
     &View::flour_picked, &View::flour_poured},
    {kFlourSound, {"flow_2.png", "flow_1.png", "flow_2.png", "flow_1.png", "flow_2.png",
                   "flow_1.png"}, 6, 0.5f, PourEasing::None},
    {650, 435}, &View::flour_poured, false,
    {false, {0, 0}, 0, 0},
    {&View::flour_in_bowl_1, &View::flour_in_bowl_2, &View::flour_action2},
    // The hand stays hidden through the eggs.
    {&View::flour_action, 3.0f, &View::eggs_ready, false, {0, 0}, false, 0, {650, 435}},
    {}, false};
// The sugar waits for suger_ready, the flag kBatter names for after the eggs, and names milk_ready
// for the milk. The chain goes on through coco_ready to vanila_ready, so moving an ingredient
// means relinking the rows on both sides of it.
constexpr Ingredient kSugar{
    {&View::suger_packet, &View::suger_marker, &View::suger_pouring, &View::suger_stream,
     &View::suger_picked, &View::suger_poured},
    {kFlourSound, {"suger_flow_2.png", "suger_flow_1.png", "suger_flow_2.png",
                   "suger_flow_1.png"}, 4, 0.5f, PourEasing::None},
    {725, 373}, &View::suger_ready, true,
    {true, {565, 450}, 400, 0},
    {nullptr, &View::suger_in_bowl, &View::suger_action1},
    {&View::suger_action, 2.0f, &View::milk_ready, true, {831, 514}, false, 0, {725, 373}},
    {{&View::suger_packet, 100}, {}}, false};
// The bottle's place (827, 362) stands twice in this row and twice more in init, for the bottle
// and its marker; change them together. The hand's next place, (897, 430), lies straight above the
// cocoa jar at (897, 304).
constexpr Ingredient kMilk{
    {&View::milk_bottle, &View::milk_marker, &View::milk_pouring, &View::milk_stream,
     &View::milk_picked, &View::milk_poured},
    {kLiquidSound, {"phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png",
                    "phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png"},
     6, 0.2f, PourEasing::BounceIn},
    {827, 362}, &View::milk_ready, true,
    {true, {457, 516}, 300, 300},
    {nullptr, &View::milk_in_bowl, &View::milk_action1},
    {&View::milk_action, 2.0f, &View::coco_ready, true, {897, 430}, false, 0, {827, 362}},
    {}, false};
// The three null pointers mean that the cocoa has no picture of its own in the bowl and no
// callback to show one; the vanilla's row does the same.
constexpr Ingredient kCocoa{
    {&View::coco_jar, &View::coco_marker, &View::coco_pouring, &View::coco_stream,
     &View::coco_picked, &View::coco_poured},
    {kLiquidSound, {"phase3_coco_2.png", "phase3_coco_1.png", "phase3_coco_2.png",
                    "phase3_coco_1.png", "phase3_coco_2.png", "phase3_coco_1.png"},
     6, 0.2f, PourEasing::SineIn},
    {897, 304}, &View::coco_ready, true,
    {true, {536, 487}, 300, 300},
    {nullptr, nullptr, nullptr},
    // Its marker goes back to its own place by the pour spot, not to the jar.
    {&View::coco_action, 3.0f, &View::vanila_ready, true, {980, 325}, false, 0, {540, 500}},
    {}, false};
// Last in the order, so it names no ready flag, and the hand's next place is at the next button
// instead of another ingredient.
constexpr Ingredient kVanilla{
    {&View::vanila_bottle, &View::vanila_marker, &View::vanila_pouring, &View::vanila_stream,
     &View::vanila_picked, &View::vanila_poured},
    {kLiquidSound, {"phase3_vanila_flow_2.png", "phase3_vanila_flow_3.png",
                    "phase3_vanila_flow_1.png", "phase3_vanila_flow_2.png",
                    "phase3_vanila_flow_3.png", "phase3_vanila_flow_1.png"},
     6, 0.3f, PourEasing::SineIn},
    {983, 223}, &View::vanila_ready, true,
    {true, {536, 487}, 300, 300},
    {nullptr, nullptr, nullptr},
    {&View::vanila_action, 3.0f, nullptr, true, kHandAtNextHigh, true, 0, {983, 223}},
    {}, false};
// clang-format on

// The flour, then the eggs, then the sugar, the milk, the cocoa and the vanilla.
constexpr BatterTable<View> kBatter{{&kFlour, &kSugar, &kMilk, &kCocoa, &kVanilla},
                                    5,
                                    1,
                                    &View::eggs_ready,
                                    &View::suger_ready,
                                    &View::phase3_eggs_action1,
                                    {424, 290, 180, 75},  // the bowl as drawn, rim and front
                                    {646, 548},
                                    {-10000, -1000},
                                    PourLeaves::Hidden,
                                    // It stays where the finger left it and follows the next drag.
                                    /*markerHomeOnRelease*/ false};

// Eggs 1 to 3 (slot 0 unused): homes, z-orders and where each egg's content ends in the
// bowl; the egg spot and the opening shell; after the eggs the hand points at the sugar.
const EggLayout kEggs = [] {
    EggLayout eggs{};
    eggs.home[1] = {184, 403};
    eggs.home[2] = {130, 343};
    eggs.home[3] = {91, 393};
    eggs.z[1] = 10;
    eggs.z[2] = 10;
    // The third egg lies lower than the other two, which are drawn over it where they overlap.
    eggs.z[3] = 1;
    eggs.contentTo[1] = {423, 328};
    eggs.contentTo[2] = {368, 357};
    eggs.contentTo[3] = {460, 356};
    eggs.spot = {409, 459};
    eggs.leftShell = {461, 515};
    eggs.rightShell = {467, 516};
    eggs.content = {467, 506};
    eggs.handAway = {-10000, -1000};
    eggs.handAfter = {742, 491};
    eggs.tipsWhenOpened = false;
    eggs.rim = {300, 330};
    // The same bowl area as in kBatter; if the bowl moves, both must change, along with the bowl
    // pictures in init.
    eggs.bowl = {424, 290, 180, 75};
    return eggs;
}();

}  // namespace

// Handing out a reference is fine here, as both tables last as long as the program.
const EggLayout& View::eggLayout() {
    return kEggs;
}
const BatterTable<View>& View::batterTable() {
    return kBatter;
}

bool Phase3_Cacke_View1::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 3;

    // The kitchen's own init also points st3 at the embedded panel. This has to succeed before
    // attachHands below, which reads panel_hand from the hub.
    hub = embedLayer(*this, {-1000, -10000}, &Phase3_Cacke_View::Cacke_back_Touch_off);
    if (!hub)
        return false;
    cak = hub;

    next_button = addNextButton();
    // The back of the bowl is added before the streams and the contents, and the front after them,
    // so that what is poured shows between the two walls.
    bowl_back = addPicture("phase3_dwn_bowl.png", 424, 304);
    flour_in_bowl_1 = addMarker("phase3_flour_1.png", 428, 316);
    flour_in_bowl_2 = addMarker("phase3_flour_2.png", 421, 332);
    flour_stream = addMarker("flow_1.png", 431, 400);
    suger_stream = addMarker("suger_flow_1.png", 431, 400);
    suger_in_bowl = addMarker("suger.png", 408, 336, 300);
    milk_stream = addMarker("phase3_milk_flow_1.png", 413, 500);
    // The position now holds the picture's top right corner, so a frame of another size reaches
    // further down and left while that corner stays put. The cocoa and vanilla streams are hung
    // the same way.
    milk_stream->setAnchorPoint({1, 1});
    milk_in_bowl = addMarker("milk.png", 424, 339);
    coco_stream = addMarker("phase3_coco_1.png", 478, 461);
    coco_stream->setAnchorPoint({1, 1});
    vanila_stream = addMarker("phase3_vanila_flow_1.png", 443, 504);
    vanila_stream->setAnchorPoint({1, 1});
    bowl_shadow = addPicture("phase3_bowl_shadow.png", 427, 259);
    bowl_front = addPicture("phase3_up_bowl.png", 424, 303);
    // Places and z-orders come from kEggs, so an egg is moved there and not here. Counting starts
    // at 1 to match its slots.
    for (int e = 1; e <= 3; ++e)
        eggs[e] = addPicture("egg_1.png", kEggs.home[e].x, kEggs.home[e].y, 1, kEggs.z[e]);
    crack_line = addMarker("line.png", 406, 308, 500);
    crack_line->setScale(widthRatio, heightRatio * 0.7f);
    egg_spot = addMarker("CloseNormal.png", kEggs.spot.x, kEggs.spot.y);
    vanila_bottle = addPicture("btl_2.png", 983, 223);
    vanila_pouring = addMarker("btl_1.png", 525, 494);
    vanila_marker = addMarker("CloseNormal.png", 983, 223);
    coco_jar = addPicture("coco_1.png", 897, 304);
    coco_pouring = addMarker("coco_2.png", 540, 500);
    // Unlike the other ingredients' markers, this one starts at the pouring picture's place, not
    // at the jar; kCocoa's last pair repeats it.
    coco_marker = addMarker("CloseNormal.png", 540, 500);
    milk_bottle = addPicture("close_btl.png", 827, 362);
    milk_pouring = addMarker("milk_btl_1.png", 480, 469);
    milk_marker = addMarker("CloseNormal.png", 827, 362);
    flour_packet = addPicture("flour2_packet_1.png", 650, 435);
    flour_pouring = addMarker("flour1_packet.png", 494, 547);
    flour_marker = addMarker("CloseNormal.png", 650, 435);
    suger_packet = addPicture("suger_packet_1.png", 725, 373);
    suger_pouring = addMarker("suger_packet_2.png", 539, 477);
    suger_marker = addMarker("CloseNormal.png", 725, 373);
    pour_spot = addMarker("CloseNormal.png", 457, 516);

    // The scene makes no hand of its own: it borrows the embedded kitchen's, so the hub must stay
    // alive while the hand is in use.
    attachHands(hub->panel_hand);

    // A second panel, apart from the one in the embedded kitchen; st8 names this one.
    panel = Setting_Panel::addGathered(*this, 1000);
    st8 = panel;
    return true;
}

bool Phase3_Cacke_View1::onTouchBegan(const kk::Touch& touch) {
    // The ingredients and eggs see the touch first; next is tested afterwards whatever they did
    // with it.
    BatterScene::onTouchBegan(touch);
    if (nextTapped(touch)) {
        hub->tap_sound();
        // Sends the hand to (-10000, -1000), far off the screen, before the scene changes.
        m_hand.moveTo({batterTable().handAway[0], batterTable().handAway[1]});
        changeScene(makeScreen("Phase3_Cacke_View2"));
    }
    return true;
}

// ---- the table's callbacks ------------------------------------------------------------

void Phase3_Cacke_View1::flour_animation() {
    startPouring(kFlour);
}
void Phase3_Cacke_View1::suger_animation() {
    startPouring(kSugar);
}
void Phase3_Cacke_View1::milk_animation() {
    startPouring(kMilk);
}
void Phase3_Cacke_View1::coco_animation() {
    startPouring(kCocoa);
}
void Phase3_Cacke_View1::vanila_animation() {
    startPouring(kVanilla);
}
// Shows only the first of the two flour pictures; flour_action2 goes through the row for the later
// stage.
void Phase3_Cacke_View1::flour_action1() {
    flour_in_bowl_1->setOpacity(255);
}
void Phase3_Cacke_View1::flour_action2(float) {
    showInBowl(kFlour);
}
void Phase3_Cacke_View1::suger_action1(float) {
    showInBowl(kSugar);
}
void Phase3_Cacke_View1::milk_action1(float) {
    showInBowl(kMilk);
}
// The row passed on decides which step opens next: kFlour names eggs_ready, while kSugar here
// would name milk_ready and pass over the eggs.
void Phase3_Cacke_View1::flour_action(float) {
    finishPouring(kFlour);
}
void Phase3_Cacke_View1::suger_action(float) {
    finishPouring(kSugar);
}
void Phase3_Cacke_View1::milk_action(float) {
    finishPouring(kMilk);
}
void Phase3_Cacke_View1::coco_action(float) {
    finishPouring(kCocoa);
}
void Phase3_Cacke_View1::vanila_action(float) {
    finishPouring(kVanilla);
}
void Phase3_Cacke_View1::phase3_eggs_action() {
    openCurrentEgg();
}
// kBatter points to this method. The eggs have no ingredient row; their places come from kEggs.
void Phase3_Cacke_View1::phase3_eggs_action1(float) {
    eggIsOpen();
}
