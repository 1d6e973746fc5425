// The three eggs that the batter scenes share (the softy's and the cake's). Each egg, in
// turn, is dragged onto the crack line on the bowl's rim, where it cracks and jumps home;
// touched again, it is carried to the egg spot above the bowl, where it stays; tapped
// there, its shell opens in two halves while its content slides into the bowl. After the
// third egg the eggs leave and the hand points at the next ingredient.
//
// A child picks whichever whole egg looks nearest: the egg touched first is the one that
// goes in (the eggs look alike, so they only swap places in the order). A cracked egg
// carried or let go anywhere over the bowl is held over it, as on the spot.
//
// The state lives in the scene (as this base), the egg pictures are made by the scene in
// its own layout order, and the scene's own methods start and end the opening, so that
// the one-shot callback is the scene's and dies with it.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/batter_hint.h"
#include "dishes/common/batter_pour.h"
#include "engine/node.h"

// Where one dish puts its eggs (design points; slot 0 of the per-egg rows is unused).
struct EggLayout {
    DesignPoint home[4];
    int z[4] = {};
    DesignPoint contentTo[4];  // where each egg's content ends in the bowl
    DesignPoint spot;          // where a cracked egg is held over the bowl
    DesignPoint leftShell, rightShell, content;
    DesignPoint handAway;         // screen points: the hand while an egg is handled
    DesignPoint handAfter;        // the hand after the third egg, turned to 180
    bool tipsWhenOpened = false;  // the egg turns over (to 90 degrees) as it is tapped open
    DesignPoint rim;              // where the hint knocks a whole egg on the crack line
    BowlOpening bowl;             // over it, a cracked egg is held over the bowl
};

class BatterEggs {
public:
    // The current egg, 1 to 3, and 0 once all three are in.
    int egg_index = 1;
    bool egg_picked = false, cracked_egg_picked = false, egg_pouring = false;
    // Indexed by egg number 1 to 3, as egg_index counts; slot 0 is unused.
    bool egg_cracked[4] = {};
    bool egg_placed[4] = {};
    kk::Ref<kk::Sprite> eggs[4];
    // The latest egg's shell halves and content (made anew for each egg).
    kk::Ref<kk::Sprite> shell_half1, shell_half2, yolk;
    kk::Ref<kk::Sprite> crack_line, egg_spot;

protected:
    explicit BatterEggs(const EggLayout& layout);

    // Call once the scene knows its ratios.
    void setEggRatios(float widthRatio, float heightRatio) {
        m_widthRatio = widthRatio;
        m_heightRatio = heightRatio;
    }
    // The touch-down on the current egg (once the eggs are open): the click from `clicker`,
    // the hand away. `pointed`: the touch is where the hand's fingertip points, which the
    // current egg answers too. True when the egg was held over the bowl: the scene opens
    // it now.
    bool eggTouchBegan(const kk::Touch& touch, bool ready, bool pointed, SceneLayer& clicker,
                       HintHand& hand);
    // Both drags, on every move: a whole egg cracks on the line, a cracked one is caught
    // by the spot or the bowl.
    void eggTouchMoved(const kk::Touch& touch);
    // A whole egg let go goes home (true: the release is handled); a cracked one stays
    // where the finger left it, or is held over the bowl when let go over it.
    bool eggTouchEnded(const kk::Touch& touch);
    // The current egg's hint: a sweep to the rim for a whole egg, to the spot for a
    // cracked one, a pulse on a held one. False while an egg opens or none is current.
    bool eggHint(HintHand& hand) const;
    // The shells and the content of the current egg, added to `layer`; the egg hides.
    void openEgg(kk::Node& layer);
    // The opening is over and the next egg is current; true after the third, when the
    // eggs have left and the hand points on.
    bool eggOpened(HintHand& hand);

    const EggLayout& eggLayout() const { return m_layout; }
    // Where the eggs are: which egg, and whether it is cracked and held over the bowl. A
    // touch that changes it leaves the hint it showed behind.
    int eggStep() const {
        return (egg_index >= 1 && egg_index <= 3)
                   ? egg_index * 4 + (egg_cracked[egg_index] ? 2 : 0) +
                         (egg_placed[egg_index] ? 1 : 0)
                   : egg_index * 4;
    }

private:
    kk::Vec2 eggPoint(const float p[2]) const {
        return {p[0] * m_widthRatio, p[1] * m_heightRatio};
    }
    kk::Vec2 eggPoint(DesignPoint p) const { return {p.x * m_widthRatio, p.y * m_heightRatio}; }
    bool current() const { return egg_index >= 1 && egg_index <= 3; }
    // The later whole egg drawn under `p` (0: none), the topmost first.
    int laterEggAt(kk::Vec2 p) const;
    bool overBowl(kk::Vec2 p, float margin) const;
    void holdOverBowl(int egg);
    void putEggHome(int egg);
    kk::Ref<kk::Sprite> addShellPart(kk::Node& layer, const char* picture, DesignPoint p, int z);

    const EggLayout& m_layout;
    // Homes and z-orders by place in the order; two eggs swap them when the child picks
    // a later one first.
    float m_home[4][2];
    int m_z[4];
    float m_widthRatio = 1, m_heightRatio = 1;
};
