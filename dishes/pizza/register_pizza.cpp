#include "dishes/pizza/register_pizza.h"

#include "app/screen_registry.h"
#include "dishes/pizza/Phase1_Pizza_View.h"
#include "dishes/pizza/Phase1_Pizza_View1.h"
#include "dishes/pizza/Phase1_Pizza_View2.h"

void registerPizza() {
    registerScreenClass<Phase1_Pizza_View>("Phase1_Pizza_View");
    registerScreenClass<Phase1_Pizza_View1>("Phase1_Pizza_View1");
    registerScreenClass<Phase1_Pizza_View2>("Phase1_Pizza_View2");
}
