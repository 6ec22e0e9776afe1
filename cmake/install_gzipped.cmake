# Included at install time by the scripts that install documents (the
# manual pages, the changelogs). Debian wants manual pages and changelogs
# compressed by gzip -9n: the best compression, and no name or time stamp in
# the header, so the same source gives the same bytes. MAZE_GZIP is the
# gzip program, found when the tree was configured.
#
# maze_install_gzipped(SOURCE WORK DESTINATION): compresses SOURCE into the
# folder WORK of the build tree as NAME.gz, then installs that under
# DESTINATION as any other file (DESTDIR and the install manifest included).
function(maze_install_gzipped source work destination)
  get_filename_component(name "${source}" NAME)
  set(compressed "${work}/${name}.gz")
  file(MAKE_DIRECTORY "${work}")
  execute_process(COMMAND "${MAZE_GZIP}" -9 -n -c "${source}"
    OUTPUT_FILE "${compressed}.new" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE "${compressed}.new")
    message(FATAL_ERROR "${MAZE_GZIP} -9 -n -c ${source} failed: ${status}")
  endif()
  file(RENAME "${compressed}.new" "${compressed}")
  file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${compressed}")
  # file(INSTALL) lists what it installed in this variable of the current
  # scope; the install manifest is made from the caller's.
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
