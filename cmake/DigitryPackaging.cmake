# `cpack -G DEB` from a build folder makes a Debian package of what `cmake --install` installs,
# with the files only a Debian package carries (the "debian" component: copyright, changelog and
# lintian overrides) added; scripts/package drives it with SOURCE_DATE_EPOCH set, so that two
# builds give the same bytes.
set(CPACK_PACKAGE_NAME "digitry")
set(CPACK_PACKAGE_VENDOR "The Digitry authors")
set(CPACK_PACKAGE_CONTACT "${DIGITRY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${DIGITRY_WEB_PAGE_ADDRESS}")
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Strips the programs, and the sections Debian drops (DigitryStrip.cmake).
set(CPACK_STRIP_FILES ON)
# What `cmake --install` installs, and the Debian files that only the package carries.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Digitry solves digit puzzles: given a target value and a string of
digits, it writes one of + - * / or nothing into each gap between
adjacent digits and lists, in one fixed order, every expression that
equals the target, up to 100 of them.
.
The package has the desktop program digitry and the command line
digitry-solve, which can also count the solutions.")
# Dependencies come from the libraries the binaries link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's help text reads best in a narrow face (Liberation Sans Narrow); without it, a
# wider one stands in at a smaller size. In a Wayland session the window is native with Qt's
# Wayland platform; without it, it opens through XWayland (blurred at fractional scales).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")

include(CPack)
