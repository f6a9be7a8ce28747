# Runs the include check on a folder whose template includes a missing one and checks that it fails and
# names the file and the path to the include.
execute_process(COMMAND ${TOOL} ${FOLDER} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a missing include:\n${output}")
endif()
if(NOT output MATCHES "Objects/Camp.json: /children/1/template: includes \"Objects/Tent\"")
    message(FATAL_ERROR "the error does not name the file and the path:\n${output}")
endif()
