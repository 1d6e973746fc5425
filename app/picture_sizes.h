// The sizes the game's gestures were worked out for, given to pictures whose files do not
// say theirs (missing, or broken beyond their header), so that every step stays possible.
#pragma once

void expectPictureSizes();
