# Runs the program without --prefs under several XDG_DATA_HOME values and checks where the saved game went:
# $XDG_DATA_HOME/Frontier when it is an absolute path, else $HOME/.local/share/Frontier.
# Arguments: -DFRONTIER=<program> -DFOLDER=<scratch folder>.
file(REMOVE_RECURSE "${FOLDER}")

set(failures "")

# expect_save(<name> <XDG_DATA_HOME value> <folder the saved game must be in>)
function(expect_save name xdg expected)
    set(work "${FOLDER}/${name}")
    file(MAKE_DIRECTORY "${work}/home" "${work}/cwd")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "XDG_DATA_HOME=${xdg}" "HOME=${work}/home"
                            "${FRONTIER}" --headless --frames 30
                    WORKING_DIRECTORY "${work}/cwd" RESULT_VARIABLE result ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        string(APPEND failures "${name}: exit code ${result}\n${err}\n")
    elseif(NOT EXISTS "${expected}/preferences.json")
        file(GLOB_RECURSE found "${work}/*")
        string(APPEND failures "${name}: no ${expected}/preferences.json; files: ${found}\n")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect_save(empty "" "${FOLDER}/empty/home/.local/share/Frontier")
expect_save(relative "data" "${FOLDER}/relative/home/.local/share/Frontier")
expect_save(absolute "${FOLDER}/absolute/xdg" "${FOLDER}/absolute/xdg/Frontier")
if(EXISTS "${FOLDER}/relative/cwd/data")
    string(APPEND failures "relative: the saved game went below the working folder\n")
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
