# Fills in the documents that carry the release's date: the changelog, the copyright and the
# metainfo. The date is the source's own, so the same source gives the same files:
#   1. the date of the last commit, when the source folder is a git checkout;
#   2. else SOURCE_DATE_EPOCH, as reproducible builds of a source tarball set it;
#   3. else 2026-12-13 00:00:00 UTC, the day of the first release.
# It runs at build time (cmake -P), so a new commit dates them without configuring again, and
# rewrites a file only when its text changes.
#   cmake -DSOURCE_DIR=<source> -DOUTPUT_DIR=<folder> -DPROJECT_VERSION=<version>
#         -DPELNOR_PACKAGE_MAINTAINER=<who> -DPELNOR_PROJECT_URL=<url> -P SourceDate.cmake
set(fallback_epoch 1797120000)
set(first_year 2026)

set(epoch "")
find_program(GIT git)
if(GIT)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel
                    OUTPUT_VARIABLE toplevel OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    # Only the project's own history: a tarball unpacked inside another checkout has none.
    file(REAL_PATH "${SOURCE_DIR}" source_real)
    file(REAL_PATH "${toplevel}" toplevel_real)
    if(status EQUAL 0 AND toplevel_real STREQUAL source_real)
        execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch ${fallback_epoch})
endif()

# string(TIMESTAMP) tells the time of SOURCE_DATE_EPOCH when it is set.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP PELNOR_SOURCE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP PELNOR_SOURCE_DAY "%Y-%m-%d" UTC)
string(TIMESTAMP year "%Y" UTC)
if(year GREATER first_year)
    set(PELNOR_COPYRIGHT_YEARS "${first_year}-${year}")
else()
    set(PELNOR_COPYRIGHT_YEARS ${first_year})
endif()

# The licence's own words from LICENSE, as a paragraph of the Debian copyright file: each line
# indented by one space, an empty line as " .".
file(STRINGS ${SOURCE_DIR}/LICENSE license_lines)
set(PELNOR_LICENSE_TEXT "")
set(in_text FALSE)
foreach(line IN LISTS license_lines)
    if(line MATCHES "^Permission ")
        set(in_text TRUE)
    endif()
    if(in_text)
        if(line STREQUAL "")
            string(APPEND PELNOR_LICENSE_TEXT " .\n")
        else()
            string(APPEND PELNOR_LICENSE_TEXT " ${line}\n")
        endif()
    endif()
endforeach()
string(STRIP "${PELNOR_LICENSE_TEXT}" PELNOR_LICENSE_TEXT)
string(PREPEND PELNOR_LICENSE_TEXT " ")

configure_file(${SOURCE_DIR}/docs/changelog.in ${OUTPUT_DIR}/changelog @ONLY)
configure_file(${SOURCE_DIR}/docs/copyright.in ${OUTPUT_DIR}/copyright @ONLY)
configure_file(${SOURCE_DIR}/docs/io.github.pelnor.Pelnor.metainfo.xml.in
               ${OUTPUT_DIR}/io.github.pelnor.Pelnor.metainfo.xml @ONLY)
