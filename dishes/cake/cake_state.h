// The cake kitchen's own variables: they live for the whole process like the game-wide ones, and
// come with the dish's row so replays and traces can name them.
#pragma once

#include <vector>

#include "app/game_state.h"

extern int cacke_panel_selection;  // the kitchen's step
extern int cacke_tool_selection;   // its tool state
extern int cacke_choose;           // the shape chosen
extern int cacke_tag;              // the decoration chosen
extern bool is_open_cacke_panel;   // the decoration panel is open

// Every variable above with its value at process start.
const std::vector<game::Variable>& cakeVariables();
// What starting or restarting the dish stores.
void resetCake();
