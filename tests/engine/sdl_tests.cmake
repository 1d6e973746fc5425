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
