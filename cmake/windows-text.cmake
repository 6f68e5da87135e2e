# Copies a text file with every line end as CR LF, as Windows editors expect.
# Usage: cmake -DINPUT=... -DOUTPUT=... -P cmake/windows-text.cmake
file(READ ${INPUT} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
