// The core that reaches for the window's backend: only the tools and the game see it, so
// the layering check and the core's include root must refuse it.
#include "app/scene_layer.h"
#include "engine/sdl/sdl_backend.h"
