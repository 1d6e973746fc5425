/*
 * Keeps one process-wide list of dish rows, in the order they were first registered, with a
 * counter that lets game::variables() notice a change.
 */
#include "app/dish_table.h"

namespace {
std::vector<DishRow>& rows() {
    static std::vector<DishRow> all;
    return all;
}
int version = 0;
}  // namespace

// Registering again (every test registers the game afresh) replaces the row.
void registerDish(const DishRow& row) {
    ++version;
    for (DishRow& r : rows()) {
        if (r.number == row.number) {
            r = row;
            return;
        }
    }
    // Growing the list may move every row, so a pointer from dishNumbered() or dishNamed() must
    // not be kept across a registration.
    rows().push_back(row);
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
