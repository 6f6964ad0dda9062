# What an installation holds, under any prefix:
#   bin/Pelnor (and the command name pelnor)        the program
#   lib/pelnor/                                      Plimsa, Trelvo, their core libraries and
#                                                    pelnor-regsvr, found through $ORIGIN
#   share/pelnor/Pelnor.html                         the help document
#   share/pelnor/translations/pelnor_en.qm           the English interface
#   share/applications/io.github.pelnor.Pelnor.desktop, share/icons/
#                                                    the menu entry and its icon
#   share/metainfo/io.github.pelnor.Pelnor.metainfo.xml  what software centres show
#   share/man/man1/pelnor.1.gz                       the manual page
#   share/doc/pelnor/                                README, copyright, changelog
set_target_properties(Pelnor PROPERTIES INSTALL_RPATH "$ORIGIN/${PELNOR_PRIVATEDIR_FROM_BINDIR}")
set_target_properties(Plimsa Trelvo pelnor_desktop pelnor-regsvr PROPERTIES
    INSTALL_RPATH "$ORIGIN")

install(TARGETS Pelnor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS Plimsa Trelvo pelnor_core pelnor_desktop
        LIBRARY DESTINATION ${PELNOR_INSTALL_PRIVATEDIR} NAMELINK_SKIP)
install(TARGETS pelnor-regsvr RUNTIME DESTINATION ${PELNOR_INSTALL_PRIVATEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/help/Pelnor.html DESTINATION ${PELNOR_INSTALL_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/window/io.github.pelnor.Pelnor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The lower-case command name beside the program's own, and its manual page under both names.
set(links ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${links}/bin ${links}/man)
file(CREATE_LINK Pelnor ${links}/bin/pelnor SYMBOLIC)
file(CREATE_LINK pelnor.1.gz ${links}/man/Pelnor.1.gz SYMBOLIC)
install(FILES ${links}/bin/pelnor DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages go compressed, without a time stamp, so the same source gives the same file.
configure_file(${PROJECT_SOURCE_DIR}/docs/man/pelnor.1.in ${links}/man/pelnor.1 @ONLY)
add_custom_command(OUTPUT ${links}/man/pelnor.1.gz
    COMMAND gzip -9 -n -c ${links}/man/pelnor.1 > ${links}/man/pelnor.1.gz
    DEPENDS ${links}/man/pelnor.1
    VERBATIM)
add_custom_target(pelnor_man ALL DEPENDS ${links}/man/pelnor.1.gz)
install(FILES ${links}/man/pelnor.1.gz ${links}/man/Pelnor.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package's own documents: copyright, the changelog a native package carries, and the
# metainfo software centres read; SourceDate.cmake dates them from the source at every build.
set(PELNOR_PACKAGE_MAINTAINER "Pelnor developers <pelnor@users.noreply.github.com>"
    CACHE STRING "Who answers for the Debian package (its Maintainer field and changelog)")
# A placeholder until the project has a public home: software centres link it and fetch the
# screenshot from it (<url>/raw/HEAD/docs/calendar.png); nothing in the build goes there.
set(PELNOR_PROJECT_URL "https://github.com/pelnor/Pelnor"
    CACHE STRING "The project's home page, for the metainfo and the copyright file")
set(dated ${CMAKE_BINARY_DIR}/dated-docs)
set(PELNOR_METAINFO ${dated}/io.github.pelnor.Pelnor.metainfo.xml)
add_custom_target(pelnor_dated_docs ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT_DIR=${dated}
            -DPROJECT_VERSION=${PROJECT_VERSION}
            -DPELNOR_PACKAGE_MAINTAINER=${PELNOR_PACKAGE_MAINTAINER}
            -DPELNOR_PROJECT_URL=${PELNOR_PROJECT_URL}
            -P ${PROJECT_SOURCE_DIR}/cmake/SourceDate.cmake
    BYPRODUCTS ${dated}/changelog ${dated}/copyright ${PELNOR_METAINFO}
    COMMENT "Dating the changelog, copyright and metainfo from the source"
    VERBATIM)
add_custom_command(OUTPUT ${dated}/changelog.gz
    COMMAND gzip -9 -n -c ${dated}/changelog > ${dated}/changelog.gz
    DEPENDS ${dated}/changelog
    VERBATIM)
add_custom_target(pelnor_changelog ALL DEPENDS ${dated}/changelog.gz)
set(PELNOR_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pelnor)
install(FILES ${dated}/copyright ${dated}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${PELNOR_INSTALL_DOCDIR})
install(FILES ${PELNOR_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
