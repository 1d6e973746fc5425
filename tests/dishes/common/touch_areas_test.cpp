// Every screen's buttons and pieces tapped where they are drawn, at the middle and just
// inside each edge of their box, at 4:3, 16:9 and a phone's shape: the tap does what that
// piece does and nothing another piece does. Grown touch areas and the hand's reach add to
// a piece; they must never take a tap from one drawn beside it.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ad_bridge.h"
#include "app/game_state.h"
#include "dishes/burger/Phase2_Burger_View.h"
#include "dishes/pizza/Phase1_Pizza_View.h"
#include "engine/scene_query.h"
#include "menus/Setting_Panel.h"
#include "tests/support/game_fixture.h"

namespace {

using game_test::GameTest;

// What a tap may change, read before and after it.
struct State {
    const kk::Scene* scene = nullptr;
    std::string name;
    std::map<std::string, int> vars;
    size_t ads = 0;
    bool panelOpen = false;
    std::set<std::string> drawn;
    int clicks = 0;
};

// What a piece's handler does, by what a tap changes: the pieces of one thing (a bowl and
// what lies in it) share one.
struct Handler {
    std::string what;  // empty: drawn, but with no handler here
    std::function<bool(const State& before, const State& after)> ran;
};

// The running scene replaced by a new `name` (the same name for a rebuild).
Handler opens(std::string name) {
    return {"opens " + name, [name](const State& b, const State& a) {
                return a.scene != b.scene && a.name == name;
            }};
}
Handler changes(std::string var) {
    return {"changes " + var,
            [var](const State& b, const State& a) { return b.vars.at(var) != a.vars.at(var); }};
}
Handler sets(std::string var, int value) {
    return {"sets " + var + " to " + std::to_string(value),
            [var, value](const State& b, const State& a) {
                return b.vars.at(var) != value && a.vars.at(var) == value;
            }};
}
Handler shows(std::string picture) {
    return {"shows " + picture, [picture](const State& b, const State& a) {
                return !b.drawn.count(picture) && a.drawn.count(picture);
            }};
}
Handler callsTheAdBridge() {
    return {"calls the ad bridge", [](const State& b, const State& a) { return a.ads > b.ads; }};
}
Handler togglesThePanel() {
    return {"opens or gathers the settings panel", [](const State& b, const State& a) {
                return a.scene == b.scene && a.panelOpen != b.panelOpen;
            }};
}
// Where one piece alone answers: its handler's click is heard.
Handler clicks() {
    return {"clicks", [](const State& b, const State& a) { return a.clicks > b.clicks; }};
}
const Handler kNone{};
Handler takesTheOnion() {
    return changes("onion carried");
}

struct Piece {
    std::string picture;  // "name.png#2": the second drawn under that name, in the tree's order
    Handler handler;
};

struct Screen {
    const char* label;
    const char* scene;
    std::map<std::string, int> vars;  // set before the scene is built
    bool openThePanel;                // the settings button tapped first
    std::vector<Piece> pieces;
    // What the screen's layer holds that a tap changes, read as variables.
    std::function<std::map<std::string, int>(const kk::Node& layer)> flags = nullptr;
    // Puts the screen's layer at the step to be tapped.
    std::function<void(kk::Node& layer)> prepare = nullptr;
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"home",
         "Home_Screen",
         {},
         false,
         {{"play.png", opens("Level_Screen")},
          {"mainmore.png", callsTheAdBridge()},
          {"sound.png", changes("sound")}}},
        {"dish selection",
         "Level_Screen",
         {{"lockscene", 4}},
         false,
         {{"1.png", opens("Phase_4_Softy_Cup_View")},
          {"2.png", opens("Phase1_Pizza_View")},
          {"3.png", opens("Phase2_Burger_View")},
          {"4.png", opens("Phase5_Salmon_Tikki_View")},
          {"5.png", opens("Phase3_Cacke_View")},
          {"home.png", opens("Home_Screen")}}},
        {"settings panel closed",
         "Phase_4_Softy_Cup_View",
         {},
         false,
         {{"setting.png", togglesThePanel()}, {"mixing.png", opens("Phase_4_Softy_Cup_View3")}}},
        {"settings panel open",
         "Phase_4_Softy_Cup_View",
         {},
         true,
         {{"setting.png", togglesThePanel()},
          {"menu.png", opens("Level_Screen")},
          {"sound.png", changes("sound")},
          {"refresh.png", opens("Phase_4_Softy_Cup_View")}}},
    };
    return all;
}

