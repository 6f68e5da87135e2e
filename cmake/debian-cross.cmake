# Cross-compiles with one of Debian's cross compilers, g++-TRIPLET, for the
# toolchain files beside this one, which set debian_triplet (the GNU triplet,
# as aarch64-linux-gnu), debian_architecture (Debian's name for it, as arm64)
# and CMAKE_SYSTEM_PROCESSOR. The .deb is then built for that architecture.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${debian_triplet}-g++)

# Libraries and headers come from the cross toolchain only; programs run on
# the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${debian_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
