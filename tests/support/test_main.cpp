#include <gtest/gtest.h>

#include "engine/resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The game's own pictures and sounds; engine tests point at their fixtures instead.
    kk::setResourceDir(KK_TEST_DIR "/../resources");
    return RUN_ALL_TESTS();
}
