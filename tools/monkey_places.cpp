/*
 * Keeps a list of places, each with the shortest way known to it, and picks one to go back to.
 * visit() appends to m_places and records the index in m_at; places are never removed or
 * reordered, so an index stays good and a higher one means found later. choose() draws one of
 * three pickers, which return such an index.
 */
#include "tools/monkey_places.h"

#include <algorithm>
#include <cmath>
#include <iterator>

std::string MonkeyPlaces::screenOf(const std::string& name) {
    return name.substr(0, name.find('|'));
}

bool MonkeyPlaces::visit(const std::string& name, const MonkeyWay& way, long length) {
    const auto it = m_at.find(name);
    if (it != m_at.end()) {
        Place& p = m_places[it->second];
        if (length < p.length) {
            p.way = way;
            p.length = length;
        }
        return false;
    }
    if (m_places.size() >= kMost)
        return false;
    // The size is taken before push_back, so it is the index the new place is about to get.
    m_at.emplace(name, m_places.size());
    m_places.push_back({name, way, length, 0});
    return true;
}

size_t MonkeyPlaces::newest(Dice& dice) const {
    const int among = static_cast<int>(std::min<size_t>(8, m_places.size()));
    return m_places.size() - 1 - static_cast<size_t>(dice.below(among));
}

size_t MonkeyPlaces::newestOfAScreen(Dice& dice) const {
    std::map<std::string, size_t> newest;
    // Later places overwrite earlier ones of the same screen, which leaves each screen's newest.
    for (size_t k = 0; k < m_places.size(); ++k) newest[screenOf(m_places[k].name)] = k;
    auto it = newest.begin();
    std::advance(it, dice.below(static_cast<int>(newest.size())));
    return it->second;
}

size_t MonkeyPlaces::leastVisited(Dice& dice, const std::map<std::string, long>& eventsOn) const {
    // The less often chosen the likelier, and the likelier still on a screen that has had
    // few events: that is where the run is getting to.
    std::vector<double> weight(m_places.size());
    double total = 0;
    for (size_t k = 0; k < m_places.size(); ++k) {
        const Place& q = m_places[k];
        const auto on = eventsOn.find(screenOf(q.name));
        const double events = on == eventsOn.end() ? 0.0 : static_cast<double>(on->second);
        // Never chosen, on a screen without events: 1. Chosen 3 times, on a screen with 300
        // events: 1 / sqrt(4 * 4) = 0.25.
        weight[k] = 1.0 / std::sqrt((1.0 + static_cast<double>(q.chosen)) * (1.0 + events / 100.0));
        total += weight[k];
    }
    double at = dice.between(0, 1) * total;
    size_t c = 0;
    // Stops at the last place at the latest, so a remainder left by rounding still gives a valid
    // index.
    for (; c + 1 < m_places.size(); ++c) {
        at -= weight[c];
        if (at <= 0)
            break;
    }
    return c;
}

size_t MonkeyPlaces::choose(Dice& dice, const std::map<std::string, long>& eventsOn, long longest) {
    if (m_places.empty())
        return 0;
    // Both 0 and 3 lead to leastVisited().
    const int mode = dice.below(4);
    const size_t c = mode == 2   ? newest(dice)
                     : mode == 1 ? newestOfAScreen(dice)
                                 : leastVisited(dice, eventsOn);
    // Tested before the count goes up, so a place too far away isn't counted as chosen.
    if (m_places[c].length > longest)
        return m_places.size();
    ++m_places[c].chosen;
    return c;
}
