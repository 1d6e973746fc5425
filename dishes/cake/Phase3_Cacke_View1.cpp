#include "dishes/cake/Phase3_Cacke_View1.h"

#include "app/embedded_layer.h"
#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "dishes/common/batter_pour.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Phase3_Cacke_View> cak;
kk::WeakRef<Setting_Panel> st8;

using View = Phase3_Cacke_View1;

// What differs between the five poured ingredients.
struct Phase3_Cacke_View1::Ingredient {
    struct TouchDown {
        bool movesSpot;  // the pour spot goes to `spot`
        float spot[2];
        int restZ, pouringZ;  // z-orders given to the picture at rest and the pouring one (0: kept)
    };
    struct InBowl {
        void (View::*atOnce)();      // shown as the pour begins
        void (View::*later)(float);  // shown a second in
    };
    struct Finish {
        void (View::*call)(float);
        float after;
        bool View::*opens;  // null: the next button shows instead
        bool movesHand;
        float handTo[2];
        bool turnsHand;
        float handRotation;
        float markerPlace[2];  // the marker's place in the layout
        int restZ;             // z-order of the picture at rest afterwards (0: kept)
    };

    PourParts<View> parts;
    PourStream pour;
    float home[2];
    // It may be picked while this flag has this value.
    bool View::*gate;
    bool gateOpenWhen;
    TouchDown down;
    InBowl inBowl;
    Finish finish;
};

namespace {

constexpr const char* kFlourSound = "Flour pouring and sugar pouring.mp3";
constexpr const char* kLiquidSound = "Milk and choclate pour.mp3";

// clang-format off
constexpr View::Ingredient kFlour{
    {&View::flour_packet, &View::flour_marker, &View::flour_pouring, &View::flour_stream,
     &View::flour_picked, &View::flour_poured},
    {kFlourSound, {"flow_2.png", "flow_1.png", "flow_2.png", "flow_1.png", "flow_2.png",
                   "flow_1.png"}, 6, 0.5f, PourEasing::None},
    {650, 435}, &View::flour_poured, false,
    {false, {0, 0}, 0, 0},
    {&View::flour_action1, &View::flour_action2},
    // The hand stays hidden through the eggs.
    {&View::flour_action, 3.0f, &View::eggs_ready, false, {0, 0}, false, 0, {650, 435}, 0}};
constexpr View::Ingredient kSugar{
    {&View::suger_packet, &View::suger_marker, &View::suger_pouring, &View::suger_stream,
     &View::suger_picked, &View::suger_poured},
    {kFlourSound, {"suger_flow_2.png", "suger_flow_1.png", "suger_flow_2.png",
                   "suger_flow_1.png"}, 4, 0.5f, PourEasing::None},
    {725, 373}, &View::suger_ready, true,
    {true, {565, 450}, 400, 0},
    {nullptr, &View::suger_action1},
    {&View::suger_action, 2.0f, &View::milk_ready, true, {831, 514}, false, 0, {725, 373}, 100}};
constexpr View::Ingredient kMilk{
    {&View::milk_bottle, &View::milk_marker, &View::milk_pouring, &View::milk_stream,
     &View::milk_picked, &View::milk_poured},
    {kLiquidSound, {"phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png",
                    "phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png"},
     6, 0.2f, PourEasing::BounceIn},
    {827, 362}, &View::milk_ready, true,
    {true, {457, 516}, 300, 300},
    {nullptr, &View::milk_action1},
    {&View::milk_action, 2.0f, &View::coco_ready, true, {897, 430}, false, 0, {827, 362}, 0}};
constexpr View::Ingredient kCocoa{
    {&View::coco_jar, &View::coco_marker, &View::coco_pouring, &View::coco_stream,
     &View::coco_picked, &View::coco_poured},
    {kLiquidSound, {"phase3_coco_2.png", "phase3_coco_1.png", "phase3_coco_2.png",
                    "phase3_coco_1.png", "phase3_coco_2.png", "phase3_coco_1.png"},
     6, 0.2f, PourEasing::SineIn},
    {897, 304}, &View::coco_ready, true,
    {true, {536, 487}, 300, 300},
    {nullptr, nullptr},
    // Its marker goes back to its own place by the pour spot, not to the jar.
    {&View::coco_action, 3.0f, &View::vanila_ready, true, {980, 325}, false, 0, {540, 500}, 0}};
constexpr View::Ingredient kVanilla{
    {&View::vanila_bottle, &View::vanila_marker, &View::vanila_pouring, &View::vanila_stream,
     &View::vanila_picked, &View::vanila_poured},
    {kLiquidSound, {"phase3_vanila_flow_2.png", "phase3_vanila_flow_3.png",
                    "phase3_vanila_flow_1.png", "phase3_vanila_flow_2.png",
                    "phase3_vanila_flow_3.png", "phase3_vanila_flow_1.png"},
     6, 0.3f, PourEasing::SineIn},
    {983, 223}, &View::vanila_ready, true,
    {true, {536, 487}, 300, 300},
    {nullptr, nullptr},
    {&View::vanila_action, 3.0f, nullptr, true, {980, 540}, true, 0, {983, 223}, 0}};
// clang-format on

// After the eggs: tried in this order at touch-down. Every drag runs on every move; a
// release tries the flour, then the egg, then these in this order.
constexpr const View::Ingredient* kPickOrder[] = {&kSugar, &kMilk, &kCocoa, &kVanilla};
constexpr const View::Ingredient* kDragOrder[] = {&kFlour, &kSugar, &kMilk, &kCocoa, &kVanilla};
constexpr const View::Ingredient* kReleaseOrder[] = {&kVanilla, &kSugar, &kMilk, &kCocoa};

// Eggs 1 to 3 (slot 0 unused): homes, z-orders and where each egg's content ends in the
// bowl; the egg spot and the opening shell; after the eggs the hand points at the sugar.
constexpr EggLayout kEggs{{{0, 0}, {184, 403}, {130, 343}, {91, 393}},
                          {0, 10, 10, 1},
                          {{0, 0}, {423, 328}, {368, 357}, {460, 356}},
                          {409, 459},
                          {461, 515},
                          {467, 516},
                          {467, 506},
                          {-10000, -1000},
                          {742, 491},
                          false,
                          {300, 330},
                          {424, 290, 180, 75}};

// The bowl as drawn, its rim and its front: over it an ingredient pours, and the hint's
// sweep ends in it.
constexpr BowlOpening kBowl{424, 290, 180, 75};

// While the child handles an ingredient or an egg (screen points, far off the screen).
const kk::Vec2 kHandAway{-10000, -1000};

// Where the drag hint's hand waits (screen points).
const kk::Vec2 kAwayFromScreen{-1000, -1000};

}  // namespace

