# The SDL renderer's pixel test: frames are drawn offscreen, so no display is needed.
if(NOT TARGET GTest::gtest_main)
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

add_executable(sdl_render_test ${CMAKE_CURRENT_LIST_DIR}/sdl_render_test.cpp)
target_link_libraries(sdl_render_test PRIVATE kk_sdl GTest::gtest_main)
target_compile_definitions(sdl_render_test PRIVATE
  KK_SDL_FIXTURE_DIR="${CMAKE_CURRENT_LIST_DIR}/fixtures")
gtest_discover_tests(sdl_render_test)

# The window itself, on SDL's offscreen video driver.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KK_TEST_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
add_executable(sdl_window_test ${CMAKE_CURRENT_LIST_DIR}/sdl_window_test.cpp)
target_link_libraries(sdl_window_test PRIVATE kk_sdl PkgConfig::KK_TEST_SDL GTest::gtest_main)
target_compile_definitions(sdl_window_test PRIVATE KK_SDL_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
# With the leak check on: the sanitizer build keeps the graphics drivers loaded to the end
# of the process (as the game does), and only the system libraries' known leaks are
# suppressed.
if(KK_SANITIZE)
  target_sources(sdl_window_test PRIVATE ${PROJECT_SOURCE_DIR}/game/keep_libraries_loaded.cpp)
endif()
gtest_discover_tests(sdl_window_test PROPERTIES ENVIRONMENT
  "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../lsan.supp")

# The looping sounds as SDL_mixer decodes them: no gap and no click where they join.
add_executable(sdl_loop_test ${CMAKE_CURRENT_LIST_DIR}/sdl_loop_test.cpp)
target_link_libraries(sdl_loop_test PRIVATE PkgConfig::KK_TEST_SDL GTest::gtest_main)
target_compile_definitions(sdl_loop_test PRIVATE KK_SDL_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
gtest_discover_tests(sdl_loop_test PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../lsan.supp")

# The window's pictures held within a budget, drawn on an SDL surface.
add_executable(sdl_picture_hold_test ${CMAKE_CURRENT_LIST_DIR}/sdl_picture_hold_test.cpp)
target_link_libraries(sdl_picture_hold_test PRIVATE kk_sdl PkgConfig::KK_TEST_SDL GTest::gtest_main)
target_compile_definitions(sdl_picture_hold_test PRIVATE KK_SDL_FIXTURE_DIR="${CMAKE_CURRENT_LIST_DIR}/fixtures")
gtest_discover_tests(sdl_picture_hold_test)

# The still part of a frame drawn once and copied after, pixel for pixel as drawn.
add_executable(sdl_still_layers_test ${CMAKE_CURRENT_LIST_DIR}/sdl_still_layers_test.cpp)
target_link_libraries(sdl_still_layers_test PRIVATE kk_sdl PkgConfig::KK_TEST_SDL GTest::gtest_main)
target_compile_definitions(sdl_still_layers_test PRIVATE KK_SDL_FIXTURE_DIR="${CMAKE_CURRENT_LIST_DIR}/fixtures")
gtest_discover_tests(sdl_still_layers_test)
