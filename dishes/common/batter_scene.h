// The batter scene that the softy and the cake share: ingredients poured in a fixed order
// (batter_pour.h), the three eggs among them (batter_eggs.h), the hint hand (batter_hint.h)
// and a next button at the end. A dish's batter is a `Screen<View, BatterScene<View>>`
// that lays out its pictures and gives its table: one row per ingredient (what it is made
// of, where it lies, what happens as it is picked, poured and done) and the scene's own
// points. The gesture is written here once.
//
// Only one ingredient is ever dragged: each opens when the one before it is done.
//
// `View` declares `static const EggLayout& eggLayout()` and
// `static const BatterTable<View>& batterTable()`, both constant tables of its source.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/batter_eggs.h"
#include "dishes/common/batter_hint.h"
#include "dishes/common/batter_pour.h"
#include "dishes/common/kitchen_hub.h"
#include "engine/node.h"

template <class View>
struct PourIngredient {
    using Picture = kk::Ref<kk::Sprite> View::*;
    struct TouchDown {
        bool movesSpot;  // the pour spot goes to `spot`
        float spot[2];
        int restZ, pouringZ;  // z-orders given to the picture at rest and the pouring one (0: kept)
    };
    struct InBowl {
        Picture atOnce;  // shown as the pour begins (null: none)
        Picture later;   // shown a second in by `laterCall` (null: none)
        void (View::*laterCall)(float);
    };
    struct Finish {
        void (View::*call)(float);
        float after;
        bool View::*opens;  // null: the next button shows instead
        bool movesHand;     // false: the hand stays away and the next hint shows at once
        DesignPoint handTo;
        bool turnsHand;
        float handRotation;
        float markerTo[2];  // the marker's place afterwards
    };
    // A picture's z-order once the ingredient is done (null picture: none).
    struct Restack {
        Picture picture;
        int z;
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
    Restack restack[2];
    bool restacksOnRelease;  // also when it is let go before it pours
};

// After the pour, the stream and the tilted picture leave the screen or hide.
enum class PourLeaves { OffScreen, Hidden };

template <class View>
struct BatterTable {
    // In the order they open; the first `beforeEggs` come before the eggs.
    const PourIngredient<View>* ingredients[6];
    int count;
    int beforeEggs;
    bool View::*eggsReady;  // the eggs may be handled
    bool View::*afterEggs;  // the third egg is in; a touch no longer tries the eggs
    void (View::*eggsOpened)(float);
    BowlOpening bowl;    // over it an ingredient pours, and the hint's sweep ends in it
    float handFirst[2];  // the kitchen's hand at the start, over the first ingredient
    float handAway[2];   // screen points: while the child handles an ingredient
    PourLeaves leaves;
    bool markerHomeOnRelease;  // false: it stays where the finger left it
};

template <class View>
class BatterScene : public SceneLayer, public BatterEggs, public StepProgress {
public:
    using Ingredient = PourIngredient<View>;

    // From the first pour on, the bowl holds what the kitchen's tool would throw away.
    bool stepHasProgress() const override { return view().*table().ingredients[0]->parts.poured; }

    BatterScene() : BatterEggs(View::eggLayout()) {}

    // The next button, the pour spot above the bowl (an invisible box) and the drag hint's
    // hand, drawn over the bowl and the eggs (off the screen otherwise).
    kk::Ref<kk::Sprite> next_button, pour_spot, hint_hand;

    // An ingredient's pour begins: its stream, what shows in the bowl, the finish timer.
    void startPouring(const Ingredient& in) {
        runPourStream(*(view().*in.parts.stream), in.pour);
        if (in.inBowl.atOnce)
            (view().*in.inBowl.atOnce)->setOpacity(255);
        if (in.inBowl.laterCall)
            this->scheduleOnce(in.inBowl.laterCall, 1.0f);
        this->scheduleOnce(in.finish.call, in.finish.after);
    }
    void showInBowl(const Ingredient& in) { (view().*in.inBowl.later)->setOpacity(255); }
    // The pour is over: the ingredient goes home and the next one opens.
    void finishPouring(const Ingredient& in);
    // Opens the current egg over the bowl; 1.5 s later the next egg is current.
    void openCurrentEgg() {
        openEgg(*this);
        this->scheduleOnce(table().eggsOpened, 1.5f);
    }
    void eggIsOpen() {
        if (eggOpened(m_hand))
            view().*table().afterEggs = true;
    }

protected:
    // Call in `init` once the ratios are known, after the layout: the hint hand on top.
    void attachHands(const kk::Ref<kk::Sprite>& kitchenHand) {
        setEggRatios(widthRatio, heightRatio);
        hint_hand = addHand(0, 0, 900);
        hint_hand->setPosition(awayFromScreen());
        m_hand.attach(kitchenHand, hint_hand);
        m_hand.turnTo(180);
        m_hand.moveTo(at(table().handFirst[0], table().handFirst[1]));
    }
    bool nextTapped(const kk::Touch& touch) const {
        return reach(next_button, touch) && isShown(next_button);
    }

