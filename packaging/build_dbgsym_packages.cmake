# CPack runs this after it has built the packages (CPACK_POST_BUILD_SCRIPTS):
# for each package whose programs split_debug_info.cmake stripped, a
# PACKAGE-dbgsym package of their debug files, laid out as Debian's own
# (usr/lib/debug/.build-id/, the documents through a link to the package's
# own folder, section debug, Depends on the exact version), built with
# dpkg-deb beside the other packages.
find_program(dpkg NAMES dpkg REQUIRED)
find_program(dpkg_deb NAMES dpkg-deb REQUIRED)
execute_process(COMMAND ${dpkg} --print-architecture OUTPUT_VARIABLE architecture
  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg --print-architecture failed: ${status}")
endif()
set(dbgsym_root "${CPACK_TOPLEVEL_DIRECTORY}/dbgsym")
set(version "${CPACK_PACKAGE_VERSION}")

file(GLOB components LIST_DIRECTORIES true RELATIVE "${dbgsym_root}" "${dbgsym_root}/*")
foreach(component IN LISTS components)
  string(TOUPPER "${component}" upper)
  set(package "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
  if(NOT package)
    message(FATAL_ERROR "no package name for the component ${component}")
  endif()
  set(root "${dbgsym_root}/${component}")

  # Installed-Size as dpkg-gencontrol counts it: KiB, each file rounded up.
  file(GLOB_RECURSE debug_files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/usr/*")
  list(SORT debug_files)
  set(kibibytes 0)
  set(build_ids "")
  set(md5sums "")
  foreach(relative IN LISTS debug_files)
    file(SIZE "${root}/${relative}" bytes)
    math(EXPR kibibytes "${kibibytes} + (${bytes} + 1023) / 1024")
    string(REGEX REPLACE "^.*/([0-9a-f]+)/([0-9a-f]+)\\.debug$" "\\1\\2" build_id "${relative}")
    list(APPEND build_ids "${build_id}")
    file(MD5 "${root}/${relative}" sum)
    string(APPEND md5sums "${sum}  ${relative}\n")
  endforeach()
  list(JOIN build_ids " " build_ids)

  file(MAKE_DIRECTORY "${root}/usr/share/doc" "${root}/DEBIAN")
  file(CREATE_LINK "${package}" "${root}/usr/share/doc/${package}-dbgsym" SYMBOLIC)

  set(control
    "Package: ${package}-dbgsym"
    "Source: ${CPACK_MAZE_SOURCE_PACKAGE}"
    "Version: ${version}"
    "Auto-Built-Package: debug-symbols"
    "Architecture: ${architecture}"
    "Maintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}"
    "Installed-Size: ${kibibytes}"
    "Depends: ${package} (= ${version})"
    "Section: debug"
    "Priority: optional"
    "Description: debug symbols for ${package}"
    "Build-Ids: ${build_ids}")
  string(REPLACE ";" "\n" control "${control}")
  file(WRITE "${root}/DEBIAN/control" "${control}\n")
  file(WRITE "${root}/DEBIAN/md5sums" "${md5sums}")
  # Whatever the umask: directories 0755, files 0644, as dpkg-deb wants
  # the control files and Debian ships debug files.
  execute_process(COMMAND chmod -R u=rwX,go=rX "${root}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "chmod -R ${root} failed: ${status}")
  endif()

  # Written beside its final name and renamed, so a failed build leaves no
  # half-written package behind.
  set(output "${CPACK_PACKAGE_DIRECTORY}/${package}-dbgsym_${version}_${architecture}.deb")
  execute_process(COMMAND ${dpkg_deb} --root-owner-group -Zxz --build "${root}" "${output}.new"
    OUTPUT_QUIET RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    file(REMOVE "${output}.new")
    message(FATAL_ERROR "dpkg-deb --build ${root} failed (${status}): ${errors}")
  endif()
  file(RENAME "${output}.new" "${output}")
  message(STATUS "package: ${output} generated.")
endforeach()
