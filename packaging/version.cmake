# Sets stackdeck_version to the version of CHANGELOG's first entry, the one
# place the version is written; packaging/CMakeLists.txt checks that the
# manual page names it too.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^stackdeck \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
  message(FATAL_ERROR "CHANGELOG does not begin with an entry such as: stackdeck (1.0.0) unstable; ...")
endif()
set(stackdeck_version ${CMAKE_MATCH_1})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG)