// The ovens as they open, and the choice screens: each card sets its number.
std::vector<Screen> choices() {
    auto cards = [](const char* format, int count, const char* var) {
        std::vector<Piece> out;
        for (int n = 1; n <= count; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, format, n);
            out.push_back({name, sets(var, n)});
        }
        return out;
    };
    return {
        {"pizza oven",
         "Phase1_Pizza_View1",
         {},
         false,
         {{"close_door.png", shows("open_door.png")},
          {"CloseNormal.png", shows("on_btn.png")},
          {"setting.png", togglesThePanel()}}},
        {"cake oven",
         "Phase3_Cacke_View3",
         {{"cacke_panel_selection", 2}},
         false,
         {{"close_door.png", shows("open_door.png")},
          {"CloseNormal.png", shows("on_btn.png")},
          {"setting.png", togglesThePanel()}}},
        // At the start only the bun answers: what the steps after it take waits.
        {"burger assembly",
         "Phase2_Burger_View1",
         {},
         false,
         {{"full_burger.png", clicks()},
          {"Phase2_tiki.png", kNone},
          {"burger_khife.png", kNone},
          {"Phase2_onion.png", kNone},
          {"Phse2_tomato.png", kNone},
          {"phse2_bowl_cabij.png", kNone},
          {"cheese.png", kNone},
          {"setting.png", togglesThePanel()}}},
        // The tikki's onion board and stove as they open: the knife, the knob.
        {"tikki onion board",
         "Phase5_Salmon_Tikki_View1",
         {{"tikki_panel_selection", 1}},
         false,
         {{"Phase5_Tool-1_knife.png", clicks()},
          {"phase2_1.png", kNone},
          {"setting.png", togglesThePanel()}}},
        {"tikki stove",
         "Phase5_Salmon_Tikki_View5",
         {{"tikki_panel_selection", 4}},
         false,
         {{"pahse5_Tool-4_off_btn.png", shows("pahse5_Tool-4_on_btn.png")},
          {"pahse5_Tool-4_fry_pan.png", kNone},
          {"setting.png", togglesThePanel()}}},
        // At the start only the onion's bowl answers (the onion is taken up, then goes home at
        // the tap's end): the tomato's and the knife wait. The board tests the bowl and the
        // first onion, not the second's tall box.
        {"burger board",
         "Phase2_Burger_View",
         {},
         false,
         {{"dwn_bowl.png#1", takesTheOnion()},
          {"Phse2_full_onion_1.png", takesTheOnion()},
          {"phase2_up_bowl.png#1", takesTheOnion()},
          {"dwn_bowl.png#2", kNone},
          {"Phse2_full_tomato_1.png", kNone},
          {"Phse2_full_tomato_2.png", kNone},
          {"phase2_up_bowl.png#2", kNone},
          {"burger_khife.png", kNone},
          {"setting.png", togglesThePanel()}},
         [](const kk::Node& layer) {
             const auto& board = dynamic_cast<const Phase2_Burger_View&>(layer);
             return std::map<std::string, int>{{"onion carried", board.carried_onion != nullptr}};
         }},
        {"softy flavours",
         "Phase_4_Softy_Cup_View1",
         {{"softy_tool_Selection", 2}},
         false,
         cards("Phase4_softy_choice_%d.png", 6, "softy_tag")},
        {"softy decorations",
         "Phase_4_Softy_Cup_View2",
         {{"softy_tool_Selection", 3}, {"softy_tool", 1}},
         false,
         cards("phase4_decoration_choice_%d.png", 6, "decoration_tag")},
        {"cake shapes",
         "Phase3_Cacke_View4",
         {{"cacke_panel_selection", 3}},
         false,
         {{"phase3_round_cake.png", sets("cacke_choose", 1)},
          {"phase3_heart.png", sets("cacke_choose", 2)},
          {"setting.png", togglesThePanel()}}},
        {"round cake decorations",
         "Phase3_Cacke_View5",
         {{"cacke_choose", 1}},
         false,
         cards("phase3_round_choice_%d.png", 8, "cacke_tag")},
        {"heart cake decorations",
         "Phase3_Cacke_View5",
         {{"cacke_choose", 2}},
         false,
         cards("phase3_heart_choice_%d.png", 8, "cacke_tag")},
    };
}

