#pragma once

// The jelly's one scene by name.
void registerJelly();
