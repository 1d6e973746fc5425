#include "dishes/softy/Phase_4_Softy_Cup_View3.h"

#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st9;

using View = Phase_4_Softy_Cup_View3;

enum class Easing { None, SineIn, BounceIn };

struct Phase_4_Softy_Cup_View3::Ingredient {
    kk::Ref<kk::Sprite> View::*picture;
    kk::Ref<kk::Sprite> View::*marker;
    kk::Ref<kk::Sprite> View::*pouring;
    kk::Ref<kk::Sprite> View::*stream;
    kk::Ref<kk::Sprite> View::*inBowl;  // null: nothing shows in the bowl
    bool View::*picked;
    bool View::*poured;
    // It answers a touch while this flag has this value.
    bool View::*gate;
    bool gateOpenWhen;
    bool View::*opensNext;  // set when its pouring is over; null for the last one
    float home[2];
    float pourPoint[2];
    const char* sound;
    const char* frames[6];
    int frameCount;
    float frameDelay;
    Easing easing;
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
    &View::flour_packet, &View::flour_marker, &View::flour_pouring, &View::flour_stream,
    &View::flour_in_bowl, &View::flour_picked, &View::flour_poured, &View::flour_poured, false,
    &View::suger_ready, {722, 425}, {563, 539}, kFlourSound,
    {"flow_2.png", "flow_1.png", "flow_2.png", "flow_1.png", "flow_2.png", "flow_1.png"}, 6, 0.5f,
    Easing::None, &View::phase4_flour_action1, &View::phase4_flour_action, 2.0f, {811, 465},
    false, 0, true, false};
constexpr View::Ingredient kSugar{
    &View::suger_packet, &View::suger_marker, &View::suger_pouring, &View::suger_stream,
    &View::suger_in_bowl, &View::suger_picked, &View::suger_poured, &View::suger_ready, true,
    &View::milk_ready, {807, 354}, {625, 489}, kFlourSound,
    {"suger_flow_2.png", "suger_flow_1.png", "suger_flow_2.png", "suger_flow_1.png"}, 4, 0.5f,
    Easing::None, &View::phase4_suger_action1, &View::phase4_suger_action, 2.0f, {903, 457},
    false, 0, false, false};
constexpr View::Ingredient kMilk{
    &View::milk_bottle, &View::milk_marker, &View::milk_pouring, &View::milk_stream, nullptr,
    &View::milk_picked, &View::milk_poured, &View::milk_ready, true, &View::eggs_ready,
    {907, 316}, {602, 457}, kLiquidSound,
    {"phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png",
     "phase3_milk_flow_2.png", "phase3_milk_flow_3.png", "phase3_milk_flow_1.png"},
    6, 0.2f, Easing::BounceIn, nullptr, &View::phase4_milk_action, 1.5f, {279, 397}, true, -90,
    false, false};
constexpr View::Ingredient kVanilla{
    &View::vanila_bottle, &View::vanila_marker, &View::vanila_pouring, &View::vanila_stream,
    nullptr, &View::vanila_picked, &View::vanila_poured, &View::vanila_ready, true, nullptr,
    {983, 223}, {602, 457}, kLiquidSound,
    {"phase3_vanila_flow_2.png", "phase3_vanila_flow_3.png", "phase3_vanila_flow_1.png",
     "phase3_vanila_flow_2.png", "phase3_vanila_flow_3.png", "phase3_vanila_flow_1.png"},
    6, 0.3f, Easing::SineIn, nullptr, &View::phase4_vanila_action, 2.0f, {980, 540}, true, 0,
    false, true};

// The drags are tried in this order on a move; a release tries the vanilla second.
constexpr const View::Ingredient* kDragOrder[] = {&kFlour, &kSugar, &kMilk, &kVanilla};
constexpr const View::Ingredient* kReleaseOrder[] = {&kFlour, &kVanilla, &kSugar, &kMilk};

