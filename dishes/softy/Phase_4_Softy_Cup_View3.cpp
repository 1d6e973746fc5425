#include "dishes/softy/Phase_4_Softy_Cup_View3.h"

#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "dishes/common/batter_pour.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st9;

using View = Phase_4_Softy_Cup_View3;

struct Phase_4_Softy_Cup_View3::Ingredient {
    PourParts<View> parts;
    PourStream pour;
    kk::Ref<kk::Sprite> View::*inBowl;  // null: nothing shows in the bowl
    // It answers a touch while this flag has this value.
    bool View::*gate;
    bool gateOpenWhen;
    bool View::*opensNext;  // set when its pouring is over; null for the last one
    float home[2];
    float pourPoint[2];
    void (View::*showInBowlCall)(float);  // null: no in-bowl picture
    void (View::*finishCall)(float);
    float finishAfter;
    float handTo[2];
    bool turnsHand;
    float handRotation;
    // The flour sinks under the sugar packet whenever it goes home, so the sugar is on top.
    bool sinksUnderSugar;
    bool showsNext;
};

namespace {

constexpr const char* kFlourSound = "Flour pouring and sugar pouring.mp3";
constexpr const char* kLiquidSound = "Milk and choclate pour.mp3";

constexpr View::Ingredient kFlour{
    {&View::flour_packet, &View::flour_marker, &View::flour_pouring, &View::flour_stream,
     &View::flour_picked, &View::flour_poured},
    {kFlourSound,
     {"flow_2.png", "flow_1.png", "flow_2.png", "flow_1.png", "flow_2.png", "flow_1.png"},
     6,
     0.5f,
     PourEasing::None},
    &View::flour_in_bowl,
    &View::flour_poured,
    false,
    &View::suger_ready,
    {722, 425},
    {563, 539},
    &View::phase4_flour_action1,
    &View::phase4_flour_action,
    2.0f,
    {811, 465},
    false,
    0,
    true,
    false};
constexpr View::Ingredient kSugar{
    {&View::suger_packet, &View::suger_marker, &View::suger_pouring, &View::suger_stream,
     &View::suger_picked, &View::suger_poured},
    {kFlourSound,
     {"suger_flow_2.png", "suger_flow_1.png", "suger_flow_2.png", "suger_flow_1.png"},
     4,
     0.5f,
     PourEasing::None},
    &View::suger_in_bowl,
    &View::suger_ready,
    true,
    &View::milk_ready,
    {807, 354},
    {625, 489},
    &View::phase4_suger_action1,
    &View::phase4_suger_action,
    2.0f,
    {903, 457},
    false,
    0,
    false,
    false};
constexpr View::Ingredient kMilk{
    {&View::milk_bottle, &View::milk_marker, &View::milk_pouring, &View::milk_stream,
     &View::milk_picked, &View::milk_poured},
    {kLiquidSound,
     {"phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png",
      "phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png"},
     6,
     0.2f,
     PourEasing::BounceIn},
    nullptr,
    &View::milk_ready,
    true,
    &View::eggs_ready,
    {907, 316},
    {602, 457},
    nullptr,
    &View::phase4_milk_action,
    1.5f,
    {279, 397},
    true,
    -90,
    false,
    false};
constexpr View::Ingredient kVanilla{
    {&View::vanila_bottle, &View::vanila_marker, &View::vanila_pouring, &View::vanila_stream,
     &View::vanila_picked, &View::vanila_poured},
    {kLiquidSound,
     {"phase3_vanila_flow_2.png", "phase3_vanila_flow_3.png", "phase3_vanila_flow_1.png",
      "phase3_vanila_flow_2.png", "phase3_vanila_flow_3.png", "phase3_vanila_flow_1.png"},
     6,
     0.3f,
     PourEasing::SineIn},
    nullptr,
    &View::vanila_ready,
    true,
    nullptr,
    {983, 223},
    {602, 457},
    nullptr,
    &View::phase4_vanila_action,
    2.0f,
    {980, 540},
    true,
    0,
    false,
    true};

// The drags are tried in this order on a move; a release tries the vanilla second.
constexpr const View::Ingredient* kDragOrder[] = {&kFlour, &kSugar, &kMilk, &kVanilla};
constexpr const View::Ingredient* kReleaseOrder[] = {&kFlour, &kVanilla, &kSugar, &kMilk};

// Eggs 1 to 3 (slot 0 unused): start points, z-orders and where the yolks land; the egg
// spot and the opening shell; after the eggs the hand points at the vanilla bottle.
constexpr EggLayout kEggs{{{0, 0}, {184, 403}, {130, 343}, {91, 393}},
                          {0, 10, 10, 1},
                          {{0, 0}, {518, 281}, {546, 362}, {466, 348}},
                          {478, 511},
                          {471, 515},
                          {476, 516},
                          {476, 506},
                          {-1000, -1000},
                          {978, 335},
                          true,
                          {300, 330},
                          {503, 308, 236, 142}};

// The bowl's rim as drawn: over it an ingredient pours, and the hint's sweep ends in it.
constexpr BowlOpening kBowl{503, 308, 236, 142};

const kk::Vec2 kAway{-1000, -1000};  // screen points: off the screen

// Where the drag hint's hand waits (screen points).
const kk::Vec2 kAwayFromScreen{-1000, -1000};

}  // namespace

