# DIGITRY_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, and
# with clang also its integer checks that catch undefined signed overflow, division and shifts
# and implicit conversions that change a value. The search's wrap-around is done on unsigned
# values on purpose, so unsigned overflow is not checked. Any finding ends the program.
# DIGITRY_FUZZ instruments the code for libFuzzer (clang only) and builds fuzz/.

if(DIGITRY_SANITIZE OR DIGITRY_FUZZ)
    set(sanitizers "address,undefined")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        string(APPEND sanitizers ",integer")
        set(exempt "-fno-sanitize=unsigned-integer-overflow,unsigned-shift-base"
                   "-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/sanitizer-ignorelist.txt")
    endif()
    if(DIGITRY_FUZZ)
        string(APPEND sanitizers ",fuzzer-no-link")
    endif()
    add_compile_options(-fsanitize=${sanitizers} ${exempt} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
