# Plays one script with the game binary on a fresh save. Fails on the
# script's own failure and on any error line the game logs on the way.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${GAME} --data ${DATA} --seed 1 --mute --script ${SCRIPT} ${options}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE log)
string(REGEX MATCHALL "[^\n]*(error: |${SCRIPT}:)[^\n]*" faults "${log}")
if(NOT code EQUAL 0 OR faults)
  list(JOIN faults "\n" report)
  if(NOT faults)
    set(report "${log}")
  endif()
  message(FATAL_ERROR "exit ${code}\n${report}")
endif()
