// Where the monkey has been. A place is a screen with the set of pictures it shows, so
// each step a dish takes (flour in the bowl, a cracked egg, a lock gone) is a new place.
// The way to a place is the run of events that led there from a fresh start, kept as the
// dice each leg of it began with and its number of events: the game plays the same way
// every time, so playing the same events again from a fresh start comes back to it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/dice.h"

struct MonkeyLeg {
    Dice dice;
    long count = 0;
};
using MonkeyWay = std::vector<MonkeyLeg>;

class MonkeyPlaces {
public:
    struct Place {
        std::string name;
        MonkeyWay way;
        long length = 0;  // events
        long chosen = 0;
    };
    // However long the run, what it remembers stays bounded.
    static constexpr size_t kMost = 20000;

    // Being at `name`, `length` events along `way`: true when the place is new. A known
    // place keeps the shortest way there.
    bool visit(const std::string& name, const MonkeyWay& way, long length);

    // A place to go back to, chosen with `dice` (one of the newest, where the run got
    // furthest; the newest place of any screen it reached; or any place, likelier the less
    // often chosen and the fewer events its screen has had), and counted as chosen.
    // `eventsOn` is the events each screen has had. None (size()) when nothing is known or
    // the way to the place chosen is longer than `longest` events.
    size_t choose(Dice& dice, const std::map<std::string, long>& eventsOn, long longest);

    size_t size() const { return m_places.size(); }
    const Place& operator[](size_t k) const { return m_places[k]; }

    // The screen of a place's name.
    static std::string screenOf(const std::string& name);

private:
    size_t newest(Dice& dice) const;
    size_t newestOfAScreen(Dice& dice) const;
    size_t leastVisited(Dice& dice, const std::map<std::string, long>& eventsOn) const;

    std::map<std::string, size_t> m_at;
    std::vector<Place> m_places;
};
