# One Debian package, pelmarshuffle, with both programs, the icon, the desktop entry
# and the man pages: cpack -G DEB in a release build folder.
set(CPACK_PACKAGE_NAME pelmarshuffle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "PelmarShuffle developers")
set(CPACK_PACKAGE_CONTACT "PelmarShuffle developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "non-linear reading of a text, word by word")
# Debian wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
PelmarShuffle shows the first words of a plain-text file in a window, each
sized by its frequency. While the pointer rests on a word, its neighbours are
drawn again and again from the words that stood before and after it in the
text, weighted by how often.
.
pelmarshuffle-words prints the same word model on the command line: the
share of every word, a summary, or a weighted walk through the text.]])
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linked libraries do not name: the SVG icon plugin, and the face that
# stands in for Arial with Arial's metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation2")
include(CPack)
