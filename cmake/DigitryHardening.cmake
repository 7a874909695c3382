# Release builds are hardened, so that what `cmake --install` puts in place is hardened like the
# package. On Debian the flags come from dpkg-buildflags, the ones Debian builds its own packages
# with: the stack protector (-fstack-protector-strong), fortified libc calls
# (-D_FORTIFY_SOURCE=2), relro and immediate binding (-Wl,-z,relro,-z,now), and gcc makes PIE by
# default. Debian 12's set has neither stack clash nor control-flow protection, so both are added
# wherever the compiler takes them.
#
# What the programs then carry, as hardening-check (devscripts) reads them: PIE, stack protector,
# relro and immediate binding. The stack clash probes are compiled in, but only a frame larger
# than a page needs one, and hardening-check reports "unknown" when it finds none.
# -fcf-protection puts the branch landing pads (endbr64) into our own code; the program is marked
# for IBT and shadow stacks only when every object it links is, and Debian 12's C library
# start-up files (Scrt1.o, crti.o, crtn.o) are not, so there hardening-check says "no". On a
# system whose start-up files carry the mark, the programs carry it too.
#
# Without dpkg-buildflags (another distribution), or with DIGITRY_DEBIAN_BUILD_FLAGS off, the
# compiler's standard hardening flags stand in for Debian's. The optimisation and debug flags
# stay the build type's own.
#
# The packager has the last word: the flags of the environment (CXXFLAGS and LDFLAGS, which
# CMake reads into CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS) come after all of these and after
# the build type's own (so that CXXFLAGS=-O2 overrules Release's -O3), and a
# DEB_BUILD_MAINT_OPTIONS of the environment after our hardening=+all. Where those flags set or
# unset _FORTIFY_SOURCE themselves, ours is left out, so that -D_FORTIFY_SOURCE=3 is neither
# lowered again nor warned about as a second definition.
#
# hardening-check still lists memcpy, memmove and memset as unprotected: no source here calls
# them, libstdc++ does, through __builtin_memcpy and its kin (strings, vectors, std::copy),
# which glibc's fortified forms never see.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

function(digitry_buildflags kind result)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env
                "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
                ${DIGITRY_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?)$")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

if(CMAKE_BUILD_TYPE STREQUAL "Release")
    if(DIGITRY_DEBIAN_BUILD_FLAGS)
        # Looked for on PATH only, as a shell would run it.
        find_program(DIGITRY_DPKG_BUILDFLAGS dpkg-buildflags NO_CMAKE_SYSTEM_PATH)
        if(NOT DIGITRY_DPKG_BUILDFLAGS)
            message(WARNING "dpkg-buildflags (Debian package dpkg-dev) is not there: this Release "
                            "build takes the compiler's standard hardening flags instead of "
                            "Debian's.")
        endif()
    endif()
    if(DIGITRY_DEBIAN_BUILD_FLAGS AND DIGITRY_DPKG_BUILDFLAGS)
        digitry_buildflags(CPPFLAGS compile_flags)
        digitry_buildflags(CXXFLAGS cxxflags)
        list(APPEND compile_flags ${cxxflags})
        digitry_buildflags(LDFLAGS link_flags)
        set(origin "Debian's")
    else()
        # A compiler that fortifies by default would warn of the second definition.
        set(compile_flags -fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
        set(link_flags -Wl,-z,relro,-z,now)
        set(CMAKE_POSITION_INDEPENDENT_CODE ON)
        check_pie_supported()
        set(origin "the compiler's standard")
    endif()
    check_cxx_compiler_flag(-fstack-clash-protection DIGITRY_HAS_STACK_CLASH_PROTECTION)
    if(DIGITRY_HAS_STACK_CLASH_PROTECTION)
        list(APPEND compile_flags -fstack-clash-protection)
    endif()
    check_cxx_compiler_flag(-fcf-protection DIGITRY_HAS_CF_PROTECTION)
    if(DIGITRY_HAS_CF_PROTECTION)
        list(APPEND compile_flags -fcf-protection)
    endif()
    list(REMOVE_DUPLICATES compile_flags)
    if(CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
        list(FILTER compile_flags EXCLUDE REGEX "^-[DU]_FORTIFY_SOURCE(=.*)?$")
    endif()
    list(JOIN compile_flags " " compile_flags)
    list(JOIN link_flags " " link_flags)
    message(STATUS "Hardening flags (${origin}): ${compile_flags} ${link_flags}")
    if(CMAKE_CXX_FLAGS OR CMAKE_EXE_LINKER_FLAGS)
        message(STATUS "Then the environment's: ${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
    endif()
    # Set for this project only: the cache keeps the packager's flags as they were given.
    # CMake writes CMAKE_CXX_FLAGS before the build type's CMAKE_CXX_FLAGS_RELEASE and the
    # compile options after both, so the packager's compile flags move to the options.
    separate_arguments(packager_compile_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    set(CMAKE_CXX_FLAGS "${compile_flags}")
    foreach(kind EXE SHARED MODULE)
        string(STRIP "${link_flags} ${CMAKE_${kind}_LINKER_FLAGS}" CMAKE_${kind}_LINKER_FLAGS)
    endforeach()
    # Paths of the build folder never reach the binaries either, so two folders build alike
    # (an option of its own, quoted for a folder whose name has a space).
    add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=. ${packager_compile_flags})
endif()
