# Release builds take the hardening flags Debian builds its packages with, from dpkg-buildflags
# (stack protector, fortified functions, stack clash and control-flow protection, relro and
# immediate binding; gcc makes PIE by default), so that what `cmake --install` puts in place is
# hardened like the package. The optimisation and debug flags stay the build type's own.

function(digitry_buildflags kind result)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DIGITRY_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?)$")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

if(DIGITRY_DEBIAN_BUILD_FLAGS AND CMAKE_BUILD_TYPE STREQUAL "Release")
    find_program(DIGITRY_DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT DIGITRY_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "dpkg-buildflags (Debian package dpkg-dev) is needed for the "
                            "hardening flags; or configure with -DDIGITRY_DEBIAN_BUILD_FLAGS=OFF")
    endif()
    digitry_buildflags(CPPFLAGS cppflags)
    digitry_buildflags(CXXFLAGS cxxflags)
    digitry_buildflags(LDFLAGS ldflags)
    # Paths of the build folder never reach the binaries either, so two folders build alike.
    add_compile_options(${cppflags} ${cxxflags} -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
    add_link_options(${ldflags})
    message(STATUS "Debian hardening flags: ${cppflags} ${cxxflags} ${ldflags}")
endif()
