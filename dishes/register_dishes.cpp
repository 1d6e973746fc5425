#include "dishes/register_dishes.h"

#include "dishes/burger/register_burger.h"
#include "dishes/cake/register_cake.h"
#include "dishes/pizza/register_pizza.h"
#include "dishes/softy/register_softy.h"
#include "dishes/tikki/register_tikki.h"

// In the play order of the selection screen.
void registerDishes() {
    registerSofty();
    registerPizza();
    registerBurger();
    registerTikki();
    registerCake();
}