Phase3_Cacke_View1::Phase3_Cacke_View1() : BatterEggs(kEggs) {}

bool Phase3_Cacke_View1::init() {
    if (!Layer::init())
        return false;
    initCommon();
    setEggRatios(widthRatio, heightRatio);
    Phase_Selection = 3;

    hub = embedLayer(*this, {-1000, -10000}, &Phase3_Cacke_View::Cacke_back_Touch_off);
    if (!hub)
        return false;
    cak = hub;

    next_button = addMarker("next.png", 972, 606);
    bowl_back = addPicture("phase3_dwn_bowl.png", 424, 304);
    flour_in_bowl_1 = addMarker("phase3_flour_1.png", 428, 316);
    flour_in_bowl_2 = addMarker("phase3_flour_2.png", 421, 332);
    flour_stream = addMarker("flow_1.png", 431, 400);
    suger_stream = addMarker("suger_flow_1.png", 431, 400);
    suger_in_bowl = addMarker("suger.png", 408, 336, 300);
    milk_stream = addMarker("phase3_milk_flow_1.png", 413, 500);
    milk_stream->setAnchorPoint({1, 1});
    milk_in_bowl = addMarker("milk.png", 424, 339);
    coco_stream = addMarker("phase3_coco_1.png", 478, 461);
    coco_stream->setAnchorPoint({1, 1});
    vanila_stream = addMarker("phase3_vanila_flow_1.png", 443, 504);
    vanila_stream->setAnchorPoint({1, 1});
    bowl_shadow = addPicture("phase3_bowl_shadow.png", 427, 259);
    bowl_front = addPicture("phase3_up_bowl.png", 424, 303);
    for (int e = 1; e <= 3; ++e)
        eggs[e] = addPicture("egg_1.png", kEggs.home[e][0], kEggs.home[e][1], 1, kEggs.z[e]);
    crack_line = addMarker("line.png", 406, 308, 500);
    crack_line->setScale(widthRatio, heightRatio * 0.7f);
    egg_spot = addMarker("CloseNormal.png", kEggs.spot[0], kEggs.spot[1]);
    vanila_bottle = addPicture("btl_2.png", 983, 223);
    vanila_pouring = addMarker("btl_1.png", 525, 494);
    vanila_marker = addMarker("CloseNormal.png", 983, 223);
    coco_jar = addPicture("coco_1.png", 897, 304);
    coco_pouring = addMarker("coco_2.png", 540, 500);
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

    hint_hand = addPicture("hand.png", 0, 0, 1, 900);
    hint_hand->setPosition(kAwayFromScreen);
    m_hand.attach(hub->panel_hand, hint_hand);
    m_hand.turnTo(180);
    m_hand.moveTo(at(646, 548));  // over the flour

    panel = Setting_Panel::addGathered(*this, 1000);
    st8 = panel;
    return true;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase3_Cacke_View1::onTouchBegan(const kk::Touch& touch) {
    m_eggStepAtTouch = eggStep();
    // What the hand shows answers where it is drawn and where the fingertip points.
    const Ingredient* open = openIngredient();
    if (open && claims(*open, touch)) {
        pickIngredient(*open);
    } else if (hit(flour_packet, touch) && !flour_poured) {
        pickIngredient(kFlour);
    } else if (suger_ready || egg_pouring) {
        for (const View::Ingredient* in : kPickOrder) {
            if (hit(this->*in->parts.picture, touch) && this->*in->gate == in->gateOpenWhen) {
                pickIngredient(*in);
                break;
            }
        }
    } else if (eggTouchBegan(touch, eggs_ready, pointedAt(touch), *hub, m_hand)) {
        phase3_eggs_action();
    }

    if (reach(next_button, touch) && next_button->opacity() == 255) {
        hub->tap_sound();
        m_hand.moveTo(kHandAway);
        changeScene(makeScreen("Phase3_Cacke_View2"));
    }
    return true;
}

void Phase3_Cacke_View1::onTouchMoved(const kk::Touch& touch) {
    // Every drag is tried on every move; the one that pours starts its pour at once.
    const bool over = overBowl(touch, 0);
    for (const View::Ingredient* in : kDragOrder)
        if (dragToPour(*this, in->parts, *pour_spot, touch.location, over))
            startPouring(*in);
    eggTouchMoved(touch);
    logTouchMove(touch);
}

void Phase3_Cacke_View1::onTouchEnded(const kk::Touch& touch) {
    if (isDragged(*this, kFlour.parts)) {
        releaseIngredient(kFlour, touch);
    } else if (!eggTouchEnded(touch)) {
        for (const View::Ingredient* in : kReleaseOrder) {
            if (isDragged(*this, in->parts)) {
                releaseIngredient(*in, touch);
                break;
            }
        }
    }
    // A miss, a crack or a touch that hid the hand: the step's hint at once; so also
    // when an egg was cracked or held over the bowl while the hand went on with its way.
    if (m_hand.away() || eggStep() != m_eggStepAtTouch)
        hintAgain();
}

bool Phase3_Cacke_View1::showStepHint() {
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
    return eggs_ready && !suger_ready && eggHint(m_hand);
}

const View::Ingredient* Phase3_Cacke_View1::openIngredient() const {
    for (const View::Ingredient* in : kDragOrder)
        if (this->*in->gate == in->gateOpenWhen && !(this->*in->parts.poured))
            return in;
    return nullptr;
}

bool Phase3_Cacke_View1::overBowl(const kk::Touch& touch, float margin) const {
    return kBowl.contains(touch.location.x / widthRatio, touch.location.y / heightRatio, margin);
}

bool Phase3_Cacke_View1::claims(const Ingredient& open, const kk::Touch& touch) const {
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

bool Phase3_Cacke_View1::atFingertip(const kk::Touch& touch) const {
    const kk::Vec2 tip = m_hand.fingertip(heightRatio);
    const float dx = (touch.location.x - tip.x) / widthRatio;
    const float dy = (touch.location.y - tip.y) / heightRatio;
    return dx * dx + dy * dy <= kFingerMargin * kFingerMargin;
}

// ---- the five poured ingredients ------------------------------------------------------------

void Phase3_Cacke_View1::pickIngredient(const Ingredient& in) {
    hub->tap_sound();
    m_hand.moveTo(kHandAway);
    this->*in.parts.picked = true;
    const Ingredient::TouchDown& d = in.down;
    if (d.movesSpot)
        pour_spot->setPosition(at(d.spot[0], d.spot[1]));
    if (d.restZ)
        (this->*in.parts.picture)->setLocalZOrder(d.restZ);
    if (d.pouringZ)
        (this->*in.parts.pouring)->setLocalZOrder(d.pouringZ);
}

void Phase3_Cacke_View1::releaseIngredient(const Ingredient& in, const kk::Touch& touch) {
    // Let go anywhere over the bowl, it pours there.
    if (overBowl(touch, kFingerMargin)) {
        (this->*in.parts.picture)->setPosition(touch.location);
        (this->*in.parts.marker)->setPosition(touch.location);
        tipOver(*this, in.parts);
        startPouring(in);
        return;
    }
    // Home at once; its marker stays where the finger left it and follows the next drag.
    auto& picture = this->*in.parts.picture;
    picture->setPosition(at(in.home[0], in.home[1]));
    picture->setOpacity(255);
    this->*in.parts.picked = false;
}

void Phase3_Cacke_View1::startPouring(const Ingredient& in) {
    runPourStream(*(this->*in.parts.stream), in.pour);
    if (in.inBowl.atOnce)
        (this->*in.inBowl.atOnce)();
    if (in.inBowl.later)
        scheduleOnce(in.inBowl.later, 1.0f);
    scheduleOnce(in.finish.call, in.finish.after);
}

void Phase3_Cacke_View1::finishPouring(const Ingredient& in) {
    const Ingredient::Finish& f = in.finish;
    if (f.opens)
        this->*f.opens = true;
    else
        next_button->setOpacity(255);
    if (f.movesHand)
        m_hand.moveTo(at(f.handTo[0], f.handTo[1]));
    if (f.turnsHand)
        m_hand.turnTo(f.handRotation);
    (this->*in.parts.marker)->setPosition(at(f.markerPlace[0], f.markerPlace[1]));
    // Shown again where the finger left it, it slides home.
    slideHome(*(this->*in.parts.picture), at(in.home[0], in.home[1]));
    (this->*in.parts.stream)->setOpacity(0);
    (this->*in.parts.pouring)->setOpacity(0);
    if (f.restZ)
        (this->*in.parts.picture)->setLocalZOrder(f.restZ);
    // The flour leaves the hand hidden; the first egg's hint shows at once.
    if (!f.movesHand)
        hintAgain();
}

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
void Phase3_Cacke_View1::flour_action1() {
    flour_in_bowl_1->setOpacity(255);
}
void Phase3_Cacke_View1::flour_action2(float) {
    flour_in_bowl_2->setOpacity(255);
}
void Phase3_Cacke_View1::suger_action1(float) {
    suger_in_bowl->setOpacity(255);
}
void Phase3_Cacke_View1::milk_action1(float) {
    milk_in_bowl->setOpacity(255);
}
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

// ---- the eggs (the shared steps; the opening's callback is the scene's) -------------------

void Phase3_Cacke_View1::phase3_eggs_action() {
    openEgg(*this);
    scheduleOnce(&Phase3_Cacke_View1::phase3_eggs_action1, 1.5f);
}

void Phase3_Cacke_View1::phase3_eggs_action1(float) {
    if (eggOpened(m_hand))
        suger_ready = true;
}
