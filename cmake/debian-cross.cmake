# Cross-compiles with one of Debian's cross compilers for a processor of
# processors.txt, named by its Debian architecture:
#   cmake -S . -B build-ARCHITECTURE --toolchain cmake/debian-cross.cmake -DSTACKDECK_ARCHITECTURE=ARCHITECTURE
# Uses g++-TRIPLET, the triplet being the one of the architecture's row, and
# sets debian_triplet (as aarch64-linux-gnu) and debian_architecture (as
# arm64), for which the .deb is then built.
set(CMAKE_SYSTEM_NAME Linux)
# CMake reads this file again for each check it compiles; the architecture
# goes with it.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STACKDECK_ARCHITECTURE)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/processors.txt processors REGEX "^[^#]")
set(debian_architecture)
set(known_architectures)
foreach(processor ${processors})
  string(REGEX MATCH "^([^ ]+) +([^ ]+)" row "${processor}")
  list(APPEND known_architectures ${CMAKE_MATCH_1})
  if(CMAKE_MATCH_1 STREQUAL "${STACKDECK_ARCHITECTURE}")
    set(debian_architecture ${CMAKE_MATCH_1})
    set(debian_triplet ${CMAKE_MATCH_2})
  endif()
endforeach()
list(JOIN known_architectures ", " known_architectures)
if(NOT STACKDECK_ARCHITECTURE)
  message(FATAL_ERROR "cmake/debian-cross.cmake needs -DSTACKDECK_ARCHITECTURE=ARCHITECTURE, "
    "one of processors.txt: ${known_architectures}")
elseif(NOT debian_architecture)
  message(FATAL_ERROR "-DSTACKDECK_ARCHITECTURE=${STACKDECK_ARCHITECTURE} is not in "
    "processors.txt, which has ${known_architectures}")
endif()
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${debian_triplet})
set(CMAKE_CXX_COMPILER ${debian_triplet}-g++)

# Libraries and headers come from the cross toolchain only; programs run on
# the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${debian_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
