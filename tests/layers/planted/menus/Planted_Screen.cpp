// A menu that reaches into a dish: the layering check must refuse it.
#include "app/scene_layer.h"
#include "dishes/pizza/Phase1_Pizza_View.h"
