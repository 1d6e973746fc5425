#include "app/game_state.h"

int sound = 1;
int lockscene = 0;
int Phase_Selection = 0;
int softy_tool_Selection = 1;
int softy_tool = 0;
int softy_tag = 0;
int decoration_tool = 0;
int decoration_tag = 0;
int cacke_panel_selection = 1;
int cacke_tool_selection = 0;
int cacke_choose = 0;
int cacke_tag = 0;
bool is_open_cacke_panel = false;
int tikki_panel_selection = 1;

namespace game {

const std::vector<Variable>& variables() {
    static const std::vector<Variable> all = {
        {"sound", &sound, nullptr, 1},
        {"lockscene", &lockscene, nullptr, 0},
        {"Phase_Selection", &Phase_Selection, nullptr, 0},
        {"softy_tool_Selection", &softy_tool_Selection, nullptr, 1},
        {"softy_tool", &softy_tool, nullptr, 0},
        {"softy_tag", &softy_tag, nullptr, 0},
        {"decoration_tool", &decoration_tool, nullptr, 0},
        {"decoration_tag", &decoration_tag, nullptr, 0},
        {"cacke_panel_selection", &cacke_panel_selection, nullptr, 1},
        {"cacke_tool_selection", &cacke_tool_selection, nullptr, 0},
        {"cacke_choose", &cacke_choose, nullptr, 0},
        {"cacke_tag", &cacke_tag, nullptr, 0},
        {"is_open_cacke_panel", nullptr, &is_open_cacke_panel, 0},
        {"tikki_panel_selection", &tikki_panel_selection, nullptr, 1},
    };
    return all;
}

const Variable* findVariable(const std::string& name) {
    for (const auto& v : variables())
        if (name == v.name)
            return &v;
    return nullptr;
}

void resetGameState() {
    for (const auto& v : variables()) v.set(v.initial);
}

void resetSofty() {
    Phase_Selection = 4;
    decoration_tag = 0;
    softy_tag = 0;
    softy_tool = 0;
    decoration_tool = 0;
    softy_tool_Selection = 1;
}

void resetCake() {
    cacke_tool_selection = 0;
    cacke_panel_selection = 1;
    cacke_choose = 0;
    cacke_tag = 0;
    is_open_cacke_panel = false;
}

void resetTikki() {
    tikki_panel_selection = 1;
}

}  // namespace game
