# SPDX-License-Identifier: GPL-3.0-or-later
# One Debian package, pelmarshuffle, with both programs, the sample text, the icon,
# the desktop entry, the AppStream metainfo and the man pages: configure with the
# package preset (installs into /usr), build, then cpack -G DEB in its build folder.
include(GNUInstallDirs)

set(PELMAR_MAINTAINER "PelmarShuffle developers <maintainers@pelmarshuffle.org>"
    CACHE STRING "The package's Maintainer field: a name and a mail address")

# The changelog's newest entry is the release being packaged.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^pelmarshuffle \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "cmake/debian/changelog does not begin with version ${PROJECT_VERSION}")
endif()

# A native package's changelog is changelog.gz; gzip -n keeps the package
# reproducible.
find_program(GZIP gzip REQUIRED)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${changelog}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
    COMMENT "Compressing the changelog")
add_custom_target(package_changelog ALL DEPENDS ${changelog})
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/pelmarshuffle)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${changelog} DESTINATION ${doc_dir})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME pelmarshuffle)

# Stripped as Debian's dh_strip strips: a plain strip keeps the compilers' notes.
find_program(OBJCOPY objcopy REQUIRED)
foreach(program pelmarshuffle pelmarshuffle-words)
    set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}")
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${OBJCOPY}\" --remove-section=.comment \"${installed}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()

set(CPACK_PACKAGE_NAME pelmarshuffle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "PelmarShuffle developers")
set(CPACK_PACKAGE_CONTACT "${PELMAR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PELMAR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "non-linear reading of a text, word by word")
# Debian wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
PelmarShuffle shows the first words of a plain-text file in a window, each
sized by its frequency. While the pointer rests on a word, its neighbours are
drawn again and again from the words that stood before and after it in the
text, weighted by how often. It opens with a sample story, and explores any
text file that a file manager opens with it.
.
pelmarshuffle-words prints the same word model on the command line: the
share of every word, the pairings of neighbouring words, a summary, or a
weighted walk through the text.]])
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
# What the desktop entry's working folder names is where the package puts it.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What the linked libraries do not name: the SVG icon plugin, and the face that
# stands in for Arial with Arial's metrics. Noto's core faces (Greek, Cyrillic, Hebrew,
# Arabic, Thai, Devanagari and the other scripts) and its CJK faces let the words of
# every script that Unicode letters find show as glyphs rather than boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk")
include(CPack)
