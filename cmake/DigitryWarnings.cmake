# One place for the warning set so every target of the project is held to the same bar.
add_library(digitry_warnings INTERFACE)
target_compile_options(digitry_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(DIGITRY_WARNINGS_AS_ERRORS)
    target_compile_options(digitry_warnings INTERFACE -Werror)
endif()
