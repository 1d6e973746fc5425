# Every replay script under tests/replays runs headless at two sizes, failing on a wrong
# exit status or any missing picture or sound. Each size keeps its screenshots in a folder
# of its own (shots/1024x768, shots/1280x720): the two runs go side by side and would
# otherwise write over each other's pictures.
set(KK_REPLAY_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB replays CONFIGURE_DEPENDS ${KK_REPLAY_DIR}/*.replay)
foreach(replay ${replays})
  get_filename_component(name ${replay} NAME_WE)
  foreach(size 1024x768 1280x720)
    add_test(NAME replay.${name}.${size}
             COMMAND ${KK_REPLAY_DIR}/run_replay.sh $<TARGET_FILE:kidskitchen> 0
                     --size ${size} --replay ${replay}
                     --shots ${CMAKE_CURRENT_BINARY_DIR}/shots/${size})
  endforeach()
endforeach()

add_test(NAME replay.bad_scripts COMMAND ${KK_REPLAY_DIR}/bad_script.sh $<TARGET_FILE:kidskitchen>)
add_test(NAME monkey.same_seed COMMAND ${KK_REPLAY_DIR}/same_seed.sh $<TARGET_FILE:kidskitchen> 400 7)

# The monkey on every screen, under the sanitizers of the test build: the menus, and the
# screens each dish lists in its tests/replays/<dish>.monkey (one screen name a line).
set(monkey_screens Home_Screen Level_Screen)
file(GLOB monkey_lists CONFIGURE_DEPENDS ${KK_REPLAY_DIR}/*.monkey)
foreach(list ${monkey_lists})
  file(STRINGS ${list} listed REGEX "^[A-Za-z0-9_]+$")
  list(APPEND monkey_screens ${listed})
endforeach()
foreach(screen ${monkey_screens})
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/goto_${screen}.replay "goto ${screen}\n")
  add_test(NAME monkey.${screen}
           COMMAND ${KK_REPLAY_DIR}/run_replay.sh $<TARGET_FILE:kidskitchen> 0
                   --replay ${CMAKE_CURRENT_BINARY_DIR}/goto_${screen}.replay --monkey 3000 --seed 11)
endforeach()

add_test(NAME replay.menus_trace
         COMMAND ${KK_REPLAY_DIR}/menus_trace.sh $<TARGET_FILE:kidskitchen> ${KK_REPLAY_DIR}/menus.replay)

add_test(NAME replay.honest_exits COMMAND ${KK_REPLAY_DIR}/honest_exits.sh $<TARGET_FILE:kidskitchen>)
