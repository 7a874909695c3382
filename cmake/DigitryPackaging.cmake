# `cpack -G DEB` from a build folder makes a Debian package of what `cmake --install` installs.
set(CPACK_PACKAGE_NAME "digitry")
set(CPACK_PACKAGE_VENDOR "The Digitry authors")
set(CPACK_PACKAGE_CONTACT "The Digitry authors <digitry@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${DIGITRY_WEB_PAGE_ADDRESS}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Digitry solves digit puzzles: given a target value and a string of digits, it writes
one of + - * / or nothing into each gap between adjacent digits and lists, in
one fixed order, every expression that equals the target, up to 100 of them.
The package has the desktop program digitry and the command line digitry-solve.")
# Dependencies come from the libraries the binaries link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's layout reads best in a condensed face; without it, a wider one stands in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra")

include(CPack)
