# CPack runs this on the staged files of the packages before it builds them
# (CPACK_PRE_BUILD_SCRIPTS). Each program is stripped as Debian's own build
# strips it: its debug information and symbol table go to a file named by
# its build ID, then the program loses them, its .comment section (the
# compiler's name and version, which nothing reads at run time) and any
# .note section, and keeps a link to its debug file. The debug files wait under dbgsym/COMPONENT/ for
# build_dbgsym_packages.cmake, which makes a -dbgsym package of each.
# The staging area holds one folder per component (CPACK_DEB_COMPONENT_INSTALL).
find_program(objcopy NAMES objcopy REQUIRED)
find_program(readelf NAMES readelf REQUIRED)
set(dbgsym_root "${CPACK_TOPLEVEL_DIRECTORY}/dbgsym")
file(REMOVE_RECURSE "${dbgsym_root}")

# Whether FILE starts as an ELF object does: 0x7f 'E' 'L' 'F'.
function(is_elf file result)
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${status}): ${errors}")
  endif()
endfunction()

file(GLOB components LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(component IN LISTS components)
  file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/${component}/*")
  foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
      continue()
    endif()
    is_elf("${file}" elf)
    if(NOT elf)
      continue()
    endif()
    execute_process(COMMAND env LC_ALL=C ${readelf} --notes "${file}" OUTPUT_VARIABLE notes RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
      message(FATAL_ERROR "${file} has no build ID to name its debug file by")
    endif()
    set(debug_dir "${dbgsym_root}/${component}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}")
    set(debug_name "${CMAKE_MATCH_2}.debug")
    file(MAKE_DIRECTORY "${debug_dir}" "${dbgsym_root}/work")
    set(work "${dbgsym_root}/work/${debug_name}")
    run(${objcopy} --only-keep-debug --compress-debug-sections "${file}" "${work}")
    file(COPY "${work}" DESTINATION "${debug_dir}"
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    run(${objcopy} --strip-all --remove-section=.comment --remove-section=.note "${file}")
    # A debugger finds the debug file by the build ID, or by this link.
    run(${objcopy} "--add-gnu-debuglink=${debug_dir}/${debug_name}" "${file}")
  endforeach()
endforeach()
file(REMOVE_RECURSE "${dbgsym_root}/work")
