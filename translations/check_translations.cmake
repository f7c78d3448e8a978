# Runs lupdate, as the target update_translations does, over copies of the .ts files, and fails
# when that would change any of them, or when one holds an entry that is unfinished (a new or
# changed text without its translation), vanished or obsolete (a text the program no longer has).
#   LUPDATE           the lupdate program
#   LUPDATE_OPTIONS   the options update_translations gives it
#   PROJECT           the lupdate project that qt_add_translations wrote (sources, includes,
#                     the .ts files)
#   GENERATOR         Qt's script that turns such a project into lupdate's JSON
#   WORK              a folder for the copies, emptied first
include("${PROJECT}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copies "")
foreach(ts ${lupdate_translations})
  get_filename_component(name "${ts}" NAME)
  file(COPY_FILE "${ts}" "${WORK}/${name}")
  list(APPEND copies "${WORK}/${name}")
endforeach()

file(WRITE "${WORK}/project.cmake"
  "set(lupdate_project_file \"${lupdate_project_file}\")\n"
  "set(lupdate_include_paths \"${lupdate_include_paths}\")\n"
  "set(lupdate_sources \"${lupdate_sources}\")\n"
  "set(lupdate_translations \"${copies}\")\n")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${WORK}/project.cmake"
  "-DOUT_FILE=${WORK}/project.json" -P "${GENERATOR}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${LUPDATE}" -silent -project "${WORK}/project.json" ${LUPDATE_OPTIONS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()

set(faults "")
foreach(ts ${lupdate_translations})
  get_filename_component(name "${ts}" NAME)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${WORK}/${name}"
    RESULT_VARIABLE differs)
  if(differs)
    string(APPEND faults "\n  ${name}: lupdate changes it (the program's texts changed; "
      "build the target update_translations and translate)")
  endif()
  file(READ "${ts}" text)
  foreach(kind unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${kind}\"" found "${text}")
    list(LENGTH found count)
    if(count GREATER 0)
      string(APPEND faults "\n  ${name}: ${count} ${kind} entries")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "The translations are not up to date:${faults}")
endif()
list(LENGTH lupdate_translations checked)
message(STATUS "${checked} translations are up to date")
