# One seeded game of level 1: a level line and the summary, exit 0; then a
# misspelt option: one error line, exit 2; then the game with --check; then
# the fast runs and the level report.
execute_process(COMMAND ${BOT} --level 1 --games 1 --seed 1
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit ${code}\n${out}${err}")
endif()
set(level_line "level +1: won +[01]/1 +[0-9]+% +stars [0-3]\\.[0-9][0-9] +moves left ([0-9]+\\.[0-9]|-) +score [0-9]+ +frames [1-9][0-9]* +wall [0-9]+\\.[0-9][0-9] s")
set(summary_line "total: 1 games, [1-9][0-9]* moves, [0-9]+\\.[0-9] s wall, [0-9]+ moves/s")
if(NOT out MATCHES "^${level_line}\n${summary_line}\n$")
  message(FATAL_ERROR "unexpected report:\n${out}${err}")
endif()

execute_process(COMMAND ${BOT} --levle 1 --games 1
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "^drupelle-bot: unknown option '--levle' \\(see --help\\)\n$" OR NOT out STREQUAL "")
  message(FATAL_ERROR "a misspelt option: exit ${code}\n${out}${err}")
endif()

# The same game with the checks: one more line before the total, no fault.
execute_process(COMMAND ${BOT} --level 1 --games 1 --seed 1 --check
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(check_line "checks: [1-9][0-9]* settled moves checked, 0 faults, rss [0-9]+ MB at the start, [0-9]+ MB now")
if(NOT code EQUAL 0 OR NOT out MATCHES "^${level_line}\n${check_line}\n${summary_line}\n$" OR NOT err STREQUAL "")
  message(FATAL_ERROR "a checked game: exit ${code}\n${out}${err}")
endif()

# Every level on the board model: each is either played (its line on
# stdout) or left out with one line on stderr naming the rule it lacks;
# nothing else is said, and the run still succeeds.
execute_process(COMMAND ${BOT} --fast --all --games 1 --seed 1
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a fast run: exit ${code}\n${out}${err}")
endif()
foreach(level RANGE 1 158)
  string(REGEX MATCH "(^|\n)level +${level}: won [^\n]* frames 0 " played "${out}")
  string(REGEX MATCH "(^|\n)drupelle-bot: level ${level} left out: the board model does not rule its [a-z ]+ yet\n"
         left_out "${err}")
  if((played STREQUAL "") EQUAL (left_out STREQUAL ""))
    message(FATAL_ERROR "level ${level} is neither played nor left out, or both:\n${out}${err}")
  endif()
  string(REPLACE "${left_out}" "\n" err "${err}")
endforeach()
string(STRIP "${err}" err)
if(NOT err STREQUAL "" OR NOT out MATCHES "\ntotal: [0-9]+ games, [0-9]+ moves, [0-9.]+ s wall, [0-9]+ moves/s\n$")
  message(FATAL_ERROR "a fast run says more than its levels:\n${out}${err}")
endif()

execute_process(COMMAND ${BOT} --fast --check --level 1 --games 1
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "^drupelle-bot: --check checks the play screen")
  message(FATAL_ERROR "--fast with --check: exit ${code}\n${out}${err}")
endif()

# The level report: the same seed writes the same two files, byte for byte;
# a folder that is not there is one error line naming the file.
file(REMOVE_RECURSE ${WORK})
foreach(round a b)
  file(MAKE_DIRECTORY ${WORK}/${round})
  execute_process(COMMAND ${BOT} --fast --level 1 --games 3 --seed 1 --report ${WORK}/${round}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "a report: exit ${code}\n${out}${err}")
  endif()
endforeach()
file(READ ${WORK}/a/levels.md table)
if(NOT table MATCHES "\n\\| 1 \\| Orchard Gate \\| [^\n]* \\| 20 \\| [^\n]*\\|\n$")
  message(FATAL_ERROR "the report's table has no row of level 1:\n${table}")
endif()
foreach(name levels.md levels.png)
  file(SHA256 ${WORK}/a/${name} first)
  file(SHA256 ${WORK}/b/${name} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${name} differs between two runs of the same seed")
  endif()
endforeach()
execute_process(COMMAND ${BOT} --fast --level 1 --games 1 --seed 1 --report ${WORK}/missing
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "(^|\n)drupelle-bot: [^\n]*missing/levels.md: cannot be written\n$")
  message(FATAL_ERROR "a report into a missing folder: exit ${code}\n${out}${err}")
endif()
