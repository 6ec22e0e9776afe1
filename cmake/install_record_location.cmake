# Where make install keeps the list of what it put under a prefix, for make
# uninstall: inside the prefix itself, so that the list outlives the build
# tree (make clean) and each prefix has its own. Included by the install
# rules and by cmake/uninstall.cmake, which finds it from the prefix alone.
set(MAZE_INSTALL_RECORD share/maze/install-manifest.txt)
