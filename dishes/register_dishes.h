#pragma once

// Puts every dish's screens in the registry.
void registerDishes();
