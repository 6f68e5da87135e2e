# The processor of processors.txt whose triplet names this file, built with
# Debian's cross compiler (debian-cross.cmake):
#   cmake -S . -B build-ARCHITECTURE --toolchain cmake/TRIPLET.cmake
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
