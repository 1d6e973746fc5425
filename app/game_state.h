// The game-wide variables (a dish's own live in its folder and come with its row). They live for
// the whole process and are never saved, so every start begins with sound on and only the softy
// open.
#pragma once

#include <string>
#include <vector>

extern int sound;
extern int lockscene;
extern int Phase_Selection;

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

// The game-wide variables, then every registered dish's own.
const std::vector<Variable>& variables();
const Variable* findVariable(const std::string& name);
// Every variable back to its value at process start.
void resetGameState();
// These back to their value at process start.
void resetVariables(const std::vector<Variable>& these);

}  // namespace game