// Eggs 1 to 3 (slot 0 unused): start point, z-order, where the yolk lands in the bowl.
struct EggSpec {
    float home[2];
    int z;
    float yolkTo[2];
};
constexpr EggSpec kEggs[4] = {
    {{0, 0}, 0, {0, 0}},
    {{184, 403}, 10, {518, 281}},
    {{130, 343}, 10, {546, 362}},
    {{91, 393}, 1, {466, 348}},
};
constexpr float kEggSpot[2] = {478, 511};
// After the eggs the hand points at the vanilla bottle.
constexpr float kHandAtVanilla[2] = {978, 335};

const kk::Vec2 kAway{-1000, -1000};  // screen points: off the screen

kk::TimedPtr eased(kk::TimedPtr action, Easing e) {
    switch (e) {
        case Easing::SineIn: return kk::easeSineIn(std::move(action));
        case Easing::BounceIn: return kk::easeBounceIn(std::move(action));
        case Easing::None: break;
    }
    return action;
}

}  // namespace

bool Phase_4_Softy_Cup_View3::init() {
    if (!Layer::init()) return false;
    initCommon();
    Phase_Selection = 4;

    hub = embedSoftyHub(*this, {-10000, -1000});  // screen points
    if (!hub) return false;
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
        eggs[e] = addPicture("egg_1.png", kEggs[e].home[0], kEggs[e].home[1], 1, kEggs[e].z);
    bowl = addPicture("phase4_main_bowl.png", 503, 308);
    crack_line = addMarker("line.png", 406, 308, 500);
    crack_line->setScale(widthRatio, heightRatio * 0.7f);
    egg_spot = addMarker("CloseNormal.png", kEggSpot[0], kEggSpot[1]);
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

    hand().setRotation(180);
    hand().setPosition(at(717, 531));  // over the flour

    panel = Setting_Panel::create();
    st9 = panel;
    addChild(panel, 10000);
    panel->Hide_Setting_Panel();
    return true;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase_4_Softy_Cup_View3::onTouchBegan(const kk::Touch& touch) {
    if (hit(next_button, touch) && next_button->opacity() == 255) {
        hub->tap_sound();
        parkHand(hand(), kAway);
        if (auto next = makeScreen("Phase_4_Softy_Cup_View4")) changeScene(next);
    }

    for (const View::Ingredient* in : {&kFlour, &kSugar, &kMilk}) {
        if (hit(this->*in->picture, touch) && this->*in->gate == in->gateOpenWhen) {
            pickIngredient(*in);
            return true;
        }
    }
    if (vanila_ready || egg_pouring) {
        if (hit(vanila_bottle, touch) && vanila_ready) pickIngredient(kVanilla);
    } else {
        eggTouchBegan(touch);
    }
    return true;
}

void Phase_4_Softy_Cup_View3::onTouchMoved(const kk::Touch& touch) {
    for (const View::Ingredient* in : kDragOrder) {
        if (this->*in->picked && !(this->*in->poured)) {
            dragIngredient(*in, touch);
            break;
        }
    }
    eggTouchMoved(touch);
    logTouchMove(touch);
}

void Phase_4_Softy_Cup_View3::onTouchEnded(const kk::Touch&) {
    for (const View::Ingredient* in : kReleaseOrder) {
        if (this->*in->picked && !(this->*in->poured)) {
            releaseIngredient(*in);
            return;
        }
    }
    eggTouchEnded();
}

// ---- the four poured ingredients ----------------------------------------------------------

void Phase_4_Softy_Cup_View3::pickIngredient(const Ingredient& in) {
    hub->tap_sound();
    hand().setPosition(kAway);
    (this->*in.picture)->setLocalZOrder(100);
    pour_spot->setPosition(at(in.pourPoint[0], in.pourPoint[1]));
    this->*in.picked = true;
}

void Phase_4_Softy_Cup_View3::dragIngredient(const Ingredient& in, const kk::Touch& touch) {
    auto& picture = this->*in.picture;
    auto& marker = this->*in.marker;
    marker->setPosition(touch.location);
    picture->setPosition(touch.location);
    // It pours the moment the probe reaches the spot, even with the finger still moving.
    if (pour_spot->boundingBox().intersectsRect(marker->boundingBox())) {
        startPouring(in);
        picture->setOpacity(0);
        (this->*in.pouring)->setOpacity(255);
        this->*in.poured = true;
    }
}

void Phase_4_Softy_Cup_View3::releaseIngredient(const Ingredient& in) {
    const kk::Vec2 home = at(in.home[0], in.home[1]);
    (this->*in.picture)->setPosition(home);
    (this->*in.marker)->setPosition(home);
    if (in.sinksUnderSugar) {
        flour_packet->setLocalZOrder(1);
        suger_packet->setLocalZOrder(100);
    }
    this->*in.picked = false;
    // The hand stays hidden: only a finished pouring brings it back.
}

void Phase_4_Softy_Cup_View3::startPouring(const Ingredient& in) {
    playEffect(in.sound);
    auto& stream = this->*in.stream;
    stream->setOpacity(255);
    std::vector<std::string> frames(in.frames, in.frames + in.frameCount);
    stream->runAction(eased(kk::animateFrames(frames, in.frameDelay), in.easing));
    if (in.showInBowlCall) scheduleOnce(in.showInBowlCall, 1.0f);
    scheduleOnce(in.finishCall, in.finishAfter);
}

void Phase_4_Softy_Cup_View3::showInBowl(const Ingredient& in) {
    if (in.inBowl) (this->*in.inBowl)->setOpacity(255);
}

void Phase_4_Softy_Cup_View3::finishPouring(const Ingredient& in) {
    const kk::Vec2 home = at(in.home[0], in.home[1]);
    auto& picture = this->*in.picture;
    hand().setPosition(at(in.handTo[0], in.handTo[1]));
    if (in.turnsHand) hand().setRotation(in.handRotation);
    (this->*in.marker)->setPosition(home);
    picture->runAction(kk::easeSineIn(kk::moveTo(0.5f, home)));
    if (in.sinksUnderSugar) {
        flour_packet->setLocalZOrder(1);
        suger_packet->setLocalZOrder(100);
    }
    // The flour's stream would run on for another second; it leaves with the packet.
    (this->*in.stream)->setPosition(kAway);
    (this->*in.pouring)->setPosition(kAway);
    picture->setOpacity(255);
    if (in.opensNext) this->*in.opensNext = true;
    if (in.showsNext) next_button->setOpacity(255);
}

void Phase_4_Softy_Cup_View3::phase4_flour_animation() { startPouring(kFlour); }
void Phase_4_Softy_Cup_View3::phase4_suger_animation() { startPouring(kSugar); }
void Phase_4_Softy_Cup_View3::phase4_milk_animation() { startPouring(kMilk); }
void Phase_4_Softy_Cup_View3::phase4_vanila_animation() { startPouring(kVanilla); }
void Phase_4_Softy_Cup_View3::phase4_flour_action1(float) { showInBowl(kFlour); }
void Phase_4_Softy_Cup_View3::phase4_suger_action1(float) { showInBowl(kSugar); }
void Phase_4_Softy_Cup_View3::phase4_flour_action(float) { finishPouring(kFlour); }
void Phase_4_Softy_Cup_View3::phase4_suger_action(float) { finishPouring(kSugar); }
void Phase_4_Softy_Cup_View3::phase4_milk_action(float) { finishPouring(kMilk); }
void Phase_4_Softy_Cup_View3::phase4_vanila_action(float) { finishPouring(kVanilla); }

// ---- the eggs ---------------------------------------------------------------------------

void Phase_4_Softy_Cup_View3::eggTouchBegan(const kk::Touch& touch) {
    if (egg_index < 1 || egg_index > 3) return;
    const int e = egg_index;
    if (!hit(eggs[e], touch) || !eggs_ready) return;
    hub->tap_sound();
    hand().setPosition(kAway);
    egg_picked = false;
    cracked_egg_picked = false;
    egg_picked = true;
    auto& audio = kk::Director::instance().audio();
    if (egg_cracked[e]) {
        audio.stopAllEffects();
        cracked_egg_picked = true;
    }
    if (egg_placed[e]) {
        audio.stopAllEffects();
        playEffect("Egg brack.mp3");
        eggs[e]->runAction(kk::easeSineIn(kk::rotateTo(0.2f, 90)));
        egg_pouring = true;
        phase4_eggs_action();
    }
}

void Phase_4_Softy_Cup_View3::eggTouchMoved(const kk::Touch& touch) {
    if (egg_index < 1 || egg_index > 3) return;
    const int e = egg_index;
    auto& egg = eggs[e];
    // Both rules are tried on every move: after an egg has opened, the flags are still
    // set, so the next egg follows the finger at once.
    if (egg_picked && !egg_cracked[e]) {
        egg->setPosition(touch.location);
        if (crack_line->boundingBox().intersectsRect(egg->boundingBox())) {
            if (e > 1) kk::log("Egg++++++++%d", e);
            playEffect("Egg crack.mp3");
            egg->setPicture("phase3_egg.png");
            egg_cracked[e] = true;
            putEggHome(e);
        }
    }
    if (cracked_egg_picked && !egg_placed[e]) {
        egg->setPosition(touch.location);
        if (egg_spot->boundingBox().intersectsRect(egg->boundingBox())) {
            egg->setPosition(at(kEggSpot[0], kEggSpot[1]));
            egg_placed[e] = true;
        }
    }
}

void Phase_4_Softy_Cup_View3::eggTouchEnded() {
    if (egg_index < 1 || egg_index > 3) return;
    const int e = egg_index;
    // An uncracked egg goes home; a cracked one stays where the finger left it.
    if (egg_picked && !egg_cracked[e]) {
        putEggHome(e);
        eggs[e]->setLocalZOrder(kEggs[e].z);
        egg_picked = false;
        cracked_egg_picked = false;
    }
}

void Phase_4_Softy_Cup_View3::putEggHome(int e) {
    eggs[e]->setPosition(at(kEggs[e].home[0], kEggs[e].home[1]));
}

void Phase_4_Softy_Cup_View3::phase4_eggs_action() {
    if (egg_index < 1 || egg_index > 3) return;
    const EggSpec& spec = kEggs[egg_index];
    shell_half1 = addPicture("phase4_egg_1.png", 471, 515);
    shell_half1->setAnchorPoint({0, 0.5f});
    shell_half2 = addPicture("phase4_egg_2.png", 476, 516);
    shell_half2->setAnchorPoint({1, 0.5f});
    yolk = addPicture("phase4egg.png", 476, 506, 1, 200);
    shell_half1->runAction(kk::easeSineIn(kk::rotateBy(1.0f, -30)));
    shell_half2->runAction(kk::easeSineIn(kk::rotateBy(1.0f, 30)));
    eggs[egg_index]->setOpacity(0);
    yolk->runAction(kk::easeSineIn(kk::moveTo(1.5f, at(spec.yolkTo[0], spec.yolkTo[1]))));
    scheduleOnce(&Phase_4_Softy_Cup_View3::phase4_eggs_action1, 1.5f);
}

void Phase_4_Softy_Cup_View3::phase4_eggs_action1(float) {
    if (shell_half1) shell_half1->setOpacity(0);
    if (shell_half2) shell_half2->setOpacity(0);
    ++egg_index;
    egg_pouring = false;
    if (egg_index == 4) {
        hand().setRotation(180);
        hand().setPosition(at(kHandAtVanilla[0], kHandAtVanilla[1]));
        vanila_ready = true;
        egg_picked = false;
        cracked_egg_picked = false;
        for (int e = 1; e <= 3; ++e) eggs[e]->setPosition(kAway);
        if (shell_half1) shell_half1->setPosition(kAway);
        if (shell_half2) shell_half2->setPosition(kAway);
        egg_index = 0;
    }
    kk::log("++++++++++++%d", egg_index);
}
