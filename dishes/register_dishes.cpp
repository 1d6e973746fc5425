#include "dishes/register_dishes.h"

#include "dishes/burger/register_burger.h"
#include "dishes/cake/register_cake.h"
#include "dishes/pizza/register_pizza.h"
#include "dishes/softy/register_softy.h"
#include "dishes/tikki/register_tikki.h"

// The list of dishes, in the order the selection screen tests their cards (the cake before
// the tikki); each dish's row gives its place in the play order.
void registerDishes() {
    registerSofty();
    registerPizza();
    registerBurger();
    registerCake();
    registerTikki();
}
