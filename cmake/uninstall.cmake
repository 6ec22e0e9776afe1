# make uninstall: removes every file an install listed in its manifest, then
# each directory that install created (install_directories*.txt, written by
# cmake/note_new_directories.cmake.in) once it is empty; a directory that
# was there before, or that holds anything else, stays. As for the install,
# a DESTDIR in the environment goes before every path.
# Usage: cmake -DMANIFEST=build/install_manifest.txt -P cmake/uninstall.cmake
if(NOT MANIFEST)
  message(FATAL_ERROR "give the install manifest: -DMANIFEST=build/install_manifest.txt")
endif()
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "nothing to uninstall: ${MANIFEST} does not exist (an install writes it)")
endif()

file(STRINGS "${MANIFEST}" files)
foreach(installed IN LISTS files)
  set(path "$ENV{DESTDIR}${installed}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    file(REMOVE "${path}")
    message(STATUS "Removed: ${path}")
  else()
    message(STATUS "Already gone: ${path}")
  endif()
endforeach()

get_filename_component(folder "${MANIFEST}" DIRECTORY)
get_filename_component(name "${MANIFEST}" NAME)
string(REPLACE "install_manifest" "install_directories" name "${name}")
set(record "${folder}/${name}")
if(EXISTS "${record}")
  file(STRINGS "${record}" directories)
  list(POP_FRONT directories) # where they were installed
  # Deepest first: in sorted order a directory comes before what it holds.
  list(SORT directories)
  list(REVERSE directories)
  foreach(created IN LISTS directories)
    set(directory "$ENV{DESTDIR}${created}")
    if(IS_DIRECTORY "${directory}" AND NOT IS_SYMLINK "${directory}")
      file(GLOB entries LIST_DIRECTORIES true "${directory}/*" "${directory}/.*")
      if(NOT entries)
        file(REMOVE_RECURSE "${directory}")
        message(STATUS "Removed: ${directory}/")
      endif()
    endif()
  endforeach()
  file(REMOVE "${record}")
endif()
file(REMOVE "${MANIFEST}")
