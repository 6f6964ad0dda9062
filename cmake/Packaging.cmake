# The Debian package: cpack -G DEB in the build folder gives pelnor_<version>_<arch>.deb with the
# files of the install component "pelnor" under /usr. Library dependencies are found from the
# binaries by dpkg-shlibdeps (dpkg-dev), see below; the fonts are the calendar's own choice: the Japanese
# font for era names and holidays, and the look-alike drawn for the default face.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelnor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelnor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "month calendar drawn on the desktop")
set(CPACK_PACKAGE_DESCRIPTION
    "Pelnor shows one month on the desktop itself, below every window, with\n"
    "Sundays, Saturdays, Japanese national holidays, a personal memorial day\n"
    "and today told apart by colour, and the Japanese era in the title if\n"
    "wanted. A tray icon's menu moves between months and opens its settings\n"
    "and help.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT ${PELNOR_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PELNOR_PROJECT_URL})
# MIT; the package says so in /usr/share/doc/pelnor/copyright, made from LICENSE.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only the program's own component: no Designer plugin, nothing of the tests.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};pelnor;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-comic-neue")
# The library dependencies: dpkg-shlibdeps on the built binaries, run by PackageDepends.cmake
# when cpack packs. Not CPack's own CPACK_DEBIAN_PACKAGE_SHLIBDEPS: with it CPack also writes
# postinst and postrm scripts calling ldconfig for any library under /usr/lib, which lintian
# rightly warns about: ours are private, found through RUNPATH, and Debian runs ldconfig by
# trigger anyway.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package-binaries.txt CONTENT
     "$<TARGET_FILE:Pelnor>;$<TARGET_FILE:pelnor-regsvr>;$<TARGET_FILE:Plimsa>;\
$<TARGET_FILE:Trelvo>;$<TARGET_FILE:pelnor_core>;$<TARGET_FILE:pelnor_desktop>")
set(CPACK_PELNOR_BINARIES_FILE ${CMAKE_BINARY_DIR}/package-binaries.txt)
# Where dpkg-shlibdeps finds the program's own libraries (they are in the package, so they add
# no dependency).
set(CPACK_PELNOR_PRIVATE_DIR ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CPACK_PELNOR_SHLIBDEPS_DIR ${CMAKE_BINARY_DIR}/shlibdeps)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageDepends.cmake)
include(CPack)