// The pizza at each step: the dough until it is ready, then each topping in turn (the
// tomato also before the dough is done); the others are drawn only.
std::vector<Screen> pizzaSteps() {
    using View = Phase1_Pizza_View;
    struct Topping {
        const char* picture;
        bool View::*placed;
        kk::Ref<kk::Sprite> View::*taken;
    };
    const Topping toppings[] = {
        {"onion.png", &View::onion_placed, &View::onion_piece},
        {"bowl_tomato.png", &View::tomato_placed, &View::tomato_piece},
        {"kiwi.png", &View::kiwi_placed, &View::kiwi_piece},
        {"bowl_olive.png", &View::olive_placed, &View::olive_piece},
        {"corianderindian.png", &View::coriander_placed, &View::coriander_piece},
        {"katch_up_2.png", &View::ketchup_placed, &View::ketchup_splash},
        {"black_salt.png", &View::black_salt_placed, &View::black_salt_sprinkle},
        {"white_salt.png", &View::white_salt_placed, &View::white_salt_sprinkle},
    };
    const int count = static_cast<int>(std::size(toppings));
    std::vector<Screen> out;
    // Step -1: the dough not yet ready; step k: the toppings before k placed.
    for (int step = -1; step < count; ++step) {
        Screen s{"pizza toppings", "Phase1_Pizza_View", {}, false, {}};
        s.label = step < 0 ? "pizza dough" : "pizza toppings";
        s.pieces.push_back({"Pizza_base_1.png", step < 0 ? changes("dough taps") : kNone});
        for (int t = 0; t < count; ++t) {
            const bool open = t == step || (step < 0 && t == 1);
            s.pieces.push_back(
                {toppings[t].picture,
                 open ? changes(std::string("taken up ") + toppings[t].picture) : kNone});
        }
        s.pieces.push_back({"setting.png", togglesThePanel()});
        s.flags = [toppings](const kk::Node& layer) {
            const auto& pizza = dynamic_cast<const View&>(layer);
            std::map<std::string, int> f{{"dough taps", pizza.base_tap_count}};
            for (const Topping& t : toppings)
                f[std::string("taken up ") + t.picture] = (pizza.*t.taken) != nullptr;
            return f;
        };
        s.prepare = [toppings, step](kk::Node& layer) {
            auto& pizza = dynamic_cast<View&>(layer);
            pizza.base_ready = step >= 0;
            for (int t = 0; t < step; ++t) pizza.*toppings[t].placed = true;
        };
        out.push_back(s);
    }
    return out;
}

