// What the selection screen, the settings panel's restart and the benchmark know of a dish:
// one row, kept in the dish's own folder and registered with its screens, so the menus
// never include a dish.
#pragma once

#include <string>
#include <vector>

#include "app/game_state.h"

struct DishRow {
    const char* name = "";  // "pizza", for tools
    // Phase_Selection while it is played: 1 pizza, 2 burger, 3 cake, 4 softy, 5 tikki.
    int number = 0;
    // Its place in the play order, from 1: the lockscene its last step writes, which opens
    // the dish at the next place.
    int order = 0;
    const char* card = nullptr;  // its picture on the selection screen, at a design point
    float cardX = 0, cardY = 0;
    const char* lock = nullptr;  // drawn over the card until the dish opens; null for the first
    // What the selection screen and the restart start.
    const char* firstScene = nullptr;
    // The dish's own variables back to their start, before its first scene is built; null
    // for a dish that has none.
    void (*reset)() = nullptr;
    // Where the benchmark measures the dish's drawing.
    const char* busiestScene = nullptr;
    // The dish's own variables, named for replays and traces; null for none.
    const std::vector<game::Variable>* variables = nullptr;
    // The selection screen lays out and tests the cards in the play order, but a card may
    // come just before that of a dish registered earlier (the cake's before the tikki's).
    const char* cardBefore = nullptr;
};

// Dishes are registered in the play order: a new row takes the next place, or is refused
// (false, saying why in the log) when its place is held by another dish or leaves a gap.
// Registering a dish's number again replaces its row (every test registers the game afresh).
bool registerDish(const DishRow& row);
// Every dish registered, in the order the selection screen lays out and tests the cards.
const std::vector<DishRow>& dishRows();
// Null when no dish has that number or name.
const DishRow* dishNumbered(int number);
const DishRow* dishNamed(const std::string& name);
// Changes whenever a row is registered.
int dishTableVersion();
// No dish at all, for a test that registers a game of its own.
void clearDishes();
