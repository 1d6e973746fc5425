#include "dishes/register_dishes.h"

#include "dishes/burger/register_burger.h"
#include "dishes/cake/register_cake.h"
#include "dishes/pizza/register_pizza.h"
#include "dishes/softy/register_softy.h"
#include "dishes/tikki/register_tikki.h"

// The list of dishes, in the play order: each row takes the next place (the cake's row
// puts its card before the tikki's).
void registerDishes() {
    registerSofty();
    registerPizza();
    registerBurger();
    registerTikki();
    registerCake();
}
