// The common shape of every screen: a layer with a factory and a scene wrapper, the
// visible size and ratios read once, a touch listener bound to four handlers (touches
// are claimed but never swallowed), and the design-space placement helpers.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hint_gesture.h"
#include "engine/director.h"
#include "engine/node.h"

// A point of the 1024 x 768 design space.
struct DesignPoint {
    float x, y;
};
// The hand under the next button: most steps pulse it at (980, 546); the kitchens' panels,
// the batters, the mixings and the onion board six units higher.
inline constexpr DesignPoint kHandAtNext{980, 546};
inline constexpr DesignPoint kHandAtNextHigh{980, 540};

class SceneLayer : public kk::Layer {
public:
    // The click, when sound is on.
    void tap_sound();
    // Starts a looping effect when sound is on. The screen owns it: it is stopped when the
    // screen's scene is left, whichever way, unless something stopped it before.
    void playLoopingEffect(const char* file);
    // Stops the looping effects this screen started and that still play.
    void onExit() override;

    // For an assist that does the step's gesture: the screen of `scene` is asked for its
    // step's hand now (shown again, wherever it was), and the gesture it shows is read.
    // None while the step has nothing to point at (something still moves).
    static std::optional<HintGesture> askStepGesture(kk::Scene& scene);
    // The gesture the hands of `scene` show now, without asking.
    static std::optional<HintGesture> shownGesture(const kk::Scene& scene);

protected:
    // Visible size, ratios, the two size log lines and the touch listener.
    void initCommon();
    // The start of every screen's init: the layer base, then initCommon. False when the
    // layer base fails.
    bool initScreen() {
        if (!Layer::init())
            return false;
        initCommon();
        return true;
    }

    // The hand for the step the child is on, from where things are now: the gesture the
    // step's own hint gives, or a pulse on what is to be touched next where the step has
    // none. False when there is nothing to point at yet (something is still moving).
    // A screen that shows no hand at all keeps the default.
    virtual bool showStepHint() { return false; }
    // The step's hand at once: a piece that went home after a miss.
    void hintAgain();

    virtual bool onTouchBegan(const kk::Touch&) { return true; }
    virtual void onTouchMoved(const kk::Touch& touch) { logTouchMove(touch); }
    virtual void onTouchEnded(const kk::Touch&) {}
    virtual void onTouchCancelled(const kk::Touch&) {}
    static void logTouchMove(const kk::Touch& touch);

