/*
 * Runs the batter step of the softy from tables: one row each for flour, sugar, milk and vanilla,
 * plus a layout for three eggs. The shared BatterScene does the work and reads the tables through
 * batterTable() and eggLayout(). The rows hold pointers to this class's callbacks, and each
 * callback hands its own row back to a shared method such as startPouring or finishPouring. Order
 * is kept by a chain of flags: the flour's row names suger_ready as the next one, the sugar's
 * milk_ready, the milk's eggs_ready, and after the eggs comes vanila_ready.
 */
#include "dishes/softy/Phase_4_Softy_Cup_View3.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

// Weak, so it does not keep the panel alive once the scene lets go of it.
kk::WeakRef<Setting_Panel> st9;

using View = Phase_4_Softy_Cup_View3;
using Ingredient = PourIngredient<View>;

namespace {

// Two sounds serve four rows: this one the flour and the sugar, the next one the milk and the
// vanilla.
constexpr const char* kFlourSound = "Flour pouring and sugar pouring.mp3";
constexpr const char* kLiquidSound = "Milk and choclate pour.mp3";

// Picked, each lifts over the others and moves the pour spot to where it tips over.
// clang-format off
constexpr Ingredient kFlour{
    {&View::flour_packet, &View::flour_marker, &View::flour_pouring, &View::flour_stream,
     &View::flour_picked, &View::flour_poured},
    {kFlourSound, {"flow_2.png", "flow_1.png", "flow_2.png", "flow_1.png", "flow_2.png",
                   "flow_1.png"}, 6, 0.5f, PourEasing::None},
    {722, 425}, &View::flour_poured, false,
    {true, {563, 539}, 100, 0},
    {nullptr, &View::flour_in_bowl, &View::phase4_flour_action1},
    {&View::phase4_flour_action, 2.0f, &View::suger_ready, true, {811, 465}, false, 0, {722, 425}},
    // The flour sinks under the sugar packet whenever it goes home, so the sugar is on top.
    {{&View::flour_packet, 1}, {&View::suger_packet, 100}}, true};
// The 4 after the picture names is their count, where the flour has 6; change the list and the
// number together. The point (807, 354) is the packet's home, and init places both the packet and
// its marker there, so all of them have to move together.
constexpr Ingredient kSugar{
    {&View::suger_packet, &View::suger_marker, &View::suger_pouring, &View::suger_stream,
     &View::suger_picked, &View::suger_poured},
    {kFlourSound, {"suger_flow_2.png", "suger_flow_1.png", "suger_flow_2.png",
                   "suger_flow_1.png"}, 4, 0.5f, PourEasing::None},
    {807, 354}, &View::suger_ready, true,
    {true, {625, 489}, 100, 0},
    {nullptr, &View::suger_in_bowl, &View::phase4_suger_action1},
    {&View::phase4_suger_action, 2.0f, &View::milk_ready, true, {903, 457}, false, 0, {807, 354}},
    {}, false};
// The three nulls mean that milk has no picture of its own in the bowl, so unlike flour and sugar
// it needs no callback ending in action1. Its finish comes after 1.5 seconds instead of their 2.
constexpr Ingredient kMilk{
    {&View::milk_bottle, &View::milk_marker, &View::milk_pouring, &View::milk_stream,
     &View::milk_picked, &View::milk_poured},
    {kLiquidSound, {"phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png",
                    "phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png"},
     6, 0.2f, PourEasing::BounceIn},
    {907, 316}, &View::milk_ready, true,
    {true, {602, 457}, 100, 0},
    {nullptr, nullptr, nullptr},
    // The hand turns to the eggs.
    {&View::phase4_milk_action, 1.5f, &View::eggs_ready, true, {279, 397}, true, -90, {907, 316}},
    {}, false};
// Last in the chain, so the place for the next ready flag is null and the hand goes to the next
// button instead of another ingredient.
constexpr Ingredient kVanilla{
    {&View::vanila_bottle, &View::vanila_marker, &View::vanila_pouring, &View::vanila_stream,
     &View::vanila_picked, &View::vanila_poured},
    {kLiquidSound, {"phase3_vanila_flow_2.png", "phase3_vanila_flow_3.png",
                    "phase3_vanila_flow_1.png", "phase3_vanila_flow_2.png",
                    "phase3_vanila_flow_3.png", "phase3_vanila_flow_1.png"},
     6, 0.3f, PourEasing::SineIn},
    {983, 223}, &View::vanila_ready, true,
    {true, {602, 457}, 100, 0},
    {nullptr, nullptr, nullptr},
    {&View::phase4_vanila_action, 2.0f, nullptr, true, kHandAtNextHigh, true, 0, {983, 223}},
    {}, false};
// clang-format on

// The flour, the sugar and the milk, then the eggs, then the vanilla.
constexpr BatterTable<View> kBatter{{&kFlour, &kSugar, &kMilk, &kVanilla},
                                    4,
                                    3,
                                    &View::eggs_ready,
                                    &View::vanila_ready,
                                    &View::phase4_eggs_action1,
                                    {503, 308, 236, 142},  // the bowl's rim as drawn
                                    {717, 531},
                                    {-1000, -1000},
                                    PourLeaves::OffScreen,
                                    /*markerHomeOnRelease*/ true};

// Eggs 1 to 3 (slot 0 unused): start points, z-orders and where the yolks land; the egg
// spot and the opening shell; after the eggs the hand points at the vanilla bottle.
const EggLayout kEggs = [] {
    EggLayout eggs{};
    eggs.home[1] = {184, 403};
    eggs.home[2] = {130, 343};
    eggs.home[3] = {91, 393};
    eggs.z[1] = 10;
    eggs.z[2] = 10;
    // The lower z-order draws egg 3 beneath the other two wherever they overlap.
    eggs.z[3] = 1;
    eggs.contentTo[1] = {518, 281};
    eggs.contentTo[2] = {546, 362};
    eggs.contentTo[3] = {466, 348};
    eggs.spot = {478, 511};
    eggs.leftShell = {471, 515};
    eggs.rightShell = {476, 516};
    eggs.content = {476, 506};
    eggs.handAway = {-1000, -1000};
    eggs.handAfter = {978, 335};
    eggs.tipsWhenOpened = true;
    eggs.rim = {300, 330};
    // The same four numbers stand in kBatter, and the first two are where init puts the bowl
    // picture. Moving the bowl means changing all three places.
    eggs.bowl = {503, 308, 236, 142};
    return eggs;
}();

const kk::Vec2& kAway = kOffScreen;

}  // namespace