    // What the hand shows answers where it is drawn and where the fingertip points; then
    // the ingredient touched, or else the egg.
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    bool showStepHint() override;

    HintHand m_hand;  // the embedded kitchen's hand

private:
    int m_eggStepAtTouch = 0;  // eggStep() when the touch going on began
    // Where the drag hint's hand waits, and where a stream goes after its pour.
    static kk::Vec2 awayFromScreen() { return {-1000, -1000}; }

    View& view() { return static_cast<View&>(*this); }
    const View& view() const { return static_cast<const View&>(*this); }
    static const BatterTable<View>& table() { return View::batterTable(); }

    // The ingredient that is next (open and not poured yet), or null.
    const Ingredient* openIngredient() const {
        for (int k = 0; k < table().count; ++k) {
            const Ingredient* in = table().ingredients[k];
            if (gateOpen(*in) && !(view().*in->parts.poured))
                return in;
        }
        return nullptr;
    }
    bool gateOpen(const Ingredient& in) const { return view().*in.gate == in.gateOpenWhen; }
    bool overBowl(const kk::Touch& touch, float margin) const {
        return table().bowl.contains(touch.location.x / widthRatio, touch.location.y / heightRatio,
                                     margin);
    }
    // The open ingredient takes the touch: on its picture, or beside it or at the hand's
    // fingertip unless another ingredient is drawn there.
    bool claims(const Ingredient& open, const kk::Touch& touch) const;
    bool pointedAt(const kk::Touch& touch) const;
    // The first of `from` to `to` (in the table's order) whose picture is touched while it
    // may be picked; picked, true.
    bool pickTouched(int from, int to, const kk::Touch& touch);
    void pickIngredient(const Ingredient& in);
    void releaseIngredient(const Ingredient& in, const kk::Touch& touch);
    void restack(const Ingredient& in) {
        for (const auto& r : in.restack)
            if (r.picture)
                (view().*r.picture)->setLocalZOrder(r.z);
    }
};

template <class View>
bool BatterScene<View>::onTouchBegan(const kk::Touch& touch) {
    m_eggStepAtTouch = eggStep();
    const Ingredient* open = openIngredient();
    if (open && claims(*open, touch)) {
        pickIngredient(*open);
        return true;
    }
    const BatterTable<View>& t = table();
    if (pickTouched(0, t.beforeEggs, touch))
        return true;
    if (view().*t.afterEggs || egg_pouring)
        pickTouched(t.beforeEggs, t.count, touch);
    else if (eggTouchBegan(touch, view().*t.eggsReady, pointedAt(touch), *this, m_hand))
        openCurrentEgg();
    return true;
}

template <class View>
void BatterScene<View>::onTouchMoved(const kk::Touch& touch) {
    // It pours the moment the probe reaches the spot or the finger is over the bowl, even
    // with the finger still moving.
    const bool over = overBowl(touch, 0);
    for (int k = 0; k < table().count; ++k) {
        const Ingredient& in = *table().ingredients[k];
        if (dragToPour(view(), in.parts, *pour_spot, touch.location, over))
            startPouring(in);
    }
    eggTouchMoved(touch);
    logTouchMove(touch);
}

template <class View>
void BatterScene<View>::onTouchEnded(const kk::Touch& touch) {
    bool released = false;
    for (int k = 0; k < table().count && !released; ++k) {
        const Ingredient& in = *table().ingredients[k];
        if (isDragged(view(), in.parts)) {
            releaseIngredient(in, touch);
            released = true;
        }
    }
    if (!released)
        eggTouchEnded(touch);
    // A miss, a crack or a touch that hid the hand: the step's hint at once; so also
    // when an egg was cracked or held over the bowl while the hand went on with its way.
    if (m_hand.away() || eggStep() != m_eggStepAtTouch)
        hintAgain();
}

template <class View>
bool BatterScene<View>::showStepHint() {
    if (isShown(next_button)) {
        m_hand.pulseAt(at(kHandAtNextHigh), 0);
        return true;
    }
    if (egg_pouring)
        return false;
    const BatterTable<View>& t = table();
    if (const Ingredient* open = openIngredient()) {
        const kk::Vec2 p = (view().*open->parts.picture)->position();
        m_hand.sweep({p.x, p.y + 50 * heightRatio},
                     handAbove(t.bowl.cx, t.bowl.cy, widthRatio, heightRatio));
        return true;
    }
    // Otherwise a pour runs (its finish shows the next hint) or an egg is next.
    return view().*t.eggsReady && !(view().*t.afterEggs) && eggHint(m_hand);
}

template <class View>
bool BatterScene<View>::claims(const Ingredient& open, const kk::Touch& touch) const {
    if (hit(view().*open.parts.picture, touch))
        return true;
    for (int k = 0; k < table().count; ++k) {
        const Ingredient* in = table().ingredients[k];
        if (in != &open && hit(view().*in->parts.picture, touch))
            return false;
    }
    return reach(view().*open.parts.picture, touch) || pointedAt(touch);
}

// Where the pulsing hand's fingertip points, as near as a tap counts there.
template <class View>
bool BatterScene<View>::pointedAt(const kk::Touch& touch) const {
    if (m_hand.sweeping() || m_hand.away())
        return false;
    const kk::Vec2 tip = m_hand.fingertip();
    const float dx = (touch.location.x - tip.x) / widthRatio;
    const float dy = (touch.location.y - tip.y) / heightRatio;
    return dx * dx + dy * dy <= kFingertipReach * kFingertipReach;
}

template <class View>
bool BatterScene<View>::pickTouched(int from, int to, const kk::Touch& touch) {
    for (int k = from; k < to; ++k) {
        const Ingredient& in = *table().ingredients[k];
        if (hit(view().*in.parts.picture, touch) && gateOpen(in)) {
            pickIngredient(in);
            return true;
        }
    }
    return false;
}

template <class View>
void BatterScene<View>::pickIngredient(const Ingredient& in) {
    tap_sound();
    m_hand.moveTo({table().handAway[0], table().handAway[1]});
    view().*in.parts.picked = true;
    const typename Ingredient::TouchDown& d = in.down;
    if (d.movesSpot)
        pour_spot->setPosition(at(d.spot[0], d.spot[1]));
    if (d.restZ)
        (view().*in.parts.picture)->setLocalZOrder(d.restZ);
    if (d.pouringZ)
        (view().*in.parts.pouring)->setLocalZOrder(d.pouringZ);
}

template <class View>
void BatterScene<View>::releaseIngredient(const Ingredient& in, const kk::Touch& touch) {
    auto& picture = view().*in.parts.picture;
    auto& marker = view().*in.parts.marker;
    // Let go anywhere over the bowl, it pours there.
    if (overBowl(touch, kFingerMargin)) {
        picture->setPosition(touch.location);
        marker->setPosition(touch.location);
        tipOver(view(), in.parts);
        startPouring(in);
        return;
    }
    const kk::Vec2 home = at(in.home[0], in.home[1]);
    picture->setPosition(home);
    picture->setOpacity(255);
    if (table().markerHomeOnRelease)
        marker->setPosition(home);
    if (in.restacksOnRelease)
        restack(in);
    view().*in.parts.picked = false;
}

template <class View>
void BatterScene<View>::finishPouring(const Ingredient& in) {
    const typename Ingredient::Finish& f = in.finish;
    if (f.opens)
        view().*f.opens = true;
    else
        next_button->setOpacity(255);
    if (f.movesHand)
        m_hand.moveTo(at(f.handTo));
    if (f.turnsHand)
        m_hand.turnTo(f.handRotation);
    (view().*in.parts.marker)->setPosition(at(f.markerTo[0], f.markerTo[1]));
    // Shown again where the finger left it, it slides home.
    slideHome(*(view().*in.parts.picture), at(in.home[0], in.home[1]));
    auto& stream = view().*in.parts.stream;
    auto& pouring = view().*in.parts.pouring;
    if (table().leaves == PourLeaves::OffScreen) {
        // A stream would run on for another second; it leaves with its packet.
        stream->setPosition(awayFromScreen());
        pouring->setPosition(awayFromScreen());
    } else {
        stream->setOpacity(0);
        pouring->setOpacity(0);
    }
    restack(in);
    if (!f.movesHand)
        hintAgain();
}
