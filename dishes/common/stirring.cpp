/*
 * Turns finger travel into whole taps, carrying the remainder over to the next move.
 */
#include "dishes/common/stirring.h"

#include <cmath>

void Stirring::start(kk::Vec2 at) {
    m_stirring = true;
    m_last = at;
    m_travel = 0;
}

int Stirring::moveTo(kk::Vec2 to) {
    if (!m_stirring || m_wr <= 0 || m_hr <= 0)
        return 0;
    const float dx = (to.x - m_last.x) / m_wr, dy = (to.y - m_last.y) / m_hr;
    m_last = to;
    m_travel += std::sqrt(dx * dx + dy * dy);
    int taps = 0;
    // From zero, 300 units give two taps and leave 60.
    while (m_travel >= kStretch) {
        m_travel -= kStretch;
        ++taps;
    }
    return taps;
}
