/*
 * Declares the one call that registers the burger dish and its scenes.
 */
#pragma once

void registerBurger();
