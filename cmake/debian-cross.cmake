# Cross-compiles with one of Debian's cross compilers, g++-TRIPLET, for the
# toolchain file cmake/TRIPLET.cmake that includes this one; the processor's
# row in processors.txt gives Debian's architecture, for which the .deb is
# then built. Sets debian_triplet (as aarch64-linux-gnu) and
# debian_architecture (as arm64).
set(CMAKE_SYSTEM_NAME Linux)
get_filename_component(debian_triplet ${CMAKE_PARENT_LIST_FILE} NAME_WE)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${debian_triplet})
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/processors.txt processors REGEX "^[^#]")
foreach(processor ${processors})
  if(processor MATCHES "^([^ ]+) +${debian_triplet} ")
    set(debian_architecture ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT debian_architecture)
  message(FATAL_ERROR "${debian_triplet} is not in ${CMAKE_CURRENT_LIST_DIR}/processors.txt")
endif()
set(CMAKE_CXX_COMPILER ${debian_triplet}-g++)

# Libraries and headers come from the cross toolchain only; programs run on
# the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${debian_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
