# The fast bot plays the screen's games: for each level and seed, one game
# on the play screen and one on the board model must give the same level
# line (games won, stars, moves left, score), frames and wall time aside.
# The games are ones the model rules to their end: on levels without the
# bonus, two won and a lost one, all collecting candies that fly to their
# goals; two lost games of merge pieces and a cake; three won with the
# bonus played out; and one each of bricks, desserts, jam and bars.
set(games "24 2" "120 7" "141 4" "86 1" "92 2" "2 1" "37 1" "59 1" "16 1" "21 1" "29 1" "39 1")
foreach(game IN LISTS games)
  separate_arguments(game)
  list(GET game 0 level)
  list(GET game 1 seed)
  foreach(mode screen fast)
    set(flag "")
    if(mode STREQUAL "fast")
      set(flag --fast)
    endif()
    execute_process(COMMAND ${BOT} ${flag} --level ${level} --games 1 --seed ${seed}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0 OR NOT err STREQUAL "")
      message(FATAL_ERROR "level ${level} seed ${seed} on the ${mode}: exit ${code}\n${out}${err}")
    endif()
    string(REGEX MATCH "^level[^\n]*score [0-9]+" line_${mode} "${out}")
  endforeach()
  if(line_screen STREQUAL "" OR NOT line_screen STREQUAL line_fast)
    message(FATAL_ERROR "level ${level} seed ${seed}:\n  screen: ${line_screen}\n  fast:   ${line_fast}")
  endif()
endforeach()
