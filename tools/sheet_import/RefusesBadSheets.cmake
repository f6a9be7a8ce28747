# Runs the sheet import on a balance with one unconvertible constant and checks that it fails, names the
# place of the error and writes no asset.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOOL} ${BALANCE} ${LOCALIZATION} ${OUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the import reported success on bad sheets:\n${output}")
endif()
if(NOT output MATCHES "Constants.tsv: row 16, column 2 \\(SpendMoneyDelay\\): Cant convert short")
    message(FATAL_ERROR "the error does not name its file, row and column:\n${output}")
endif()
if(EXISTS ${OUT}/GameBalance.json OR EXISTS ${OUT}/LocalizationsContainer.json)
    message(FATAL_ERROR "an asset was written after an error")
endif()
