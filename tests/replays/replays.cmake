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
add_test(NAME replay.bad_options COMMAND ${KK_REPLAY_DIR}/bad_options.sh $<TARGET_FILE:kidskitchen>)
# One seed, one trace: 1000 events of the aiming monkey (the child's moves among them) are
# the same every time. Its goings back come back to the same place (tests/tools/monkey_test).
add_test(NAME monkey.same_seed COMMAND ${KK_REPLAY_DIR}/same_seed.sh $<TARGET_FILE:kidskitchen> 1000 7)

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

# A start without the pictures says why and exits 1, with no message box left waiting.
add_test(NAME replay.start_without_pictures
         COMMAND ${KK_REPLAY_DIR}/start_without_pictures.sh $<TARGET_FILE:kidskitchen>)
set_tests_properties(replay.start_without_pictures PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${KK_REPLAY_DIR}/../lsan.supp")

add_test(NAME replay.menus_trace
         COMMAND ${KK_REPLAY_DIR}/menus_trace.sh $<TARGET_FILE:kidskitchen> ${KK_REPLAY_DIR}/menus.replay)

add_test(NAME replay.honest_exits COMMAND ${KK_REPLAY_DIR}/honest_exits.sh $<TARGET_FILE:kidskitchen>)
set_tests_properties(replay.honest_exits PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${KK_REPLAY_DIR}/../lsan.supp")

# The whole softy in a window under the sanitizers, leak check on: the sanitizer build
# can play in a window (the system libraries' known leaks are suppressed by library).
add_test(NAME replay.window_sanitized
         COMMAND ${KK_REPLAY_DIR}/window_replay.sh $<TARGET_FILE:kidskitchen>
                 ${KK_REPLAY_DIR}/softy_walkthrough.replay ${CMAKE_CURRENT_BINARY_DIR}/shots/window)
set_tests_properties(replay.window_sanitized PROPERTIES SKIP_RETURN_CODE 77
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${KK_REPLAY_DIR}/../lsan.supp")

# From the cake's batter, the aiming monkey gets through the eggs and the mixing to the
# oven within 2000 events (in five seeds of six); the random one does in one of the six
# (seed 2), now that a stray tap on the kitchen's bowl no longer empties the batter.
add_test(NAME monkey.aims_further
         COMMAND ${KK_REPLAY_DIR}/aiming_monkey.sh $<TARGET_FILE:kidskitchen>
                 Phase3_Cacke_View1 2000 1 Phase3_Cacke_View2 Phase3_Cacke_View3)

# From a fresh start the aiming monkey finishes dishes: within 3000 events it makes the
# softy, puts every topping on the pizza, bakes it, and plays the burger the pizza opens
# (the random one never gets to the pizza's end). It does so in five seeds of six; this is
# one of them.
add_test(NAME monkey.finishes_dishes
         COMMAND ${KK_REPLAY_DIR}/aiming_monkey.sh $<TARGET_FILE:kidskitchen>
                 - 3000 3 Phase_4_Softy_Cup_View2 Phase1_Pizza_View1 Phase1_Pizza_View2
                 Phase2_Burger_View)

# The monkey's trace: one line an event and one a going back, within 300 bytes an event.
add_test(NAME monkey.trace COMMAND ${KK_REPLAY_DIR}/monkey_trace.sh $<TARGET_FILE:kidskitchen> 3000 2 300)

# The child player: its arguments, one seed one run, and from a fresh start every dish
# finished at both sizes (label child: these follow the guidance, so where a hint strands
# a child they fail, saying where).
add_test(NAME child.arguments COMMAND ${KK_REPLAY_DIR}/child_arguments.sh $<TARGET_FILE:kidskitchen>)
add_test(NAME child.same_seed COMMAND ${KK_REPLAY_DIR}/child_same_seed.sh $<TARGET_FILE:kidskitchen> 300 4)
# At 4:3, 16:9 and a phone held sideways; run in the optimised build (scripts/test).
foreach(size 1024x768 1280x720 844x390)
  foreach(seed 1 2 3 4 5)
    add_test(NAME child.plays.${size}.seed${seed}
             COMMAND ${KK_REPLAY_DIR}/child_plays.sh $<TARGET_FILE:kidskitchen> ${size} ${seed} 8000)
    set_tests_properties(child.plays.${size}.seed${seed} PROPERTIES LABELS child)
  endforeach()
  # A younger child, three times as far off, with the gentle assist (twenty seeds were run
  # by hand; one stands here).
  add_test(NAME child.gentle.${size}.seed1
           COMMAND ${KK_REPLAY_DIR}/child_plays.sh $<TARGET_FILE:kidskitchen> ${size} 1 8000
                   --assist gentle --child-aim 3)
  set_tests_properties(child.gentle.${size}.seed1 PROPERTIES LABELS child)
endforeach()
# Full screen on larger displays: the 2x and 3x pictures, the hand at its design size.
foreach(size 1920x1080 2048x1536 2560x1600)
  add_test(NAME child.plays.${size}.seed31
           COMMAND ${KK_REPLAY_DIR}/child_plays.sh $<TARGET_FILE:kidskitchen> ${size} 31 8000)
  set_tests_properties(child.plays.${size}.seed31 PROPERTIES LABELS child)
endforeach()

# Broken pictures in a window: the worker that decodes them ahead leaves nothing behind.
add_test(NAME replay.window_broken_pictures
         COMMAND ${KK_REPLAY_DIR}/window_broken_pictures.sh $<TARGET_FILE:kidskitchen>
                 ${KK_REPLAY_DIR}/../../resources)
set_tests_properties(replay.window_broken_pictures PROPERTIES SKIP_RETURN_CODE 77
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${KK_REPLAY_DIR}/../lsan.supp")

add_test(NAME replay.broken_sound_trace
         COMMAND ${KK_REPLAY_DIR}/broken_sound_trace.sh $<TARGET_FILE:kidskitchen>
                 ${KK_REPLAY_DIR}/../../resources ${KK_REPLAY_DIR}/menus.replay)

# The window's close button pressed under a virtual X display, in the middle of a replay,
# of the monkey, and of play.
add_test(NAME replay.window_close
         COMMAND ${KK_REPLAY_DIR}/window_close.sh $<TARGET_FILE:kidskitchen>)
set_tests_properties(replay.window_close PROPERTIES SKIP_RETURN_CODE 77
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${KK_REPLAY_DIR}/../lsan.supp")

# A picture whose header asks for gigabytes, in each set, headless and in a window: the game
# plays on within 300 MB and names it once (the memory in the optimised build, where this
# runs again).
add_test(NAME pictures.hostile
         COMMAND ${KK_REPLAY_DIR}/hostile_picture.sh $<TARGET_FILE:kidskitchen>
                 ${KK_REPLAY_DIR}/../../resources)
set_tests_properties(pictures.hostile PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${KK_REPLAY_DIR}/../lsan.supp")

# The window on a small screen with a window manager: whole on the screen, frame included,
# with the game's own icon and the launcher's class.
add_test(NAME replay.window_frame
         COMMAND ${KK_REPLAY_DIR}/window_frame.sh $<TARGET_FILE:kidskitchen>
                 ${PROJECT_SOURCE_DIR}/packaging/org.kidskitchen.KidsKitchen.desktop)
set_tests_properties(replay.window_frame PROPERTIES SKIP_RETURN_CODE 77
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${KK_REPLAY_DIR}/../lsan.supp")
