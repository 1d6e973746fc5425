/*
 * Keeps the makers in one map, sorted by name, that every function below goes through; nothing is
 * built until makeScreen runs a maker.
 */
#include "app/screen_registry.h"

#include <map>

namespace {
std::map<std::string, SceneMaker>& registry() {
    // Built on first use, so registering works even during static initialisation.
    static std::map<std::string, SceneMaker> r;
    return r;
}
}  // namespace

void registerScreen(const std::string& name, SceneMaker make) {
    // Registering a name again replaces its earlier maker.
    registry()[name] = std::move(make);
}

kk::Ref<kk::Scene> makeScreen(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second();
}

bool isScreenRegistered(const std::string& name) {
    return registry().count(name) != 0;
}

std::vector<std::string> screenNames() {
    std::vector<std::string> v;
    for (auto& [name, make] : registry()) v.push_back(name);
    return v;
}

void clearScreens() {
    registry().clear();
}
