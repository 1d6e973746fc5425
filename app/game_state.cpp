/*
 * Holds the game-wide variables and joins them with those of the registered dishes into one list
 * of names and pointers, through which replays, traces and resets reach the variables themselves.
 */
#include "app/game_state.h"

#include "app/dish_table.h"

int sound = 1;
int lockscene = 0;
int Phase_Selection = 0;

namespace game {

namespace {
const std::vector<Variable>& gameWide() {
    static const std::vector<Variable> all = {
        {"sound", &sound, nullptr, 1},
        {"lockscene", &lockscene, nullptr, 0},
        {"Phase_Selection", &Phase_Selection, nullptr, 0},
    };
    return all;
}
}  // namespace

// Built again only when the table of dishes changes, so traces read it every frame for free.
const std::vector<Variable>& variables() {
    static std::vector<Variable> all;
    // The table's version starts at 0, so -1 makes the first call build the list even with no dish
    // registered.
    static int builtFor = -1;
    if (builtFor != dishTableVersion()) {
        builtFor = dishTableVersion();
        // Refilling the list ends the life of pointers findVariable() gave out earlier.
        all = gameWide();
        for (const DishRow& row : dishRows())
            if (row.variables)
                all.insert(all.end(), row.variables->begin(), row.variables->end());
    }
    return all;
}

const Variable* findVariable(const std::string& name) {
    for (const auto& v : variables())
        if (name == v.name)
            return &v;
    return nullptr;
}

void resetGameState() {
    resetVariables(variables());
}

void resetVariables(const std::vector<Variable>& these) {
    for (const auto& v : these) v.set(v.initial);
}

}  // namespace game
