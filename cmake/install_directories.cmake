# Included before any install rule: every rule of the project goes to the
# component "maze" (so `cmake --install --component maze` installs all of it
# and keeps its own manifest), and the first rule notes which directories
# the install is about to create, so that make uninstall can remove them
# again once they are empty (see cmake/uninstall.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME maze)

set(MAZE_INSTALL_DIRECTORIES
  ${CMAKE_INSTALL_BINDIR}
  ${CMAKE_INSTALL_MANDIR}/man1
  ${CMAKE_INSTALL_DATADIR}/maze/examples
  ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  ${CMAKE_INSTALL_DOCDIR}
)
configure_file(${CMAKE_CURRENT_LIST_DIR}/note_new_directories.cmake.in
  ${PROJECT_BINARY_DIR}/note_new_directories.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/note_new_directories.cmake)
