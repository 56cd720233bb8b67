# Runs the game binary once on a fresh save and checks how it ends: exit
# code EXIT, and a line of its log matching MATCH. LINES (lines split by
# "|") become its script; BROKEN names a content file that an asset overlay
# replaces with BROKEN_TEXT.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
if(DEFINED LINES)
  string(REPLACE "|" "\n" script "${LINES}")
  file(WRITE ${DATA}/run.script "${script}\n")
  list(APPEND options --script ${DATA}/run.script)
endif()
if(DEFINED BROKEN)
  file(WRITE ${DATA}/overlay/${BROKEN} "${BROKEN_TEXT}")
  list(APPEND options --assets ${DATA}/overlay)
endif()
execute_process(COMMAND ${GAME} --data ${DATA}/store --seed 1 --mute ${options}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE log TIMEOUT 300)
if(NOT code EQUAL EXIT)
  message(FATAL_ERROR "exit ${code}, not ${EXIT}\n${log}")
endif()
if(NOT log MATCHES "${MATCH}")
  message(FATAL_ERROR "no line matches '${MATCH}'\n${log}")
endif()
