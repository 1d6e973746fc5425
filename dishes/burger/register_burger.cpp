#include "dishes/burger/register_burger.h"

#include "app/screen_registry.h"
#include "dishes/burger/Phase2_Burger_View.h"

void registerBurger() {
    registerScreenClass<Phase2_Burger_View>("Phase2_Burger_View");
}
