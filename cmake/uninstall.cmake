# make uninstall: removes every file that make install recorded under the
# prefix (share/maze/install-manifest.txt, see cmake/install_record.cmake),
# then each directory that install created once it is empty, then the
# record itself. A directory that was there before, or that holds anything
# else, stays. It needs only the prefix, not the build tree the install came
# from. As for the install, a DESTDIR in the environment goes before every
# path.
# Usage: cmake -DPREFIX=/usr/local -P cmake/uninstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/install_record_location.cmake)
if(NOT PREFIX)
  message(FATAL_ERROR "give the prefix make install installed to: -DPREFIX=/usr/local")
endif()
get_filename_component(prefix "${PREFIX}" ABSOLUTE)
set(record "$ENV{DESTDIR}${prefix}/${MAZE_INSTALL_RECORD}")
if(NOT EXISTS "${record}")
  message(FATAL_ERROR "nothing to uninstall: ${record} does not exist (make install writes it)")
endif()

file(STRINGS "${record}" lines)
set(directories "")
foreach(line IN LISTS lines)
  if(line MATCHES "^file (/.*)$")
    set(path "$ENV{DESTDIR}${CMAKE_MATCH_1}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
      file(REMOVE "${path}")
      message(STATUS "Removed: ${path}")
    else()
      message(STATUS "Already gone: ${path}")
    endif()
  elseif(line MATCHES "^directory (/.*)$")
    list(APPEND directories "${CMAKE_MATCH_1}")
  endif()
endforeach()
file(REMOVE "${record}")
message(STATUS "Removed: ${record}")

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