    // A design point of the 1024 x 768 space in screen points.
    kk::Vec2 at(float x, float y) const { return {x * widthRatio, y * heightRatio}; }
    kk::Vec2 at(DesignPoint p) const { return at(p.x, p.y); }
    // The uniform scale of buttons.
    float uniformScale() const { return (widthRatio + heightRatio) / 2; }
    // Adds a picture centred on a design point, scaled by the ratios times `factor`.
    kk::Ref<kk::Sprite> addPicture(const std::string& picture, float x, float y, float factor = 1,
                                   int z = 0);
    // Adds the pointing hand with its middle on a design point (see makeHand).
    kk::Ref<kk::Sprite> addHand(float x, float y, int z = 0);
    // Adds an invisible picture (opacity 0) used only for its box.
    kk::Ref<kk::Sprite> addMarker(const std::string& picture, float x, float y, int z = 0);
    // The step scenes' next button: "next.png" at (972, 606), transparent until its step is
    // done; it answers only once shown.
    kk::Ref<kk::Sprite> addNextButton() { return addMarker("next.png", 972, 606); }
    static bool isShown(const kk::Ref<kk::Sprite>& button) {
        return button && button->opacity() == 255;
    }
    // The touch on `node`'s own box: the scene's own test, which always answers.
    bool hit(const kk::Ref<kk::Node>& node, const kk::Touch& touch) const {
        notePiece(node);
        return node && node->boundingBox().containsPoint(touch.location);
    }
    // A small finger aims at what is drawn and lands a little beside it: a touch or a drop
    // counts within this many design units of the picture's box.
    static constexpr float kFingerMargin = 20;
    // A child taps where the hand shows: a touch this close (design units) to a shown hand's
    // fingertip counts for what the hand points at.
    static constexpr float kFingertipReach = 30;
    // A piece let go this close (design units) to where the hand's sweep ends lands.
    static constexpr float kSweepEndReach = 35;
    // `p` (screen points) on `node`'s box grown by `margin` design units on every side.
    bool near(const kk::Ref<kk::Node>& node, kk::Vec2 p, float margin = kFingerMargin) const;
    // `p` (screen points) on the pointing hand's picture with its middle at `handMiddle`
    // (screen points), grown by the finger's margin: a child takes or lets go a thing where
    // the hand covers it, not only where its fingertip points.
    bool underTheHand(kk::Vec2 handMiddle, kk::Vec2 p) const;
    // `p` (screen points) within kSweepEndReach of the fingertip of a hand with its middle
    // at `handMiddle` (screen points) turned to `angle`: where a sweep ends.
    bool atSweepEnd(kk::Vec2 handMiddle, float angle, kk::Vec2 p) const;
    // The one rule for what a touch reaches. On `node`'s own box it always answers. Beside
    // it, within `margin` or near the fingertip of a hand that points at `node`, it answers
    // only where no other piece of the scene is drawn under the finger nor lies nearer: the
    // extra areas add to a piece, they never take a touch from what is drawn there. The
    // pieces are the pictures the scene's layers test touches on (`hit`, `reach`).
    bool reach(const kk::Ref<kk::Node>& node, const kk::Touch& touch,
               float margin = kFingerMargin) const;
    // The pieces a screen's handler tests, told before its first touch: the rule learns the
    // others as they are tested.
    void answersOn(std::initializer_list<kk::Ref<kk::Node>> pieces) const {
        for (const auto& p : pieces) notePiece(p);
    }
    // `p` (screen points) near the fingertip of `hand` (kFingertipReach), while it shows:
    // for a scene whose hand points at an area rather than a piece.
    bool nearTheFingertip(const kk::Ref<kk::Sprite>& hand, kk::Vec2 p) const;

    kk::Size visibleSize;
    float widthRatio = 0;
    float heightRatio = 0;

private:
    void notePiece(const kk::Ref<kk::Node>& node) const;
    // Whether another piece of the scene than `node`, drawn now, lies nearer to `p` than
    // `distance` (design units outside its box, 0 on it).
    bool anotherPieceWins(const kk::Node* node, kk::Vec2 p, float distance) const;
    // Design units from `p` (screen points) to `node`'s box, 0 inside.
    float outside(const kk::Node& node, kk::Vec2 p) const;
    // While no finger is down and no hand shows, the hand comes back after a while.
    void watchTheHand(float elapsed);
    void fingerUp();

    std::vector<int> m_loops;
    mutable std::vector<kk::WeakRef<kk::Node>> m_pieces;
    int m_fingersDown = 0;
    float m_handless = 0;  // seconds with no hand on the screen
    float m_shownFor = 0;  // seconds a hand has shown since the last touch
};

// Plays an effect once (no loop, pitch 1, pan 0, gain 1) when sound is on.
void playEffect(const char* file);
// Stops every effect, looping ones included.
void stopAllSoundEffects();
// Stops every looping effect that plays, whoever started it (sound switched off); the
// one-shot effects play on.
void stopLoopingSoundEffects();

// Scene changes: the next scene is built now and replaces the running one next frame.
void changeScene(const kk::Ref<kk::Scene>& scene);
void fadeToScene(const kk::Ref<kk::Scene>& scene);

// `Base` is SceneLayer or a shape that several screens share (a dish's conclusion, say).
template <class T, class Base = SceneLayer>
class Screen : public Base {
public:
    // Null when the initialiser fails.
    static kk::Ref<T> create() {
        auto layer = std::make_shared<T>();
        if (!layer->init())
            return nullptr;
        return layer;
    }
    static kk::Ref<kk::Scene> createScene() {
        auto scene = kk::Scene::create();
        if (auto layer = create())
            scene->addChild(layer);
        return scene;
    }
};
