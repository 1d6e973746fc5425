/*
 * Keeps the cake kitchen's variables and a table pairing each name with its address and start
 * value, which the reset walks.
 */
#include "dishes/cake/cake_state.h"

int cacke_panel_selection = 1;
int cacke_tool_selection = 0;
int cacke_choose = 0;
int cacke_tag = 0;
bool is_open_cacke_panel = false;

// Each start value repeats the initializer above; change both together, or a reset differs from a
// fresh process.
const std::vector<game::Variable>& cakeVariables() {
    static const std::vector<game::Variable> all = {
        {"cacke_panel_selection", &cacke_panel_selection, nullptr, 1},
        {"cacke_tool_selection", &cacke_tool_selection, nullptr, 0},
        {"cacke_choose", &cacke_choose, nullptr, 0},
        {"cacke_tag", &cacke_tag, nullptr, 0},
        {"is_open_cacke_panel", nullptr, &is_open_cacke_panel, 0},
    };
    return all;
}

// Every variable of the kitchen to its start.
void resetCake() {
    game::resetVariables(cakeVariables());
}
