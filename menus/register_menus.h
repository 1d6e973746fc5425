#pragma once

// Puts the home screen, the dish selection screen and the settings panel in the registry.
void registerMenus();
