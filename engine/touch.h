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

}  // namespace kk
