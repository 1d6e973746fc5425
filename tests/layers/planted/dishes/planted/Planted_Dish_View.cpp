// A dish scene that reaches for the monkey: the tools drive the game from above, so the
// layering check and the dishes' include root must refuse it.
#include "app/scene_layer.h"
#include "tools/monkey.h"
