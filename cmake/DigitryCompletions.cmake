# Shell completions go where each shell looks for those of the chosen prefix. The prefix counts
# as it is at install time (`cmake --install --prefix`, and /usr for the package), not as it was
# configured.
#   bash: share/bash-completion/completions, which bash-completion searches in every folder of
#         XDG_DATA_DIRS and next to the program's own bin/.
#   zsh:  share/zsh/vendor-completions is on zsh's search path (fpath) only for /usr; for any
#         other prefix, such as /usr/local, it is share/zsh/site-functions.
#   fish: share/fish/vendor_completions.d, which fish searches in every folder of XDG_DATA_DIRS.
function(digitry_install_completions bash zsh fish)
    install(FILES ${bash} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME digitry-solve)
    get_filename_component(zsh ${zsh} ABSOLUTE)
    install(CODE "
        if(CMAKE_INSTALL_PREFIX MATCHES \"^/+usr/*$\")
            set(digitry_zsh_folder vendor-completions)
        else()
            set(digitry_zsh_folder site-functions)
        endif()
        file(INSTALL \"${zsh}\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${digitry_zsh_folder}\")")
    install(FILES ${fish} DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
endfunction()
