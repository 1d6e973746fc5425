// A child asked to mix stirs in circles: a stirring drag over the batter counts as the
// taps it stands for, one per stretch of movement about a quarter turn long.
#pragma once

#include "engine/geometry.h"

class Stirring {
public:
    // Finger travel, in design units, that counts as one tap: about a quarter turn of a
    // stir around the middle of a bowl.
    static constexpr float kStretch = 120;

    // `widthRatio` and `heightRatio` turn screen points back into design units.
    Stirring(float widthRatio, float heightRatio) : m_wr(widthRatio), m_hr(heightRatio) {}

    // A finger down on the batter starts a stir there.
    void start(kk::Vec2 at);
    // The finger moved to `to` (screen points); returns how many taps the movement since
    // the last one counted adds (0 when it is not stirring).
    int moveTo(kk::Vec2 to);
    // The finger left the batter or was lifted.
    void stop() { m_stirring = false; }
    bool stirring() const { return m_stirring; }

private:
    float m_wr, m_hr;
    bool m_stirring = false;
    kk::Vec2 m_last;
    float m_travel = 0;
};
