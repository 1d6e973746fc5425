#include "dishes/softy/softy_state.h"

int softy_tool_Selection = 1;
int softy_tool = 0;
int softy_tag = 0;
int decoration_tool = 0;
int decoration_tag = 0;

const std::vector<game::Variable>& softyVariables() {
    static const std::vector<game::Variable> all = {
        {"softy_tool_Selection", &softy_tool_Selection, nullptr, 1},
        {"softy_tool", &softy_tool, nullptr, 0},
        {"softy_tag", &softy_tag, nullptr, 0},
        {"decoration_tool", &decoration_tool, nullptr, 0},
        {"decoration_tag", &decoration_tag, nullptr, 0},
    };
    return all;
}

// Every variable of the kitchen to its start; the softy's own reset also names it the dish
// being played.
void resetSofty() {
    Phase_Selection = 4;
    game::resetVariables(softyVariables());
}
