/*
 * Declares the softy dish's registration function, which takes no arguments and returns nothing.
 */
#pragma once

void registerSofty();