// The kitchens at each step: the step's tool opens its scene, the others are drawn only.
std::vector<Screen> hubs() {
    struct Hub {
        const char* label;
        const char* scene;
        const char* stepVar;
        std::vector<std::pair<const char*, const char*>> tools;  // picture, the scene it opens
        std::map<std::string, int> also;
    };
    const std::vector<Hub> rows = {
        {"softy kitchen",
         "Phase_4_Softy_Cup_View",
         "softy_tool_Selection",
         {{"mixing.png", "Phase_4_Softy_Cup_View3"},
          {"softy.png", "Phase_4_Softy_Cup_View1"},
          {"decoration.png", "Phase_4_Softy_Cup_View2"}},
         {{"softy_tool", 1}}},
        {"tikki kitchen",
         "Phase5_Salmon_Tikki_View",
         "tikki_panel_selection",
         {{"Phase5_panal_onion_cutting.png", "Phase5_Salmon_Tikki_View1"},
          {"Phase5_panal_cutter.png", "Phase5_Salmon_Tikki_View2"},
          {"Phase5_panal_right_laddu-.png", "Phase5_Salmon_Tikki_View3"},
          {"Phase5_panal_gas.png", "Phase5_Salmon_Tikki_View5"}},
         {}},
        {"cake kitchen",
         "Phase3_Cacke_View",
         "cacke_panel_selection",
         {{"phase3_bowl.png", "Phase3_Cacke_View1"},
          {"phase3_oven.png", "Phase3_Cacke_View3"},
          {"phase3_cake.png", "Phase3_Cacke_View4"}},
         {}},
    };
    std::vector<Screen> out;
    for (const Hub& h : rows) {
        for (size_t step = 1; step <= h.tools.size(); ++step) {
            Screen s{h.label, h.scene, h.also, false, {{"setting.png", togglesThePanel()}}};
            s.vars[h.stepVar] = static_cast<int>(step);
            for (size_t t = 0; t < h.tools.size(); ++t)
                s.pieces.push_back(
                    {h.tools[t].first, t + 1 == step ? opens(h.tools[t].second) : kNone});
            out.push_back(s);
        }
    }
    return out;
}

class TouchAreasTest : public GameTest {
protected:
    State now(const Screen& screen) const {
        State s;
        s.scene = director().runningScene();
        s.name = runningName();
        for (const auto& v : game::variables()) s.vars[v.name] = v.get();
        s.ads = AdBridge::calls().size();
        s.clicks = effects("Selection button.mp3");
        s.panelOpen = panelOpen();
        std::vector<kk::ShownPicture> shown;
        kk::shownPictures(*director().runningScene(), backend.screenSize(), shown);
        for (const auto& p : shown) s.drawn.insert(p.sprite->picture());
        const kk::Scene* scene = director().runningScene();
        if (screen.flags && scene && !scene->children().empty() && s.name == screen.scene)
            for (const auto& [name, value] : screen.flags(*scene->children().front()))
                s.vars[name] = value;
        return s;
    }
    // Whether a settings panel of the scene (a step's own, or its embedded kitchen's) has
    // its buttons laid out.
    bool panelOpen() const {
        std::function<bool(const kk::Node&)> open = [&](const kk::Node& n) {
            if (auto* p = dynamic_cast<const Setting_Panel*>(&n); p && p->is_panel_open)
                return true;
            for (const auto& c : n.children())
                if (open(*c))
                    return true;
            return false;
        };
        const kk::Scene* scene = director().runningScene();
        return scene && open(*scene);
    }
    // The box of `picture` in design points, the first in the tree that is drawn (or, for
    // a button drawn as part of its backdrop, that lies there unseen); false when none.
    bool box(const std::string& piece, kk::Rect& out) const {
        const size_t hash = piece.find('#');
        const std::string picture = piece.substr(0, hash);
        int skip = hash == std::string::npos ? 0 : std::stoi(piece.substr(hash + 1)) - 1;
        const kk::Node* found = nullptr;
        kk::Affine toScreen;
        std::function<void(const kk::Node&, const kk::Affine&, bool)> walk =
            [&](const kk::Node& n, const kk::Affine& parent, bool seen) {
                if (found || !n.isVisible())
                    return;
                const kk::Affine here = parent * n.nodeToParentTransform();
                auto* s = dynamic_cast<const kk::Sprite*>(&n);
                if (s && s->picture() == picture && (s->opacity() > 0) == seen && skip-- == 0) {
                    found = s;
                    toScreen = here;
                    return;
                }
                for (const auto& c : n.children()) walk(*c, here, seen);
            };
        const int nth = skip;
        walk(*director().runningScene(), kk::Affine(), true);
        skip = nth;
        if (!found)
            walk(*director().runningScene(), kk::Affine(), false);
        if (!found)
            return false;
        const kk::Size c = found->contentSize();
        const kk::Rect b = toScreen.applyToRect({0, 0, c.width, c.height});
        const kk::Vec2 lo = design(b.origin);
        const kk::Vec2 hi = design({b.maxX(), b.maxY()});
        out = kk::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
        return true;
    }
    void build(const Screen& s) {
        SetUp();
        for (const auto& [name, value] : s.vars) game::findVariable(name)->set(value);
        start(s.scene);
        if (s.prepare)
            s.prepare(*director().runningScene()->children().front());
        if (s.openThePanel) {
            kk::Rect b;
            ASSERT_TRUE(box("setting.png", b));
            tap(b.midX(), b.midY());
            seconds(0.3f);
            ASSERT_TRUE(panelOpen());
        }
    }
    // Taps and waits for a scene change under way to end.
    void tapAndSettle(kk::Vec2 p) {
        tap(p.x, p.y);
        for (int k = 0; k < 180 && director().isChangingScene(); ++k) frames(1);
    }
};

