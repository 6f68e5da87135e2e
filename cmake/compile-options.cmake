# How every target is compiled and linked: warnings, the build paths kept out
# of the objects, and either the hardening of a Debian release build or the
# sanitizers. Included by the top-level CMakeLists.txt after its options.
#
# Hardening, on unless -DSTACKDECK_HARDEN=OFF, is what Debian's
# hardening=+all gives: stack protector, _FORTIFY_SOURCE=2 (in every build
# type but Debug; it takes effect only where the compiler optimises, as in
# the default RelWithDebInfo), format-security errors, a position-independent
# executable and full RELRO (-z relro -z now), each only where the compiler
# or linker takes it; a linker without -z, as macOS's, links without those
# two (tried with tests/toolchain/ld-without-z, not on a Mac). With it off
# the compiler's defaults remain: Debian's g++ still makes a PIE with partial
# RELRO. The sanitizer and fuzzing builds are never hardened.

# Whether this is CI: the environment variable CI holds a value CMake takes
# as true, as .ci/run sets it. CI leaves out no check (tests/CMakeLists.txt).
if("$ENV{CI}")
  set(stackdeck_in_ci ON)
else()
  set(stackdeck_in_ci OFF)
endif()

# Warnings, for the program, its tests and the fuzzer. They are errors in CI,
# or with -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
add_compile_options(-Wall -Wextra -Wpedantic)
if(stackdeck_in_ci)
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

# Debian 12's valgrind cannot read the DWARF 5 debug information clang 14
# writes by default; version 4 it reads.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fdebug-default-version=4)
endif()

# Where the sources and the build lie stays out of the objects' debug
# information, so that two builds of one commit give the same bytes wherever
# they are made.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=old=new STACKDECK_CXX_TAKES_PREFIX_MAP)
if(STACKDECK_CXX_TAKES_PREFIX_MAP)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()

# Whether the build is hardened as Debian's g++ builds its packages: with
# every option below, by GCC, whose libstdc++ calls the C library's
# fortified functions (tests/CMakeLists.txt checks only such a package with
# lintian).
set(stackdeck_hardened_as_debian OFF)
if(STACKDECK_HARDEN)
  set(stackdeck_hardened_as_debian ${CMAKE_COMPILER_IS_GNUCXX})
  # What dpkg-buildflags gives a release build, with bindnow and PIE; each
  # option only where the compiler or linker takes it (macOS's linker, for
  # one, knows no -z).
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckLinkerFlag)
  set(accepted_flags)
  foreach(flag -fstack-protector-strong -Wformat -Werror=format-security)
    string(MAKE_C_IDENTIFIER "STACKDECK_CXX_TAKES${flag}" takes)
    # Checked with the flags accepted before it, as -Werror=format-security
    # needs -Wformat.
    list(JOIN accepted_flags " " CMAKE_REQUIRED_FLAGS)
    check_cxx_compiler_flag(${flag} ${takes})
    if(${takes})
      list(APPEND accepted_flags ${flag})
    else()
      set(stackdeck_hardened_as_debian OFF)
    endif()
  endforeach()
  unset(CMAKE_REQUIRED_FLAGS)
  add_compile_options(${accepted_flags}
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE$<SEMICOLON>-D_FORTIFY_SOURCE=2>)
  foreach(flag LINKER:-z,relro LINKER:-z,now)
    string(REPLACE "LINKER:" "" option ${flag})
    string(MAKE_C_IDENTIFIER "STACKDECK_LD_TAKES${option}" takes)
    check_linker_flag(CXX ${flag} ${takes})
    if(${takes})
      add_link_options(${flag})
    else()
      set(stackdeck_hardened_as_debian OFF)
    endif()
  endforeach()
endif()

if(STACKDECK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(STACKDECK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "STACKDECK_FUZZ needs clang: CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
