// Every screen class by name, so replays can go straight to a screen and menus can start
// a dish without depending on the dish's code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

using SceneMaker = std::function<kk::Ref<kk::Scene>()>;

void registerScreen(const std::string& name, SceneMaker make);
// Null for a name that is not registered.
kk::Ref<kk::Scene> makeScreen(const std::string& name);
bool isScreenRegistered(const std::string& name);
std::vector<std::string> screenNames();
// No screen at all, for a test that registers a game of its own.
void clearScreens();

template <class T>
void registerScreenClass(const std::string& name) {
    registerScreen(name, [] { return T::createScene(); });
}
