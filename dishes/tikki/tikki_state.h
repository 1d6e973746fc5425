// The tikki kitchen's own variable: they live for the whole process like the game-wide ones, and
// come with the dish's row so replays and traces can name them.
#pragma once

#include <vector>

#include "app/game_state.h"

extern int tikki_panel_selection;  // the kitchen's step, 1 to 4

// Every variable above with its value at process start.
const std::vector<game::Variable>& tikkiVariables();
// What starting or restarting the dish stores.
void resetTikki();