// Just inside the box: where a neighbour's grown area would reach first.
constexpr float kInside = 3;

TEST_F(TouchAreasTest, ATapOnADrawnPieceDoesWhatThatPieceDoesAndNoOther) {
    std::vector<Screen> all = screens();
    for (const Screen& h : hubs()) all.push_back(h);
    for (const Screen& c : choices()) all.push_back(c);
    for (const Screen& p : pizzaSteps()) all.push_back(p);
    int taps = 0;
    for (const kk::Size size : {kk::Size(1024, 768), kk::Size(1280, 720), kk::Size(844, 390)}) {
        onScreen(size);
        for (const Screen& screen : all) {
            for (const Piece& piece : screen.pieces) {
                build(screen);
                kk::Rect b;
                ASSERT_TRUE(box(piece.picture, b)) << screen.label << ": " << piece.picture;
                const float cx = b.midX(), cy = b.midY();
                const kk::Vec2 points[] = {{cx, cy},
                                           {b.minX() + kInside, cy},
                                           {b.maxX() - kInside, cy},
                                           {cx, b.minY() + kInside},
                                           {cx, b.maxY() - kInside}};
                for (kk::Vec2 p : points) {
                    if (p.x < 0 || p.x > 1024 || p.y < 0 || p.y > 768)
                        continue;  // off the screen
                    build(screen);
                    // Where drawn boxes overlap, the tap belongs to one of them: one of their
                    // handlers runs (none may, where one of them has no handler).
                    std::set<std::string> drawnThere;
                    bool deadThere = false;
                    for (const Piece& other : screen.pieces) {
                        kk::Rect o;
                        if (&other == &piece || (box(other.picture, o) && o.containsPoint(p))) {
                            if (other.handler.what.empty())
                                deadThere = true;
                            else
                                drawnThere.insert(other.handler.what);
                        }
                    }
                    const State before = now(screen);
                    tapAndSettle(p);
                    const State after = now(screen);
                    SCOPED_TRACE(sizeName(size) + " " + screen.label + ", " + piece.picture +
                                 " tapped at " + std::to_string(p.x) + ", " + std::to_string(p.y));
                    std::set<std::string> ran;
                    for (const Piece& other : screen.pieces)
                        if (!other.handler.what.empty() && other.handler.ran(before, after))
                            ran.insert(other.handler.what);
                    for (const std::string& what : ran)
                        EXPECT_TRUE(drawnThere.count(what)) << "it reached a handler that " << what;
                    EXPECT_LE(ran.size(), 1u) << "one tap ran several handlers";
                    if (!deadThere && !drawnThere.empty()) {
                        EXPECT_EQ(ran.size(), 1u) << "no handler of what is drawn there ran";
                    }
                    ++taps;
                }
            }
        }
    }
    EXPECT_GT(taps, 1000);  // the table was played, not skipped
}

}  // namespace
