# Included after every other install rule: the last rule of an install
# (component install_record) writes under the prefix the files this install
# put there and the directories it created, added to what an earlier
# install into the same prefix recorded (cmake/read_install_record.cmake.in
# read that first). make uninstall reads it back; so does cmake -P
# cmake/uninstall.cmake with the prefix, with or without a build tree.
configure_file(${CMAKE_CURRENT_LIST_DIR}/write_install_record.cmake.in
  ${PROJECT_BINARY_DIR}/write_install_record.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/write_install_record.cmake COMPONENT install_record)
