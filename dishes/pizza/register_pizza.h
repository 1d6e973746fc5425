#pragma once

// The pizza's three scenes by name: toppings, oven, conclusion.
void registerPizza();
