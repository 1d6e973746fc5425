// Laid out against .clang-format on purpose: the format check must refuse it.
int  planted( ){return 0;}
