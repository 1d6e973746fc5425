/*
 * Declares the one call that registers the dish and its screens.
 */
#pragma once

void registerTikki();
