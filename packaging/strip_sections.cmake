# Run by CPack over the staged files, before it packs them: removes the sections that a
# stripped program does not need (the compilers' .comment and the bare .note), as Debian's
# dh_strip does. install.cmake passes the program's installed path and the strip tool.
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_TILEWARP_PROGRAM}")
execute_process(
  COMMAND "${CPACK_TILEWARP_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CPACK_TILEWARP_STRIP} could not strip ${program}")
endif()
