// What the pointing hand asks for, read back from the hint it runs: a tap where a pulsing
// hand's fingertip is, or a sweep of the fingertip along a sweeping hand's way. The hints
// (scene_helpers) carry their gesture, so whatever screen made them, it can be read.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/action.h"
#include "engine/node.h"

struct HintGesture {
    enum Kind { Tap, Sweep } kind = Tap;
    // The fingertip in screen points: where the tap goes, or where the sweep starts and
    // ends (a tap's `to` is its `from`).
    kk::Vec2 from, to;
};

// A hand's hint: runs `inner` as it is and remembers the gesture it shows. A sweep's
// points are the hand's middle in its parent's space, with the way the finger points.
class HintAction : public kk::Action {
public:
    HintAction(kk::ActionPtr inner, HintGesture::Kind kind, kk::Vec2 middleFrom = {},
               kk::Vec2 middleTo = {}, float angle = 0);
    void start(kk::Node* target) override;
    float step(float dt) override;
    float duration() const override { return m_inner->duration(); }

    HintGesture::Kind kind() const { return m_kind; }
    // Later hints have higher numbers: the one started last is the step's.
    std::uint64_t order() const { return m_order; }
    // The gesture on the hand `hand` that runs this hint, in screen points.
    HintGesture gesture(const kk::Node& hand) const;

private:
    kk::ActionPtr m_inner;
    HintGesture::Kind m_kind;
    kk::Vec2 m_from, m_to;
    float m_angle;
    std::uint64_t m_order;
};

// The gesture the hands under `root` show now: of the hints on hands that are on a screen
// of `screen`'s size, the one started last. None when no hand hints there. `drawnOnly`:
// only hands drawn now count (not one hidden between a sweep's rounds, or after a tap).
std::optional<HintGesture> readHintGesture(const kk::Node& root, kk::Size screen,
                                           bool drawnOnly = false);