// Both tables live as long as the program, so the references handed out here and below stay valid.
const EggLayout& View::eggLayout() {
    return kEggs;
}
const BatterTable<View>& View::batterTable() {
    return kBatter;
}

bool Phase_4_Softy_Cup_View3::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 4;

    // The hub comes first so that the pictures added after it are drawn over it. Its hand starts
    // far off the screen, and attachHands below needs the hub to exist.
    hub = embedSoftyHub(*this, {-10000, -1000});  // screen points
    if (!hub)
        return false;
    cup1 = hub;

    next_button = addNextButton();
    milk_bottle = addPicture("phase4_milk_close_btl.png", 907, 316);
    milk_pouring = addMarker("phase4_milk_milk_btl_1.png", 602, 457);
    milk_marker = addMarker("CloseNormal.png", 907, 316);
    flour_packet = addPicture("phase4_flour_packet_1.png", 722, 425);
    flour_pouring = addMarker("phase4_flour_packet.png", 563, 539);
    flour_marker = addMarker("CloseNormal.png", 722, 425);
    suger_packet = addPicture("phase4_suger_packet_1.png", 807, 354);
    suger_pouring = addMarker("phase4_suger_packet_2.png", 625, 489);
    suger_marker = addMarker("CloseNormal.png", 807, 354);
    // One spot serves all four ingredients: a pick moves it to that row's own point, for example
    // (563, 539) for the flour, which is also where the tipped packet is drawn.
    pour_spot = addMarker("CloseNormal.png", 457, 516);
    vanila_bottle = addPicture("btl_2.png", 983, 223);
    vanila_pouring = addMarker("btl_1.png", 609, 512);
    vanila_marker = addMarker("CloseNormal.png", 983, 223);
    for (int e = 1; e <= 3; ++e)
        eggs[e] = addPicture("egg_1.png", kEggs.home[e].x, kEggs.home[e].y, 1, kEggs.z[e]);
    bowl = addPicture("phase4_main_bowl.png", 503, 308);
    crack_line = addMarker("line.png", 406, 308, 500);
    // The line is squashed to 70 percent of its normal height; with a heightRatio of 0.5 the
    // vertical scale is 0.35.
    crack_line->setScale(widthRatio, heightRatio * 0.7f);
    egg_spot = addMarker("CloseNormal.png", kEggs.spot.x, kEggs.spot.y);
    // These two lie in the bowl from the start as markers, until showInBowl is called with their
    // row.
    flour_in_bowl = addMarker("phase4_mix_flour.png", 505, 307);
    suger_in_bowl = addMarker("phase4_suger.png", 455, 328);
    flour_stream = addMarker("flow_1.png", 493, 394);
    suger_stream = addMarker("suger_flow_1.png", 499, 411);
    milk_stream = addMarker("phase3_milk_flow_1.png", 529, 491);
    // Anchored at its top right corner, the stream hangs down and to the left from (529, 491)
    // towards the bowl, and that corner stays put when a frame of another size is swapped in. The
    // vanilla stream works the same way.
    milk_stream->setAnchorPoint({1, 1});
    vanila_stream = addMarker("phase3_vanila_flow_1.png", 527, 516);
    vanila_stream->setAnchorPoint({1, 1});

    // Added with the rest, then lifted over everything they pour into.
    for (auto* p : {&milk_pouring, &flour_pouring, &suger_pouring, &vanila_pouring})
        (*p)->setLocalZOrder(100);

    attachHands(hub->panel_hand);

    panel = Setting_Panel::addGathered(*this, 10000);
    st9 = panel;
    return true;
}

