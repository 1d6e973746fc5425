#include "dishes/pizza/Phase1_Pizza_View.h"

#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st;

using View = Phase1_Pizza_View;

namespace {

// A drag hint: the hand sweeps from one design point to another, turning between the
// two angles; some first set the hand's rotation.
struct Hint {
    float from[2];
    float to[2];
    float fromAngle, toAngle;
    bool setsRotation;
    float rotation;
};

constexpr Hint kDoughReadyHint{{245, 621}, {486, 441}, 0, 180, true, 0};
constexpr Hint kKetchupPlacedHint{{195, 216}, {422, 254}, -90, 90, false, 0};
constexpr Hint kBlackSaltPlacedHint{{233, 358}, {422, 254}, -90, 90, false, 0};
// Once the white salt is on, the hand pulses under the next button.
// Until the base is ready it points down at the dough.
constexpr float kHandAtDough[3] = {546, 313, 180};

constexpr const char* kDoughStages[] = {"Pizza_base_2.png", "Pizza_base_3.png", "Pizza_base_4.png"};

constexpr float kKetchupHome[2] = {912, 413};
// Where the first and the second splash land.
constexpr float kSplashes[2][2] = {{524, 305}, {608, 250}};
// Splashes and sprinkles are made here, off the screen, until they land.
constexpr float kMadeOffScreen[2] = {-100, -100};

const kk::Vec2& kParked = kFarOffScreen;

}  // namespace

struct Phase1_Pizza_View::Vegetable {
    kk::Ref<kk::Sprite> View::*source;
    kk::Ref<kk::Sprite> View::*piece;
    bool View::*held;
    bool View::*placed;
    int View::*count;
    const char* piecePicture;
    float madeAt[2];
    // Where a piece dropped off the pizza goes, in screen points.
    float missedTo[2];
    Hint placedHint;
};

struct Phase1_Pizza_View::Salt {
    kk::Ref<kk::Sprite> View::*shaker;
    kk::Ref<kk::Sprite> View::*pouring;
    kk::Ref<kk::Sprite> View::*sprinkle;
    bool View::*held;
    bool View::*placed;
    const char* sprinklePicture;
    float home[2];
    float sprinkleTo[2];
    // The white salt's lift takes the probe home with it; the black salt's leaves it.
    bool probeGoesHome;
    // The white salt finishes the pizza: next, the panel and a pulse instead of a sweep.
    bool finishes;
    Hint placedHint;
};

namespace {

// In the order the shelf opens them.
// clang-format off
constexpr View::Vegetable kVegetables[] = {
    {&View::onion, &View::onion_piece, &View::onion_held, &View::onion_placed,
     &View::onion_count, "Veg_onion.png", {234, 717}, {-11000, 10000},
     {{384, 659}, {486, 441}, 0, 180, false, 0}},
    {&View::tomato_bowl, &View::tomato_piece, &View::tomato_held, &View::tomato_placed,
     &View::tomato_count, "Veg_tomato.png", {380, 720}, {-1000, -1000},
     {{511, 645}, {486, 441}, 0, 180, false, 0}},
    {&View::kiwi, &View::kiwi_piece, &View::kiwi_held, &View::kiwi_placed,
     &View::kiwi_count, "Veg_kiwi.png", {498, 703}, {-1000, -1000},
     {{641, 651}, {645, 431}, 0, 180, false, 0}},
    {&View::olive_bowl, &View::olive_piece, &View::olive_held, &View::olive_placed,
     &View::olive_count, "Veg_olive.png", {639, 716}, {-1000, -1000},
     {{783, 651}, {645, 431}, 0, 180, false, 0}},
    {&View::coriander, &View::coriander_piece, &View::coriander_held, &View::coriander_placed,
     &View::coriander_count, "Veg_corianderindian.png", {781, 719}, {-1000, -1000},
     {{854, 367}, {699, 356}, 90, -90, true, 90}},
};

constexpr View::Salt kBlackSalt{
    &View::black_salt, &View::black_salt_pouring, &View::black_salt_sprinkle,
    &View::black_salt_held, &View::black_salt_placed, "phase1_black_salt.png",
    {128, 229}, {545, 324}, false, false, kBlackSaltPlacedHint};
constexpr View::Salt kWhiteSalt{
    &View::white_salt, &View::white_salt_pouring, &View::white_salt_sprinkle,
    &View::white_salt_held, &View::white_salt_placed, "phase1_white_salt.png",
    {167, 383}, {528, 209}, true, true, {}};
// clang-format on
constexpr int kPiecesPerVegetable = 6;

}  // namespace

