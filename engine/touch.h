// Touches as the game sees them: screen points, origin bottom-left, y up.
#pragma once

#include <functional>

#include "engine/geometry.h"

namespace kk {

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 startLocation;
    Vec2 previousLocation;
};

// One-by-one listener. onBegan returning true claims the rest of that touch for this
// listener. A swallowing listener that claims a touch keeps it from every listener after
// it; others let it go on. Listeners are tried in the reverse of drawing order (children
// before their parent, a later sibling before an earlier one).
struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallow = false;
};

// The device back key as key-released events report it.
constexpr int kKeyBack = 6;
// Space or Enter as key-pressed events report them: what a single switch sends.
constexpr int kKeySelect = 7;

// Sits between the platform's input and the scenes: it sees every touch and key press
// first and keeps what it takes. It is stepped at the start of every frame, before the
// actions, and may then send touches of its own (Director::dispatch...).
class InputFilter {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };
    virtual ~InputFilter() = default;
    // True: the touch is taken and no scene sees it.
    virtual bool touch(Phase phase, int id, Vec2 p) = 0;
    virtual bool keyPressed(int code) = 0;
    virtual void frame() = 0;
};

}  // namespace kk
