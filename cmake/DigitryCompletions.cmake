# Shell completions go where each shell looks for those of the chosen prefix. The prefix counts
# as it is at install time (`cmake --install --prefix`, and /usr for the package), not as it was
# configured. Each folder is a cache variable, relative to the prefix or absolute, for a
# distribution whose shells look elsewhere:
#   bash: share/bash-completion/completions, which bash-completion searches in every folder of
#         XDG_DATA_DIRS and next to the program's own bin/.
#   zsh:  share/zsh/vendor-completions is on Debian's zsh search path (fpath) only for /usr; for
#         any other prefix, such as /usr/local, it is share/zsh/site-functions. Left empty, the
#         folder is chosen so by the prefix; Fedora, Arch and Alpine read site-functions under
#         /usr as well.
#   fish: share/fish/vendor_completions.d, which fish searches in every folder of XDG_DATA_DIRS.
set(DIGITRY_BASH_COMPLETION_DIR "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" CACHE STRING
    "Folder of the bash completion")
set(DIGITRY_ZSH_COMPLETION_DIR "" CACHE STRING
    "Folder of the zsh completion (empty: zsh/vendor-completions under /usr, else zsh/site-functions, in the data folder)")
set(DIGITRY_FISH_COMPLETION_DIR "${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d" CACHE STRING
    "Folder of the fish completion")

function(digitry_install_completions bash zsh fish)
    install(FILES ${bash} DESTINATION ${DIGITRY_BASH_COMPLETION_DIR} RENAME digitry-solve)
    if(DIGITRY_ZSH_COMPLETION_DIR)
        install(FILES ${zsh} DESTINATION ${DIGITRY_ZSH_COMPLETION_DIR})
    else()
        get_filename_component(zsh ${zsh} ABSOLUTE)
        install(CODE "
            if(CMAKE_INSTALL_PREFIX MATCHES \"^/+usr/*$\")
                set(digitry_zsh_folder vendor-completions)
            else()
                set(digitry_zsh_folder site-functions)
            endif()
            file(INSTALL \"${zsh}\"
                 DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${digitry_zsh_folder}\")")
    endif()
    install(FILES ${fish} DESTINATION ${DIGITRY_FISH_COMPLETION_DIR})
endfunction()
