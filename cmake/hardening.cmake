# The hardening Debian builds its packages with, for the optimised build
# types (Release, RelWithDebInfo, MinSizeRel; make install and make package
# build RelWithDebInfo, -O2): stack canaries in every function with an array
# or an address taken, glibc's checked variants of memcpy, read, snprintf
# and the like where the compiler can see the buffer's size (it needs -O1 or
# more), and a relocation table made read-only once every symbol is bound
# at start-up (full RELRO and bind-now). Position-independent executables
# too, in every build type.
#
# The sanitizer and fuzz builds leave it out: AddressSanitizer checks those
# calls itself and does not look inside all of glibc's checked variants.
option(MAZE_HARDENING "Build the optimised build types with stack protection, _FORTIFY_SOURCE=2, PIE, full RELRO and bind-now" ON)

if(MAZE_HARDENING AND NOT MAZE_SANITIZE AND NOT MAZE_BUILD_FUZZ)
  set(MAZE_HARDENED_CONFIG "$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>")
  # A compiler that fortifies by default (Ubuntu's) would see a second
  # definition: the level is set once, here.
  add_compile_options(
    "$<${MAZE_HARDENED_CONFIG}:-fstack-protector-strong>"
    "$<${MAZE_HARDENED_CONFIG}:-U_FORTIFY_SOURCE>"
    "$<${MAZE_HARDENED_CONFIG}:-D_FORTIFY_SOURCE=2>")
  add_link_options("$<${MAZE_HARDENED_CONFIG}:-Wl,-z,relro,-z,now>")

  # Debian's compiler makes PIE by default; this asks for it wherever the
  # tree is built, in every build type.
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