Phase_4_Softy_Cup_View3::Phase_4_Softy_Cup_View3() : BatterEggs(kEggs) {}

bool Phase_4_Softy_Cup_View3::init() {
    if (!Layer::init())
        return false;
    initCommon();
    setEggRatios(widthRatio, heightRatio);
    Phase_Selection = 4;

    hub = embedSoftyHub(*this, {-10000, -1000});  // screen points
    if (!hub)
        return false;
    cup1 = hub;

    next_button = addMarker("next.png", 972, 606);
    milk_bottle = addPicture("phase4_milk_close_btl.png", 907, 316);
    milk_pouring = addMarker("phase4_milk_milk_btl_1.png", 602, 457);
    milk_marker = addMarker("CloseNormal.png", 907, 316);
    flour_packet = addPicture("phase4_flour_packet_1.png", 722, 425);
    flour_pouring = addMarker("phase4_flour_packet.png", 563, 539);
    flour_marker = addMarker("CloseNormal.png", 722, 425);
    suger_packet = addPicture("phase4_suger_packet_1.png", 807, 354);
    suger_pouring = addMarker("phase4_suger_packet_2.png", 625, 489);
    suger_marker = addMarker("CloseNormal.png", 807, 354);
    pour_spot = addMarker("CloseNormal.png", 457, 516);
    vanila_bottle = addPicture("btl_2.png", 983, 223);
    vanila_pouring = addMarker("btl_1.png", 609, 512);
    vanila_marker = addMarker("CloseNormal.png", 983, 223);
    for (int e = 1; e <= 3; ++e)
        eggs[e] = addPicture("egg_1.png", kEggs.home[e][0], kEggs.home[e][1], 1, kEggs.z[e]);
    bowl = addPicture("phase4_main_bowl.png", 503, 308);
    crack_line = addMarker("line.png", 406, 308, 500);
    crack_line->setScale(widthRatio, heightRatio * 0.7f);
    egg_spot = addMarker("CloseNormal.png", kEggs.spot[0], kEggs.spot[1]);
    flour_in_bowl = addMarker("phase4_mix_flour.png", 505, 307);
    suger_in_bowl = addMarker("phase4_suger.png", 455, 328);
    flour_stream = addMarker("flow_1.png", 493, 394);
    suger_stream = addMarker("suger_flow_1.png", 499, 411);
    milk_stream = addMarker("phase3_milk_flow_1.png", 529, 491);
    milk_stream->setAnchorPoint({1, 1});
    vanila_stream = addMarker("phase3_vanila_flow_1.png", 527, 516);
    vanila_stream->setAnchorPoint({1, 1});

    // Added with the rest, then lifted over everything they pour into.
    for (auto* p : {&milk_pouring, &flour_pouring, &suger_pouring, &vanila_pouring})
        (*p)->setLocalZOrder(100);

    hint_hand = addPicture("hand.png", 0, 0, 1, 900);
    hint_hand->setPosition(kAwayFromScreen);
    m_hand.attach(hub->panel_hand, hint_hand);
    m_hand.turnTo(180);
    m_hand.moveTo(at(717, 531));  // over the flour

    panel = Setting_Panel::addGathered(*this, 10000);
    st9 = panel;
    return true;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase_4_Softy_Cup_View3::onTouchBegan(const kk::Touch& touch) {
    m_eggStepAtTouch = eggStep();
    if (reach(next_button, touch) && next_button->opacity() == 255) {
        hub->tap_sound();
        m_hand.park(kAway);
        if (auto next = makeScreen("Phase_4_Softy_Cup_View4"))
            changeScene(next);
    }

    // What the hand shows answers where it is drawn and where the fingertip points.
    if (const Ingredient* open = openIngredient()) {
        if (claims(*open, touch)) {
            pickIngredient(*open);
            return true;
        }
    }
    for (const View::Ingredient* in : {&kFlour, &kSugar, &kMilk}) {
        if (hit(this->*in->parts.picture, touch) && this->*in->gate == in->gateOpenWhen) {
            pickIngredient(*in);
            return true;
        }
    }
    if (vanila_ready || egg_pouring) {
        if (hit(vanila_bottle, touch) && vanila_ready)
            pickIngredient(kVanilla);
    } else if (eggTouchBegan(touch, eggs_ready, pointedAt(touch), *hub, m_hand)) {
        phase4_eggs_action();
    }
    return true;
}

void Phase_4_Softy_Cup_View3::onTouchMoved(const kk::Touch& touch) {
    for (const View::Ingredient* in : kDragOrder) {
        if (isDragged(*this, in->parts)) {
            dragIngredient(*in, touch);
            break;
        }
    }
    eggTouchMoved(touch);
    logTouchMove(touch);
}

void Phase_4_Softy_Cup_View3::onTouchEnded(const kk::Touch& touch) {
    bool released = false;
    for (const View::Ingredient* in : kReleaseOrder) {
        if (isDragged(*this, in->parts)) {
            releaseIngredient(*in, touch);
            released = true;
            break;
        }
    }
    if (!released)
        eggTouchEnded(touch);
    // A miss, a crack or a touch that hid the hand: the step's hint at once; so also
    // when an egg was cracked or held over the bowl while the hand went on with its way.
    if (m_hand.away() || eggStep() != m_eggStepAtTouch)
        hintAgain();
}

bool Phase_4_Softy_Cup_View3::showStepHint() {
    if (next_button->opacity() == 255) {
        m_hand.pulseAt(at(980, 540), 0);
        return true;
    }
    if (egg_pouring)
        return false;
    if (const Ingredient* open = openIngredient()) {
        const kk::Vec2 p = (this->*open->parts.picture)->position();
        m_hand.sweep({p.x, p.y + 50 * heightRatio},
                     handAbove(kBowl.cx, kBowl.cy, widthRatio, heightRatio));
        return true;
    }
    // Otherwise a pour runs (its finish shows the next hint) or an egg is next.
    return eggs_ready && !vanila_ready && eggHint(m_hand);
}

const View::Ingredient* Phase_4_Softy_Cup_View3::openIngredient() const {
    for (const View::Ingredient* in : kDragOrder)
        if (this->*in->gate == in->gateOpenWhen && !(this->*in->parts.poured))
            return in;
    return nullptr;
}

bool Phase_4_Softy_Cup_View3::overBowl(const kk::Touch& touch, float margin) const {
    return kBowl.contains(touch.location.x / widthRatio, touch.location.y / heightRatio, margin);
}

bool Phase_4_Softy_Cup_View3::claims(const Ingredient& open, const kk::Touch& touch) const {
    if (hit(this->*open.parts.picture, touch))
        return true;
    for (const View::Ingredient* in : kDragOrder)
        if (in != &open && hit(this->*in->parts.picture, touch))
            return false;
    return reach(this->*open.parts.picture, touch) || pointedAt(touch);
}

bool View::pointedAt(const kk::Touch& touch) const {
    return !m_hand.sweeping() && !m_hand.away() && atFingertip(touch);
}

bool Phase_4_Softy_Cup_View3::atFingertip(const kk::Touch& touch) const {
    const kk::Vec2 tip = m_hand.fingertip(heightRatio);
    const float dx = (touch.location.x - tip.x) / widthRatio;
    const float dy = (touch.location.y - tip.y) / heightRatio;
    return dx * dx + dy * dy <= kFingerMargin * kFingerMargin;
}

// ---- the four poured ingredients ----------------------------------------------------------

void Phase_4_Softy_Cup_View3::pickIngredient(const Ingredient& in) {
    hub->tap_sound();
    m_hand.moveTo(kAway);
    (this->*in.parts.picture)->setLocalZOrder(100);
    pour_spot->setPosition(at(in.pourPoint[0], in.pourPoint[1]));
    this->*in.parts.picked = true;
}

void Phase_4_Softy_Cup_View3::dragIngredient(const Ingredient& in, const kk::Touch& touch) {
    // It pours the moment the probe reaches the spot or the finger is over the bowl, even
    // with the finger still moving.
    if (dragToPour(*this, in.parts, *pour_spot, touch.location, overBowl(touch, 0)))
        startPouring(in);
}

void Phase_4_Softy_Cup_View3::releaseIngredient(const Ingredient& in, const kk::Touch& touch) {
    // Let go anywhere over the bowl, it pours there.
    if (overBowl(touch, kFingerMargin)) {
        (this->*in.parts.picture)->setPosition(touch.location);
        (this->*in.parts.marker)->setPosition(touch.location);
        tipOver(*this, in.parts);
        startPouring(in);
        return;
    }
    const kk::Vec2 home = at(in.home[0], in.home[1]);
    (this->*in.parts.picture)->setPosition(home);
    (this->*in.parts.marker)->setPosition(home);
    if (in.sinksUnderSugar) {
        flour_packet->setLocalZOrder(1);
        suger_packet->setLocalZOrder(100);
    }
    this->*in.parts.picked = false;
}

void Phase_4_Softy_Cup_View3::startPouring(const Ingredient& in) {
    runPourStream(*(this->*in.parts.stream), in.pour);
    if (in.showInBowlCall)
        scheduleOnce(in.showInBowlCall, 1.0f);
    scheduleOnce(in.finishCall, in.finishAfter);
}

void Phase_4_Softy_Cup_View3::showInBowl(const Ingredient& in) {
    if (in.inBowl)
        (this->*in.inBowl)->setOpacity(255);
}

void Phase_4_Softy_Cup_View3::finishPouring(const Ingredient& in) {
    const kk::Vec2 home = at(in.home[0], in.home[1]);
    m_hand.moveTo(at(in.handTo[0], in.handTo[1]));
    if (in.turnsHand)
        m_hand.turnTo(in.handRotation);
    (this->*in.parts.marker)->setPosition(home);
    slideHome(*(this->*in.parts.picture), home);
    if (in.sinksUnderSugar) {
        flour_packet->setLocalZOrder(1);
        suger_packet->setLocalZOrder(100);
    }
    // The flour's stream would run on for another second; it leaves with the packet.
    (this->*in.parts.stream)->setPosition(kAway);
    (this->*in.parts.pouring)->setPosition(kAway);
    if (in.opensNext)
        this->*in.opensNext = true;
    if (in.showsNext)
        next_button->setOpacity(255);
}

void Phase_4_Softy_Cup_View3::phase4_flour_animation() {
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
    showInBowl(kFlour);
}
void Phase_4_Softy_Cup_View3::phase4_suger_action1(float) {
    showInBowl(kSugar);
}
void Phase_4_Softy_Cup_View3::phase4_flour_action(float) {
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

// ---- the eggs (the shared steps; the opening's callback is the scene's) ---------------

void Phase_4_Softy_Cup_View3::phase4_eggs_action() {
    openEgg(*this);
    scheduleOnce(&Phase_4_Softy_Cup_View3::phase4_eggs_action1, 1.5f);
}

void Phase_4_Softy_Cup_View3::phase4_eggs_action1(float) {
    if (eggOpened(m_hand))
        vanila_ready = true;
}
