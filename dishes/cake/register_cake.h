#pragma once

// Registers the cake's seven scenes by name.
void registerCake();
