#include "dishes/register_dishes.h"

#include "dishes/cake/register_cake.h"
#include "dishes/pizza/register_pizza.h"
#include "dishes/softy/register_softy.h"

void registerDishes() {
    registerSofty();
    registerPizza();
    registerCake();
}
