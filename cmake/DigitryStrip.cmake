# Debian's packages carry no .comment or .note sections (compiler banners, nothing a program
# reads). Stripping, as the package does, removes them from the installed program too.
function(digitry_strip_unneeded_sections target)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                                    --remove-section=.note
                                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endfunction()
