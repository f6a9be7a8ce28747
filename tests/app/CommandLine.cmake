# Runs the program with good and bad command lines and checks the exit code and the usage text.
# Arguments: -DFRONTIER=<program> -DFOLDER=<scratch folder>.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")

set(failures "")

# expect(<name> <exit code> <text the output must hold> <arguments>...)
function(expect name code text)
    execute_process(COMMAND "${FRONTIER}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                    WORKING_DIRECTORY "${FOLDER}")
    if(NOT result STREQUAL "${code}")
        string(APPEND failures "${name}: exit code ${result}, expected ${code}\n${err}\n")
    elseif(NOT "${out}${err}" MATCHES "${text}")
        string(APPEND failures "${name}: the output lacks \"${text}\":\n${out}${err}\n")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(prefs --prefs "${FOLDER}/prefs")
expect(help 0 "usage: frontier.*--frames N.*--assets DIR" --help)
expect(help_after_options 0 "usage: frontier" --headless --help)
expect(unknown_option 2 "unknown option --fast.*usage: frontier" --fast)
expect(frames_missing 2 "--frames needs a value.*usage: frontier" --headless --frames)
expect(frames_not_a_number 2 "--frames needs a whole number.*\"ten\".*usage: frontier" --headless --frames ten)
expect(frames_with_suffix 2 "\"10x\".*usage: frontier" --headless --frames 10x)
expect(frames_negative 2 "\"-5\".*usage: frontier" --headless --frames -5)
expect(frames_zero 2 "\"0\".*usage: frontier" --headless --frames 0)
expect(frames_too_large 2 "usage: frontier" --headless --frames 99999999999999999999999)
expect(frames_followed_by_option 2 "--frames needs a value" --frames --headless)
expect(prefs_missing 2 "--prefs needs a value.*usage: frontier" --headless --prefs)
expect(screenshot_missing 2 "--screenshot needs a value.*usage: frontier" --headless ${prefs} --screenshot)
expect(assets_missing 2 "--assets needs a value.*usage: frontier" --headless --assets)
expect(assets_without_assets 2 "holds no finished assets.*usage: frontier" --headless ${prefs} --assets "${FOLDER}")
expect(good_command_line 0 "Ran 5 frames" --headless --frames 5 ${prefs})

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
