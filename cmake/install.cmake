# What is installed beside the programs.

set(data_folder ${CMAKE_INSTALL_DATADIR}/punkta)
install(DIRECTORY support samples DESTINATION ${data_folder} PATTERN README.md EXCLUDE)

# The documents keep their places relative to each other, so that their links hold.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs support samples bench DESTINATION ${CMAKE_INSTALL_DOCDIR}
        FILES_MATCHING PATTERN *.md PATTERN *.png PATTERN answers EXCLUDE PATTERN cases EXCLUDE)

# One manual page, found under the name of each program too.
install(FILES docs/punkta.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
file(CONFIGURE OUTPUT program.1 CONTENT ".so man1/punkta.1\n")
get_property(programs GLOBAL PROPERTY PUNKTA_PROGRAMS)
foreach(program IN LISTS programs)
  install(FILES ${PROJECT_BINARY_DIR}/program.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME ${program}.1)
endforeach()
