// Writes the picture plan by playing replay scripts headless: each scene's pictures and
// the scenes reached from it, as a child playing the walkthroughs reaches them.
#pragma once

#include <string>
#include <vector>

// The plan's text, or "" with the first script's problem in `error`. Screenshots in the
// scripts are skipped; the director is left reset.
std::string walkPicturePlan(const std::vector<std::string>& scripts, std::string& error);

// The scripts the plan is written from, in `replaysDir`: the menus, then the walkthroughs of
// every dish registered, in the dishes' play order.
std::vector<std::string> planScripts(const std::string& replaysDir);
