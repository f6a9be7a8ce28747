# Links the program into a scratch folder and checks where it looks for its assets: with nothing around it
# it names the places it tried and exits 1; under an install layout (bin/ beside share/frontier) it finds
# them; --assets names them directly. Arguments: -DFRONTIER=<program> -DASSETS=<finished assets>
# -DFOLDER=<scratch folder>.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/bin")
# A hard link: the program's own path is then the link's, as for a copy.
file(CREATE_LINK "${FRONTIER}" "${FOLDER}/bin/frontier" RESULT linked)
if(NOT linked EQUAL 0)
    file(COPY_FILE "${FRONTIER}" "${FOLDER}/bin/frontier")
endif()

set(failures "")

# run(<name> <exit code> <text the output must hold> <arguments>...)
function(run name code text)
    execute_process(COMMAND "${FOLDER}/bin/frontier" --headless --frames 5 --prefs "${FOLDER}/prefs" ${ARGN}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result STREQUAL "${code}")
        string(APPEND failures "${name}: exit code ${result}, expected ${code}\n${out}${err}\n")
    elseif(NOT "${out}${err}" MATCHES "${text}")
        string(APPEND failures "${name}: the output lacks \"${text}\":\n${out}${err}\n")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

run(nowhere 1 "no finished assets found.*bin/assets.*share/frontier.*Give their folder with --assets")
run(given 0 "Ran 5 frames" --assets "${ASSETS}")
file(MAKE_DIRECTORY "${FOLDER}/share")
file(CREATE_LINK "${ASSETS}" "${FOLDER}/share/frontier" SYMBOLIC)
run(installed 0 "Ran 5 frames")

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
