#include "dishes/tikki/tikki_state.h"

int tikki_panel_selection = 1;

const std::vector<game::Variable>& tikkiVariables() {
    static const std::vector<game::Variable> all = {
        {"tikki_panel_selection", &tikki_panel_selection, nullptr, 1},
    };
    return all;
}

// Every variable of the kitchen to its start.
void resetTikki() {
    game::resetVariables(tikkiVariables());
}
