# 32-bit x86, whose long is 32 bits wide, with Debian's g++-i686-linux-gnu:
#   cmake -S . -B build-i686 --toolchain cmake/i686-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(debian_triplet i686-linux-gnu)
set(debian_architecture i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
