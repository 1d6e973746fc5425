// A small generator of our own, so a seed gives the same run on every machine.
#pragma once

#include <cstdint>
#include <vector>

class Dice {
public:
    explicit Dice(unsigned long seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(below(static_cast<int>(v.size())))];
    }
    float between(float a, float b) {
        return a + (b - a) * static_cast<float>(next() % 1000000) / 1000000.0f;
    }

private:
    std::uint64_t m_state;
};
