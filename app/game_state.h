// The game-wide variables. They live for the whole process and are never saved, so
// every start begins with sound on and only the softy open.
#pragma once

#include <string>
#include <vector>

extern int sound;
extern int lockscene;
extern int Phase_Selection;
extern int softy_tool_Selection;
extern int softy_tool;
extern int softy_tag;
extern int decoration_tool;
extern int decoration_tag;
extern int cacke_panel_selection;
extern int cacke_tool_selection;
extern int cacke_choose;
extern int cacke_tag;
extern bool is_open_cacke_panel;
extern int tikki_panel_selection;

namespace game {

// A variable by name, for replays and traces (booleans read and write as 0 and 1).
struct Variable {
    const char* name;
    int* intValue;
    bool* boolValue;
    int initial;
    int get() const { return intValue ? *intValue : (*boolValue ? 1 : 0); }
    void set(int v) const {
        if (intValue)
            *intValue = v;
        else
            *boolValue = v != 0;
    }
};

const std::vector<Variable>& variables();
const Variable* findVariable(const std::string& name);
// Every variable back to its value at process start.
void resetGameState();

// The per-dish resets made when a dish is started or restarted.
void resetSofty();
void resetCake();
void resetTikki();

}  // namespace game
