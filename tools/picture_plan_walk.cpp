/*
 * Plays replay scripts on a headless backend and hands the items drawn at each frame's end to a
 * recorder, whose text is the plan. One recorder serves the whole list, so the scripts add to a
 * single plan, and the first that fails makes the result empty. The director is one shared
 * instance, so it is reset before and after the walk. planScripts() builds the list to pass in.
 */
#include "tools/picture_plan_walk.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/dish_table.h"
#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "engine/picture_plan.h"
#include "tools/game_run.h"
#include "tools/replay.h"

std::string walkPicturePlan(const std::vector<std::string>& scripts, std::string& error) {
    kk::Director& d = kk::Director::instance();
    kk::PicturePlanRecorder plan;
    std::unique_ptr<kk::Backend> backend;
    d.reset();
    d.setBackend(nullptr);
    // The local pointer owns the backend and the director gets only a raw one; a further call
    // replaces the backend made before.
    d.setViewFactory([&](const std::string&) -> kk::Backend* {
        backend = std::make_unique<kk::HeadlessBackend>(kk::Size(1024, 768));
        return backend.get();
    });
    bool ok = true;
    for (const std::string& file : scripts) {
        ReplayScript script;
        if (!loadReplay(file, script, error)) {
            ok = false;
            break;
        }
        auto& c = script.commands;
        c.erase(std::remove_if(c.begin(), c.end(), [](const auto& x) { return x.op == "shot"; }),
                c.end());
        GameRun run(nullptr, "");
        const bool launched = run.launch();
        std::vector<kk::DrawItem> items;
        d.onFrameEnd = [&] {
            items.clear();
            d.collectDrawItems(items);
            if (const kk::Scene* s = d.runningScene())
                plan.frame(s->layerClassName(), items);
        };
        if (!launched || run.runScript(script) != 0) {
            error = file + ": the script does not play through";
            ok = false;
            break;
        }
    }
    // The director drops its view factory and backend first, as both refer to locals here.
    d.reset();
    d.setViewFactory(nullptr);
    d.setBackend(nullptr);
    backend.reset();
    return ok ? plan.text() : "";
}

std::vector<std::string> planScripts(const std::string& replaysDir) {
    // Every "<dish>..._walkthrough.replay" there, the dishes in their play order.
    std::vector<std::pair<int, std::string>> walkthroughs;
    // With an error code, a directory that can't be opened gives no entries instead of throwing;
    // only the menus script is then returned.
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(replaysDir, failed)) {
        const std::string name = entry.path().filename().string();
        const std::string tail = "_walkthrough.replay";
        if (name.size() <= tail.size() ||
            name.compare(name.size() - tail.size(), tail.size(), tail))
            continue;
        // A walkthrough that matches no registered dish is left out.
        for (const DishRow& row : dishRows()) {
            const std::string dish = row.name;
            // The underscore keeps a dish "pie" from taking "pies_walkthrough.replay".
            if (name.compare(0, dish.size(), dish) == 0 && (name[dish.size()] == '_'))
                walkthroughs.emplace_back(row.order, name);
        }
    }
    // Directory order is unspecified; sorting the pairs goes by play order, then by file name
    // within a dish.
    std::sort(walkthroughs.begin(), walkthroughs.end());
    std::vector<std::string> out = {replaysDir + "/menus.replay"};
    for (const auto& w : walkthroughs) out.push_back(replaysDir + "/" + w.second);
    return out;
}
