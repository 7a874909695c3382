# Every choice a build can make, in one place; the presets in CMakePresets.json set them.
option(DIGITRY_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(DIGITRY_BUILD_WINDOW "Build the desktop program (needs Qt 6 Widgets)" ON)
option(DIGITRY_BUILD_BENCHMARKS "Build the benchmarks in bench/" OFF)
# AddressSanitizer and UndefinedBehaviorSanitizer, with clang's integer checks as well (see
# DigitrySanitizers.cmake).
option(DIGITRY_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Instruments the code for libFuzzer (clang only) and builds fuzz/.
option(DIGITRY_FUZZ "Build the libFuzzer targets in fuzz/" OFF)
# Release builds take the hardening flags Debian builds its packages with, or the compiler's
# standard ones where dpkg-buildflags is missing or this is off (see DigitryHardening.cmake).
option(DIGITRY_DEBIAN_BUILD_FLAGS "Release builds take the hardening flags of dpkg-buildflags" ON)
set(DIGITRY_WEB_PAGE_ADDRESS "https://digitry.example.org/" CACHE STRING
    "Web page the credit banner opens")
set(DIGITRY_CREDIT_LINE "Digitry © 2026 the Digitry authors — digitry.example.org" CACHE STRING
    "Credit line along the bottom of the window")
# Desktop integration: one reverse-DNS id names the menu entry, the icons, the AppStream
# metadata and the window's desktop file name.
set(DIGITRY_APP_ID "org.example.Digitry")