// The touch goes on to BatterScene even when it hit the next button, and the result returned is
// always BatterScene's. If the next scene cannot be made, this one stays, with the hand already
// parked.
bool Phase_4_Softy_Cup_View3::onTouchBegan(const kk::Touch& touch) {
    if (nextTapped(touch)) {
        hub->tap_sound();
        m_hand.park(kAway);
        if (auto next = makeScreen("Phase_4_Softy_Cup_View4"))
            changeScene(next);
    }
    return BatterScene::onTouchBegan(touch);
}

// ---- the table's callbacks ------------------------------------------------------------

void Phase_4_Softy_Cup_View3::phase4_flour_animation() {
    // The callbacks from here on must keep passing the row that names them; with another row, the
    // wrong pictures and flags would change.
    startPouring(kFlour);
}
void Phase_4_Softy_Cup_View3::phase4_suger_animation() {
    startPouring(kSugar);
}
void Phase_4_Softy_Cup_View3::phase4_milk_animation() {
    startPouring(kMilk);
}
void Phase_4_Softy_Cup_View3::phase4_vanila_animation() {
    startPouring(kVanilla);
}
void Phase_4_Softy_Cup_View3::phase4_flour_action1(float) {
    // Runs between the start and the finish of a pour; only the flour and the sugar have this
    // middle step.
    showInBowl(kFlour);
}
void Phase_4_Softy_Cup_View3::phase4_suger_action1(float) {
    showInBowl(kSugar);
}
void Phase_4_Softy_Cup_View3::phase4_flour_action(float) {
    // Its row asks for this after 2 seconds and names suger_ready as the flag to raise, which is
    // what lets the sugar be picked.
    finishPouring(kFlour);
}
void Phase_4_Softy_Cup_View3::phase4_suger_action(float) {
    finishPouring(kSugar);
}
void Phase_4_Softy_Cup_View3::phase4_milk_action(float) {
    finishPouring(kMilk);
}
void Phase_4_Softy_Cup_View3::phase4_vanila_action(float) {
    finishPouring(kVanilla);
}
void Phase_4_Softy_Cup_View3::phase4_eggs_action() {
    openCurrentEgg();
}
void Phase_4_Softy_Cup_View3::phase4_eggs_action1(float) {
    // Reached through the pointer in kBatter, not called by name here; the unused float is there
    // to fit the scheduler's callback type.
    eggIsOpen();
}
