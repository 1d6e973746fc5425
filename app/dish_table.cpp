/*
 * Keeps the dish rows in one process-wide vector whose order is the card order, while each row's
 * own place number gives the play order. Registration checks a row first and changes the table
 * only if it passes; lookups are linear scans that hand out pointers into the vector, so a later
 * registration or clear can leave them dangling.
 */
#include "app/dish_table.h"

#include <algorithm>

#include "engine/log.h"

namespace {
std::vector<DishRow>& rows() {
    static std::vector<DishRow> all;
    return all;
}
int version = 0;

const DishRow* atPlace(int order) {
    for (const DishRow& r : rows())
        if (r.order == order)
            return &r;
    return nullptr;
}

// Why `row` cannot be registered; empty when it can. `replacing` is true when its number
// is registered already.
std::string refusal(const DishRow& row, bool replacing) {
    // With three rows held, a new dish may ask for places 1 to 4, a replacement for 1 to 3. Since
    // places 1 to 3 are all taken, only 4 passes for the new one, and only its own place for the
    // replacement.
    const int places = static_cast<int>(rows().size()) + (replacing ? 0 : 1);
    const DishRow* holder = atPlace(row.order);
    if (holder && holder->number != row.number)
        return "its place " + std::to_string(row.order) + " is " + holder->name + "'s";
    if (row.order < 1 || row.order > places)
        return "its place " + std::to_string(row.order) + " leaves a gap: the next place is " +
               std::to_string(places);
    return "";
}
}  // namespace

bool registerDish(const DishRow& row) {
    auto& all = rows();
    auto same = std::find_if(all.begin(), all.end(),
                             [&](const DishRow& r) { return r.number == row.number; });
    const std::string why = refusal(row, same != all.end());
    if (!why.empty()) {
        kk::warn("registerDish: dish %s (number %d) refused: %s", row.name, row.number,
                 why.c_str());
        return false;
    }
    ++version;
    if (same != all.end()) {
        *same = row;
        return true;
    }
    // A card name that is null or not registered yet leaves this at the end, so the row is
    // appended.
    auto before = all.end();
    if (row.cardBefore)
        before = std::find_if(all.begin(), all.end(), [&](const DishRow& r) {
            return std::string(r.name) == row.cardBefore;
        });
    all.insert(before, row);
    return true;
}

const std::vector<DishRow>& dishRows() {
    return rows();
}

const DishRow* dishNumbered(int number) {
    for (const DishRow& r : rows())
        if (r.number == number)
            return &r;
    return nullptr;
}

const DishRow* dishNamed(const std::string& name) {
    for (const DishRow& r : rows())
        if (name == r.name)
            return &r;
    return nullptr;
}

int dishTableVersion() {
    return version;
}

void clearDishes() {
    rows().clear();
    // Counts on instead of restarting, so a version remembered from before the clear cannot match
    // again.
    ++version;
}
