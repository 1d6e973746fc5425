// The softy kitchen's own variables: they live for the whole process like the game-wide ones, and
// come with the dish's row so replays and traces can name them.
#pragma once

#include <vector>

#include "app/game_state.h"

extern int softy_tool_Selection;  // the kitchen's step, 1 to 4: which tool the hand points at
extern int softy_tool;            // a flavour chosen (1)
extern int softy_tag;             // which flavour, 1 to 6
extern int decoration_tool;       // a decoration chosen (1)
extern int decoration_tag;        // which decoration, 1 to 6

// Every variable above with its value at process start.
const std::vector<game::Variable>& softyVariables();
// What starting or restarting the dish stores.
void resetSofty();
