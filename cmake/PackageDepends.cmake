# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): adds the libraries the package's
# binaries link to its Depends, as dpkg-shlibdeps (dpkg-dev) finds them from the built
# binaries. Packaging.cmake says why CPack's own search is not used.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (dpkg-dev) is needed to find the package's dependencies")
endif()
file(READ ${CPACK_PELNOR_BINARIES_FILE} binaries)
# dpkg-shlibdeps wants to be run from a source package's folder.
file(REMOVE_RECURSE ${CPACK_PELNOR_SHLIBDEPS_DIR})
file(WRITE ${CPACK_PELNOR_SHLIBDEPS_DIR}/debian/control "")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
            ${DPKG_SHLIBDEPS} -l${CPACK_PELNOR_PRIVATE_DIR} --ignore-missing-info -O ${binaries}
    WORKING_DIRECTORY ${CPACK_PELNOR_SHLIBDEPS_DIR}
    OUTPUT_VARIABLE found
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${CPACK_PELNOR_SHLIBDEPS_DIR})
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=.")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies:\n${found}\n${errors}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${found}")