bool Phase1_Pizza_View::init() {
    if (!initScreen())
        return false;

    addPicture("kitchen_main_bg.png", 512, 384);
    board = addPicture("wood_pizza_base.png", 543, 258);
    dough = addPicture("Pizza_base_1.png", 541, 260);
    black_salt = addPicture("black_salt.png", 128, 229, 1, 100);
    black_salt_pouring = addMarker("black_salt_1.png", 128, 229, 100);
    white_salt = addPicture("white_salt.png", 167, 383, 1, 100);
    white_salt_pouring = addMarker("white_salt_1.png", 167, 383, 100);
    ketchup_bottle = addPicture("katch_up_2.png", kKetchupHome[0], kKetchupHome[1], 1, 100);
    ketchup_squeezing = addMarker("katch_up_1.png", kKetchupHome[0], kKetchupHome[1], 100);
    // Used only for its box, like the other hit areas; it must not show as a home button.
    probe = addMarker("home.png", kKetchupHome[0], kKetchupHome[1]);
    next_button = addNextButton();
    shelf = addPicture("phase1_panel.png", 504, 707);
    onion = addPicture("onion.png", 233, 707);
    tomato_bowl = addPicture("bowl_tomato.png", 379, 707);
    kiwi = addPicture("kiwi.png", 504, 707);
    olive_bowl = addPicture("bowl_olive.png", 642, 707);
    coriander = addPicture("corianderindian.png", 777, 707);
    pizza_zone = addMarker("2.png", 541, 260);
    // Only the first open topping is tested: the others are named here so that the grown
    // area of the one that is open never takes a tap on them.
    answersOn({next_button, dough, onion, tomato_bowl, kiwi, olive_bowl, coriander, ketchup_bottle,
               black_salt, white_salt});
    // Over the shakers and over the pieces made later, so that toppings never hide it.
    hand = addHand(546, 313, 200);
    hand->setRotation(180);
    hand->runAction(handPulse());

    panel = Setting_Panel::addGathered(*this);
    st = panel;
    return true;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase1_Pizza_View::onTouchBegan(const kk::Touch& touch) {
    m_metThePizza = false;
    if (reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        parkTheHand();
        panel->Hide_Setting_Panel();
        if (auto oven = makeScreen("Phase1_Pizza_View1"))
            changeScene(oven);
    }
    if (reach(dough, touch) && !base_ready)
        tapDough();
    takeTopping(touch);
    return true;
}

void Phase1_Pizza_View::onTouchMoved(const kk::Touch& touch) {
    kk::log("%f %f", touch.location.x, touch.location.y);
    bool dragging = false;
    for (const Vegetable& v : kVegetables) {
        if (this->*v.held) {
            (this->*v.piece)->setPosition(touch.location);
            dragging = true;
            break;
        }
    }
    if (!dragging && ketchup_held && !ketchup_placed)
        dragKetchup(touch);
    dragSalt(kBlackSalt, touch);
    dragSalt(kWhiteSalt, touch);
    logTouchMove(touch);
}

void Phase1_Pizza_View::onTouchEnded(const kk::Touch& touch) {
    bool released = false, missed = false;
    for (const Vegetable& v : kVegetables) {
        if (this->*v.held) {
            missed = !releaseVegetable(v, touch);
            released = true;
            break;
        }
    }
    if (!released && ketchup_held)
        releaseKetchup();
    releaseSalt(kBlackSalt);
    releaseSalt(kWhiteSalt);
    // The bottle or a shaker lifted before it met the pizza went home: what to do with it
    // shows again at once, as after a piece dropped beside the pizza.
    const bool carrying = (!ketchup_placed && ketchup_held) ||
                          (ketchup_placed && !black_salt_placed && black_salt_held) ||
                          (black_salt_placed && !white_salt_placed && white_salt_held);
    if (!released && carrying && !m_metThePizza)
        missed = true;
    if (missed && hand->numberOfRunningActions() == 0)
        hintAgain();
}

// ---- the dough ----------------------------------------------------------------------------

void Phase1_Pizza_View::tapDough() {
    tap_sound();
    parkTheHand();
    ++base_tap_count;
    if (base_tap_count >= 1 && base_tap_count <= 3)
        dough->setPicture(kDoughStages[base_tap_count - 1]);
    if (base_tap_count == 3) {
        hand->setPosition(at(kDoughReadyHint.from[0], kDoughReadyHint.from[1]));
        hand->setRotation(kDoughReadyHint.rotation);
        base_ready = true;
        sweep(kDoughReadyHint.from, kDoughReadyHint.to, kDoughReadyHint.fromAngle,
              kDoughReadyHint.toAngle);
    }
}

// ---- taking a topping ---------------------------------------------------------------------

// Only the first open topping is looked at; a touch that misses its source does nothing.
// The onion alone waits for the dough, so the tomato can be taken before the dough is done.
void Phase1_Pizza_View::takeTopping(const kk::Touch& touch) {
    for (const Vegetable& v : kVegetables) {
        if (this->*v.placed)
            continue;
        if (v.held == &View::onion_held && !base_ready)
            continue;
        if (reach(this->*v.source, touch))
            takeVegetable(v);
        return;
    }
    if (!ketchup_placed) {
        if (reach(ketchup_bottle, touch))
            takeKetchup();
    } else if (reach(black_salt, touch) && !black_salt_placed) {
        takeSalt(kBlackSalt);
    } else if (reach(white_salt, touch) && !white_salt_placed && black_salt_placed) {
        takeSalt(kWhiteSalt);
    }
}

void Phase1_Pizza_View::takeVegetable(const Vegetable& v) {
    tap_sound();
    parkTheHand();
    this->*v.piece = addPicture(v.piecePicture, v.madeAt[0], v.madeAt[1]);
    int& count = this->*v.count;
    ++count;
    kk::log("+++++++++++++++++++++++++++++++++++%d", count);
    this->*v.held = true;
}

void Phase1_Pizza_View::takeKetchup() {
    tap_sound();
    parkTheHand();
    ketchup_splash = addPicture("katch_up.png", kMadeOffScreen[0], kMadeOffScreen[1]);
    ketchup_held = true;
    ++ketchup_count;
}

void Phase1_Pizza_View::takeSalt(const Salt& s) {
    tap_sound();
    parkTheHand();
    this->*s.sprinkle = addPicture(s.sprinklePicture, kMadeOffScreen[0], kMadeOffScreen[1]);
    this->*s.held = true;
}

// ---- dragging -----------------------------------------------------------------------------

// Over the pizza zone, or with the finger anywhere over the drawn pizza, or where the
// hand's sweep ends: a child lets go where the hand arrived, pointing up at the edge of
// the pizza, or where it then turned to point down onto it.
bool Phase1_Pizza_View::onThePizza(const kk::Ref<kk::Sprite>& carried, kk::Vec2 finger) const {
    return pizza_zone->boundingBox().intersectsRect(carried->boundingBox()) ||
           near(dough, finger) || underTheHand(m_sweepEnd, finger);
}

void Phase1_Pizza_View::dragKetchup(const kk::Touch& touch) {
    ketchup_bottle->setPosition(touch.location);
    ketchup_squeezing->setPosition(touch.location);
    probe->setPosition(touch.location);
    if (!onThePizza(probe, touch.location))
        return;
    m_metThePizza = true;
    ketchup_bottle->setOpacity(0);
    ketchup_squeezing->setOpacity(255);
    // The latest splash lands by the number of taps on the bottle: a second tap before
    // the first splash landed completes the ketchup at once. A third or later tap counts
    // as the second too; otherwise a child who tapped the bottle three times could never
    // finish the pizza.
    if (ketchup_count == 1) {
        ketchup_splash->setPosition(at(kSplashes[0][0], kSplashes[0][1]));
    } else if (ketchup_count >= 2) {
        ketchup_splash->setPosition(at(kSplashes[1][0], kSplashes[1][1]));
        ketchup_placed = true;
        sweep(kKetchupPlacedHint.from, kKetchupPlacedHint.to, kKetchupPlacedHint.fromAngle,
              kKetchupPlacedHint.toAngle);
    }
}

void Phase1_Pizza_View::dragSalt(const Salt& s, const kk::Touch& touch) {
    if (!(this->*s.held) || this->*s.placed)
        return;
    auto& shaker = this->*s.shaker;
    auto& pouring = this->*s.pouring;
    shaker->setPosition(touch.location);
    pouring->setPosition(touch.location);
    probe->setPosition(touch.location);
    if (!onThePizza(probe, touch.location))
        return;
    m_metThePizza = true;
    playEffect("Salt shaker.mp3");
    shaker->setOpacity(0);
    pouring->setOpacity(255);
    (this->*s.sprinkle)->setPosition(at(s.sprinkleTo[0], s.sprinkleTo[1]));
    this->*s.placed = true;
    if (s.finishes) {
        next_button->setOpacity(255);
        panel->Show_Setting_Panel();
        // The salt's own way stops: left running, it would carry the hand off next.
        parkTheHand();
        hand->setPosition(at(kHandAtNext));
        hand->setRotation(0);
        hand->runAction(handPulseShown());
    } else {
        sweep(s.placedHint.from, s.placedHint.to, s.placedHint.fromAngle, s.placedHint.toAngle);
    }
}

// ---- lifting ------------------------------------------------------------------------------

// A vegetable lands when the finger lifts with its piece over the pizza; one that misses
// gives its count back and leaves the screen, but stays held: that same piece follows the
// next drag, wherever it starts, and is tried again when that finger lifts. False for a
// miss.
bool Phase1_Pizza_View::releaseVegetable(const Vegetable& v, const kk::Touch& touch) {
    auto& piece = this->*v.piece;
    int& count = this->*v.count;
    if (!onThePizza(piece, touch.location)) {
        --count;
        piece->setPosition(v.missedTo[0], v.missedTo[1]);
        return false;
    }
    if (count < 1 || count > kPiecesPerVegetable)
        return true;
    if (count == 1) {
        piece->runAction(kk::easeSineIn(kk::moveTo(0.5f, touch.location)));
    } else {
        piece->setPosition(touch.location);
    }
    this->*v.held = false;
    if (count == kPiecesPerVegetable) {
        this->*v.placed = true;
        const Hint& h = v.placedHint;
        if (h.setsRotation)
            hand->setRotation(h.rotation);
        sweep(h.from, h.to, h.fromAngle, h.toAngle);
    }
    return true;
}

// The bottle goes home on every lift, and the probe with it, even once the salts are
// being dragged: the ketchup's held flag is never cleared.
void Phase1_Pizza_View::releaseKetchup() {
    ketchup_bottle->setOpacity(255);
    ketchup_squeezing->setOpacity(0);
    const kk::Vec2 home = at(kKetchupHome[0], kKetchupHome[1]);
    ketchup_bottle->setPosition(home);
    ketchup_squeezing->setPosition(home);
    probe->setPosition(home);
}

void Phase1_Pizza_View::releaseSalt(const Salt& s) {
    if (!(this->*s.held))
        return;
    auto& shaker = this->*s.shaker;
    auto& pouring = this->*s.pouring;
    pouring->setOpacity(0);
    shaker->setOpacity(255);
    const kk::Vec2 home = at(s.home[0], s.home[1]);
    shaker->setPosition(home);
    pouring->setPosition(home);
    if (s.probeGoesHome)
        probe->setPosition(home);
}

// ---- the hand -----------------------------------------------------------------------------

void Phase1_Pizza_View::parkTheHand() {
    parkHand(*hand, kParked);
}

// The hint of the step the child is on, as the step before it started it: each topping's
// sweep starts where its source is and ends over the pizza, and none moves, so the hint
// from where things are now is the same.
bool Phase1_Pizza_View::showStepHint() {
    parkTheHand();
    if (!base_ready) {
        hand->setPosition(at(kHandAtDough[0], kHandAtDough[1]));
        hand->setRotation(kHandAtDough[2]);
        hand->runAction(handPulseShown());
        return true;
    }
    const Hint* h = nullptr;
    for (int k = 0; k < 5 && !h; ++k) {
        if (!(this->*kVegetables[k].placed))
            h = k == 0 ? &kDoughReadyHint : &kVegetables[k - 1].placedHint;
    }
    if (!h && !ketchup_placed)
        h = &kVegetables[4].placedHint;
    else if (!h && !black_salt_placed)
        h = &kKetchupPlacedHint;
    else if (!h && !white_salt_placed)
        h = &kBlackSaltPlacedHint;
    if (!h) {
        hand->setPosition(at(kHandAtNext));
        hand->setRotation(0);
        hand->runAction(handPulseShown());
        return true;
    }
    hand->setRotation(h->fromAngle);
    sweep(h->from, h->to, h->fromAngle, h->toAngle);
    return true;
}

void Phase1_Pizza_View::sweep(const float from[2], const float to[2], float fromAngle,
                              float toAngle) {
    m_sweepEnd = at(to[0], to[1]);
    // The way shown before stops: two ways at once pull the hand between them.
    const float rotation = hand->rotation();
    parkTheHand();
    hand->setRotation(rotation);
    sweepHand(*hand, at(from[0], from[1]), at(to[0], to[1]), fromAngle, toAngle);
}
