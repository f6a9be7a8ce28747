# Runs the sheet import on bad sheets (by default a balance with one unconvertible constant) and checks that
# it fails, names the place of the error (EXPECTED, a regular expression) and writes no asset, not even a
# temporary one.
if(NOT DEFINED EXPECTED)
    set(EXPECTED "Constants.tsv: row 16, column 2 \\(SpendMoneyDelay\\): Cant convert short")
endif()
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOOL} ${BALANCE} ${LOCALIZATION} ${OUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the import reported success on bad sheets:\n${output}")
endif()
if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "the error does not name its file, row and column:\n${output}")
endif()
file(GLOB written ${OUT}/*)
if(written)
    message(FATAL_ERROR "an asset was written after an error: ${written}")
endif()
