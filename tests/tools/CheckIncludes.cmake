# The include-order checker passes the clean fixture tree and fails, naming file and line, once backward
# includes are added to a copy of it: one from rendering to the UI (a sub-layer over its parent's
# neighbour) and one from the framework to the game.
# Inputs: PYTHON, CHECKER, FIXTURE (the clean tree), WORK (a scratch folder).
execute_process(COMMAND ${PYTHON} ${CHECKER} --root ${FIXTURE} RESULT_VARIABLE clean OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT clean EQUAL 0)
    message(FATAL_ERROR "the clean tree fails (${clean}):\n${out}${err}")
endif()

file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK})
file(APPEND ${WORK}/engine/render/Mesh.h "#include \"engine/ui/Image.h\"\n")
file(APPEND ${WORK}/framework/Pool.h "#include \"game/Tree.h\"\n")
execute_process(COMMAND ${PYTHON} ${CHECKER} --root ${WORK} RESULT_VARIABLE backward OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT backward EQUAL 1)
    message(FATAL_ERROR "backward includes pass (${backward}):\n${out}${err}")
endif()
foreach(expected "engine/render/Mesh.h:4: includes engine/ui/Image.h" "framework/Pool.h:4: includes game/Tree.h")
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the report does not name '${expected}':\n${out}")
    endif()
endforeach()
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "only the two added includes are offences:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
