# Cross-compiles with one of Debian's cross compilers for a processor of
# processors.txt, named by its Debian architecture:
#   cmake -S . -B build-ARCHITECTURE --toolchain cmake/debian-cross.cmake -DSTACKDECK_ARCHITECTURE=ARCHITECTURE
# Uses TRIPLET-g++ (Debian: g++-TRIPLET), the triplet of the architecture's
# row, and sets debian_triplet (as aarch64-linux-gnu) and debian_architecture
# (as arm64), for which the .deb is then built.
set(CMAKE_SYSTEM_NAME Linux)
# CMake reads this file again for each check it compiles; the architecture
# goes with it.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STACKDECK_ARCHITECTURE)

execute_process(
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/processors.sh "${STACKDECK_ARCHITECTURE}"
  OUTPUT_VARIABLE row ERROR_VARIABLE unknown RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake/debian-cross.cmake needs -DSTACKDECK_ARCHITECTURE=ARCHITECTURE: ${unknown}")
endif()
separate_arguments(row UNIX_COMMAND "${row}")
list(GET row 1 debian_triplet)
set(debian_architecture ${STACKDECK_ARCHITECTURE})
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${debian_triplet})
set(CMAKE_CXX_COMPILER ${debian_triplet}-g++)

# Libraries and headers come from the cross toolchain only; programs run on
# the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${debian_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
