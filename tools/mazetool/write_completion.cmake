# Writes mazetool's bash completion: the script the built tool prints for
# --completion-script, made from its own option tables.
# Usage: cmake -DTOOL=path/to/mazetool -DOUT=path/to/mazetool.bash -P write_completion.cmake
execute_process(COMMAND ${TOOL} --completion-script OUTPUT_FILE ${OUT}.new RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT}.new)
  message(FATAL_ERROR "${TOOL} --completion-script failed: ${status}")
endif()
file(RENAME ${OUT}.new ${OUT})
