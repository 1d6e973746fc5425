/*
 * Ties each menu screen's name to its class, so that makeScreen can build it by name.
 */
#include "menus/register_menus.h"

#include "app/screen_registry.h"
#include "menus/Home_Screen.h"
#include "menus/Level_Screen.h"
#include "menus/Setting_Panel.h"

void registerMenus() {
    registerScreenClass<Home_Screen>("Home_Screen");
    registerScreenClass<Level_Screen>("Level_Screen");
    registerScreenClass<Setting_Panel>("Setting_Panel");
}
