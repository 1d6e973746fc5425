// What the selection screen, the settings panel's restart and the benchmark know of a dish:
// one row, kept in the dish's own folder and registered with its screens, so the menus
// never include a dish.
#pragma once

#include <string>
#include <vector>

#include "app/game_state.h"

struct DishRow {
    const char* name;  // "pizza", for tools
    // Phase_Selection while it is played: 1 pizza, 2 burger, 3 cake, 4 softy, 5 tikki.
    int number;
    // Its place in the play order, 1 to 5: the lockscene its last step writes, which opens
    // the next dish.
    int order;
    const char* card;  // its picture on the selection screen, at a design point
    float cardX, cardY;
    const char* lock;  // drawn over the card until the dish opens; null for the first
    // What the selection screen and the restart start.
    const char* firstScene;
    // The dish's own variables back to their start, before its first scene is built; null
    // for a dish that has none.
    void (*reset)();
    // Where the benchmark measures the dish's drawing.
    const char* busiestScene;
    // The dish's own variables, named for replays and traces; null for none.
    const std::vector<game::Variable>* variables;
};

void registerDish(const DishRow& row);
// Every dish registered, in the order registered.
const std::vector<DishRow>& dishRows();
// Null when no dish has that number or name.
const DishRow* dishNumbered(int number);
const DishRow* dishNamed(const std::string& name);
// Changes whenever a row is registered.
int dishTableVersion();
