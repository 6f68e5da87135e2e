# Renders a manual page as plain text, without escapes or overstriking.
# Usage: cmake -DGROFF=... -DPAGE=... -DOUTPUT=... -P cmake/render-man.cmake
execute_process(
  COMMAND ${GROFF} -man -Tascii -P-cbou ${PAGE}
  OUTPUT_FILE ${OUTPUT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "groff could not render ${PAGE}: ${status}")
endif()
