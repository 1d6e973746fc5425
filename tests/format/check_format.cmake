# Fails when a C++ source of the game differs from .clang-format. Run as
#   cmake -DROOT=<source tree> -DCLANG_FORMAT=<clang-format> -P check_format.cmake
# (ROOT may be a folder of its own, as the planted test's is: its files are checked with the
# repository's .clang-format).
if(NOT ROOT OR NOT CLANG_FORMAT)
  message(FATAL_ERROR "ROOT and CLANG_FORMAT must be set")
endif()
get_filename_component(style "${CMAKE_CURRENT_LIST_DIR}/../../.clang-format" ABSOLUTE)
set(sources)
foreach(folder engine app tools menus dishes game tests bench)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
# The planted file is mis-formatted on purpose; only its own test reads it.
if(NOT PLANTED)
  list(FILTER sources EXCLUDE REGEX "/tests/format/planted/")
endif()
if(NOT sources)
  message(FATAL_ERROR "no sources under ${ROOT}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --style=file:${style} --dry-run --Werror ${sources}
                RESULT_VARIABLE status ERROR_VARIABLE problems)
if(NOT status EQUAL 0)
  message("${problems}")
  message(FATAL_ERROR "sources differ from .clang-format: run clang-format -i on them")
endif()
list(LENGTH sources count)
message("${count} sources as .clang-format has them")
