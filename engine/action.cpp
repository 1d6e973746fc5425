/*
 * Moves, scales, turns and re-pictures nodes over time. An action is first started on a node,
 * which resets its progress, and then stepped with the frame's time; step returns the time it did
 * not need, and the composite actions hand that remainder on, so chains lose no time at their
 * joints. Timed actions turn elapsed time into a fraction for update, which sets the node's state.
 * Composites own their inner actions and start them again for another round, so start must reset
 * everything a run changes.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace kk {

namespace {
// Frame times are rounded floats: a duration counts as reached within a microsecond.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void TimedAction::start(Node* target) {
    Action::start(target);
    m_elapsed = 0;
    m_done = false;
}

// Returns the unused part of dt. With a duration of 0.1 s and 0.08 s elapsed, a frame of 0.05 s
// calls update(1) and gives back 0.03 s.
float TimedAction::step(float dt) {
    if (m_done)
        return dt;
    m_elapsed += dt;
    // A duration of zero ends here on the first step and so never reaches the division below. The
    // slack can end an action a hair early, which is why the remainder is held at zero or above.
    if (m_duration <= 0 || m_elapsed + kTimeSlack >= m_duration) {
        update(1);
        m_done = true;
        return m_duration <= 0 ? dt : static_cast<float>(std::max(0.0, m_elapsed - m_duration));
    }
    update(static_cast<float>(m_elapsed / m_duration));
    return 0;
}

namespace {

class MoveTo : public TimedAction {
public:
    MoveTo(float d, Vec2 to) : TimedAction(d), m_to(to) {}
    void start(Node* t) override {
        TimedAction::start(t);
        // Read at start, not at construction, so a move inside a sequence sets off from where the
        // one before it ended.
        m_from = t->position();
    }
    void update(float t) override {
        // The end value is assigned as given, so rounding in the interpolation cannot leave the
        // node slightly off.
        m_target->setPosition(t == 1 ? m_to : m_from + (m_to - m_from) * t);
    }

private:
    Vec2 m_from, m_to;
};

class ScaleTo : public TimedAction {
public:
    ScaleTo(float d, float sx, float sy) : TimedAction(d), m_toX(sx), m_toY(sy) {}
    void start(Node* t) override {
        TimedAction::start(t);
        m_fromX = t->scaleX();
        m_fromY = t->scaleY();
    }
    void update(float t) override {
        if (t == 1)
            m_target->setScale(m_toX, m_toY);
        else
            m_target->setScale(m_fromX + (m_toX - m_fromX) * t, m_fromY + (m_toY - m_fromY) * t);
    }

private:
    float m_fromX = 1, m_fromY = 1, m_toX, m_toY;
};

class RotateTo : public TimedAction {
public:
    RotateTo(float d, float to) : TimedAction(d), m_to(to) {}
    void start(Node* t) override {
        TimedAction::start(t);
        m_from = t->rotation();
        // The shorter way round; a half turn goes the way the angles run, so a turn from 0
        // to -180 passes -90 (anticlockwise) and one from 0 to 180 passes 90.
        float diff = std::fmod(m_to - m_from, 360.0f);
        // From 350 to 10 the difference is -340, which becomes 20: the turn runs forward through
        // 360. From 10 to 350 it becomes -20.
        if (diff > 180)
            diff -= 360;
        if (diff < -180)
            diff += 360;
        m_diff = diff;
    }
    // The last step stores m_to itself, so the turn from 350 approaches 370 but ends as 10, the
    // same direction.
    void update(float t) override { m_target->setRotation(t == 1 ? m_to : m_from + m_diff * t); }

private:
    float m_from = 0, m_to, m_diff = 0;
};

// Applies only its own share of the turn each step, so overlapping turns add up.
class RotateBy : public TimedAction {
public:
    RotateBy(float d, float by) : TimedAction(d), m_by(by) {}
    void start(Node* t) override {
        TimedAction::start(t);
        m_done_t = 0;
    }
    void update(float t) override {
        // For a turn by 90, updates at 0.25 and 0.75 add 22.5 and then 45 degrees to whatever the
        // rotation is by then.
        m_target->setRotation(m_target->rotation() + m_by * (t - m_done_t));
        m_done_t = t;
    }

private:
    float m_by;
    float m_done_t = 0;
};

class AnimateFrames : public TimedAction {
public:
    AnimateFrames(const std::vector<std::string>& frames, float delay)
        : TimedAction(delay * static_cast<float>(frames.size())),
          m_frames(frames.begin(), frames.end()) {}
    void update(float t) override {
        // On a node that is not a sprite nothing is drawn, yet the action still takes its full
        // time.
        auto* sprite = dynamic_cast<Sprite*>(m_target);
        if (!sprite || m_frames.empty())
            return;
        const size_t n = m_frames.size();
        // Seven frames at t = 0.5 give 3.5, so index 3.
        size_t i = t >= 1 ? n - 1 : static_cast<size_t>(t * static_cast<float>(n));
        // Just below 1, the product can round up to n, one past the last frame.
        if (i >= n)
            i = n - 1;
        if (i != m_shown) {
            m_shown = i;
            sprite->setPicture(m_frames[i]);
        }
    }
    void start(Node* t) override {
        TimedAction::start(t);
        // The largest size_t matches no index, so the first update of a run sets the picture even
        // if it was changed since the last run.
        m_shown = static_cast<size_t>(-1);
    }

private:
    std::vector<PictureId> m_frames;
    size_t m_shown = static_cast<size_t>(-1);
};

class Ease : public TimedAction {
public:
    // The duration is read in the base initialiser, which runs before m_inner takes the pointer
    // over. The inner action must not be null.
    Ease(TimedPtr inner, float (*curve)(float))
        : TimedAction(inner->duration()), m_inner(std::move(inner)), m_curve(curve) {}
    void start(Node* t) override {
        TimedAction::start(t);
        m_inner->start(t);
    }
    // Calls the inner update directly, so the inner action's own clock is never used. The end is
    // forced to exactly 1 because a curve may round to a near value and miss the inner action's
    // exact end.
    void update(float t) override { m_inner->update(t >= 1 ? 1 : m_curve(t)); }

private:
    TimedPtr m_inner;
    float (*m_curve)(float);
};

float sineIn(float t) {
    return 1 - std::cos(t * static_cast<float>(M_PI) / 2);
}
// Rises above 1 before settling: at t = 0.5 it gives about 1.088, so the eased action overshoots
// its target and comes back.
float backOut(float t) {
    const float s = 1.70158f;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
// Four parabolas that meet at the value 1, since 7.5625 is 2.75 squared. Between the meetings the
// curve dips to 0.75, 0.9375 and 0.984375, ever shallower bounces.
float bounceOut(float t) {
    if (t < 1 / 2.75f)
        return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
// bounceOut mirrored in time and value, so the small bounces come first.
float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node*)> fn) : m_fn(std::move(fn)) {}
    float step(float dt) override {
        if (!m_done) {
            m_done = true;
            m_fn(m_target);
        }
        // Takes no time: the whole frame is passed on, and the next action in a sequence starts
        // within the same frame.
        return dt;
    }
    float duration() const override { return 0; }
    void start(Node* t) override {
        Action::start(t);
        m_done = false;
    }

private:
    std::function<void(Node*)> m_fn;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> a) : m_actions(std::move(a)) {
        // An endless inner action makes this sum infinite.
        for (auto& x : m_actions) m_duration += x->duration();
    }
    void start(Node* t) override {
        Action::start(t);
        m_done = false;
        m_index = 0;
        if (!m_actions.empty())
            m_actions[0]->start(t);
    }
    // One frame may run through several actions. With turns of 0.1 s and 0.2 s, a frame of 0.25 s
    // finishes the first and carries the second to 0.75. An empty sequence is done at once and
    // returns all its time.
    float step(float dt) override {
        while (!m_done) {
            if (m_index >= m_actions.size()) {
                m_done = true;
                break;
            }
            dt = m_actions[m_index]->step(dt);
            if (!m_actions[m_index]->isDone())
                return 0;
            // Started only now, so that the action reads the state its predecessor left on the
            // node.
            if (++m_index < m_actions.size())
                m_actions[m_index]->start(m_target);
        }
        return dt;
    }
    float duration() const override { return m_duration; }

private:
    std::vector<ActionPtr> m_actions;
    size_t m_index = 0;
    float m_duration = 0;
};

class Repeat : public Action {
public:
    Repeat(ActionPtr inner, std::int64_t times) : m_inner(std::move(inner)), m_times(times) {}
    void start(Node* t) override {
        Action::start(t);
        // Zero or negative counts are done at once, and the inner action is never started.
        m_done = m_times <= 0;
        m_round = 0;
        if (!m_done)
            m_inner->start(t);
    }
    float step(float dt) override {
        while (!m_done) {
            const float before = dt;
            dt = m_inner->step(dt);
            if (!m_inner->isDone())
                return 0;
            // Counted before the restart, so the inner action is not started again after the last
            // round.
            if (++m_round >= m_times) {
                m_done = true;
                break;
            }
            m_inner->start(m_target);
            // Rounds of no length (or too short to use up any of the frame) would spin
            // through a billion rounds in one frame: they take one round a frame instead.
            if (dt <= 0 || dt >= before)
                return 0;
        }
        return dt;
    }
    float duration() const override { return m_inner->duration() * static_cast<float>(m_times); }

private:
    ActionPtr m_inner;
    std::int64_t m_times;
    std::int64_t m_round = 0;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : m_inner(std::move(inner)) {}
    void start(Node* t) override {
        Action::start(t);
        m_inner->start(t);
    }
    // Never sets m_done, so a sequence cannot get past it. Time left over from a finished round
    // goes into the next: a 0.2 s loop given 0.25 s is then 0.05 s into its second round.
    float step(float dt) override {
        for (;;) {
            const float before = dt;
            dt = m_inner->step(dt);
            if (!m_inner->isDone())
                return 0;
            m_inner->start(m_target);
            // As in repeat: a round that uses up none of the frame ends the frame.
            if (dt <= 0 || dt >= before)
                return 0;
        }
    }
    float duration() const override { return INFINITY; }

private:
    ActionPtr m_inner;
};

}  // namespace

TimedPtr moveTo(float d, Vec2 target) {
    return std::make_unique<MoveTo>(d, target);
}
TimedPtr scaleTo(float d, float s) {
    return std::make_unique<ScaleTo>(d, s, s);
}
TimedPtr scaleTo(float d, float sx, float sy) {
    return std::make_unique<ScaleTo>(d, sx, sy);
}
TimedPtr rotateTo(float d, float deg) {
    return std::make_unique<RotateTo>(d, deg);
}
TimedPtr rotateBy(float d, float deg) {
    return std::make_unique<RotateBy>(d, deg);
}
TimedPtr animateFrames(const std::vector<std::string>& pictures, float delay) {
    return std::make_unique<AnimateFrames>(pictures, delay);
}
TimedPtr easeSineIn(TimedPtr inner) {
    return std::make_unique<Ease>(std::move(inner), sineIn);
}
TimedPtr easeBackOut(TimedPtr inner) {
    return std::make_unique<Ease>(std::move(inner), backOut);
}
TimedPtr easeBounceIn(TimedPtr inner) {
    return std::make_unique<Ease>(std::move(inner), bounceIn);
}
ActionPtr show() {
    return std::make_unique<Instant>([](Node* n) { n->setVisible(true); });
}
ActionPtr hide() {
    return std::make_unique<Instant>([](Node* n) { n->setVisible(false); });
}
ActionPtr callFunc(std::function<void()> fn) {
    return std::make_unique<Instant>([fn = std::move(fn)](Node*) { fn(); });
}
ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}
ActionPtr repeat(ActionPtr inner, std::int64_t times) {
    return std::make_unique<Repeat>(std::move(inner), times);
}
ActionPtr repeatForever(ActionPtr inner) {
    return std::make_unique<RepeatForever>(std::move(inner));
}

}  // namespace kk
