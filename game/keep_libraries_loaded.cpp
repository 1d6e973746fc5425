// Sanitizer builds only. The graphics drivers that SDL loads at run time (the GL or EGL
// library and the driver it loads in turn) are unloaded again when the window closes, and
// with them the memory that still points at what they allocated: LeakSanitizer, which runs
// after that, then reports their allocations as leaks, with "<unknown module>" for every
// frame, so no suppression can name them. Keeping every library loaded until the process
// ends lets LeakSanitizer see those pointers, and name a library where one really leaks
// (see tests/lsan.supp). The game itself unloads nothing.
extern "C" int dlclose(void*) {
    return 0;
}
