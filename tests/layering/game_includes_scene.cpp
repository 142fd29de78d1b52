// Compiled with the shooter layer's include paths by the layering test: the game's own headers
// are found, a scene header is not.
#include "shooter/round_name.h"
#include "scenes/kit/ui_kit.h"
