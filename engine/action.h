// Timed actions. An action belongs to the node that runs it and is stepped by the frame
// loop with the frame's time; nothing here reads a clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace kk {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // Binds the action to its node and takes the starting state from it.
    virtual void start(Node* target) { m_target = target; }
    // Advances by dt seconds; returns the part of dt left over once the action is done
    // (0 while it still runs). A zero-length action finishes on its first step.
    virtual float step(float dt) = 0;
    bool isDone() const { return m_done; }
    virtual float duration() const = 0;

protected:
    Node* m_target = nullptr;
    bool m_done = false;
};

// An action with a duration that maps progress t in [0, 1] onto the node.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration) : m_duration(duration < 0 ? 0 : duration) {}
    void start(Node* target) override;
    float step(float dt) override;
    float duration() const override { return m_duration; }
    virtual void update(float t) = 0;

private:
    float m_duration;
    double m_elapsed = 0;  // summed in double so 60 frames of 1/60 s make a second
};

using ActionPtr = std::unique_ptr<Action>;
using TimedPtr = std::unique_ptr<TimedAction>;

TimedPtr moveTo(float duration, Vec2 target);
TimedPtr scaleTo(float duration, float scale);
TimedPtr scaleTo(float duration, float sx, float sy);
// The shorter way round; a half turn goes the way the angles run (0 to -180 passes -90).
// Ends exactly on the target.
TimedPtr rotateTo(float duration, float degrees);
// Relative: overlapping rotations add up.
TimedPtr rotateBy(float duration, float degrees);
// Shows the pictures in order, `delay` seconds each, and stays on the last.
TimedPtr animateFrames(const std::vector<std::string>& pictures, float delay);

TimedPtr easeSineIn(TimedPtr inner);
TimedPtr easeBackOut(TimedPtr inner);
TimedPtr easeBounceIn(TimedPtr inner);

ActionPtr show();
ActionPtr hide();
// Runs fn once; it belongs to the node running the action, so it dies with it.
ActionPtr callFunc(std::function<void()> fn);

ActionPtr sequence(std::vector<ActionPtr> actions);
template <class... A>
ActionPtr sequence(A&&... actions) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(actions)), ...);
    return sequence(std::move(v));
}
// `times` rounds of the inner action (up to 1000000000 and beyond fit).
ActionPtr repeat(ActionPtr inner, std::int64_t times);
ActionPtr repeatForever(ActionPtr inner);

}  // namespace kk
