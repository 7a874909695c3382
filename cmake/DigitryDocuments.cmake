# Documents that carry the version and release date, made from templates so that both are
# written once, in CMakeLists.txt; and the compressed forms Debian installs (gzip -9n: no name
# or time stamp inside, so two builds give the same bytes).

# The release date in RFC 2822 form for the Debian changelog, "Tue, 22 Dec 2026 00:00:00 +0000".
function(digitry_rfc2822_date iso result)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" matched "${iso}")
    if(NOT matched)
        message(FATAL_ERROR "release date '${iso}' is not YYYY-MM-DD")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    # Sakamoto's rule for the day of the week (0 is Sunday).
    math(EXPR monthIndex "${month} - 1")
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    list(GET offsets ${monthIndex} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR weekday "(${year} + ${year}/4 - ${year}/100 + ${year}/400 + ${offset} + ${day}) % 7")
    math(EXPR year "${CMAKE_MATCH_1}")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekdayName)
    list(GET months ${monthIndex} monthName)
    if(day LESS 10)
        set(day "0${day}")
    endif()
    set(${result} "${weekdayName}, ${day} ${monthName} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

digitry_rfc2822_date(${DIGITRY_RELEASE_DATE} DIGITRY_RELEASE_DATE_RFC2822)

# Writes the Debian changelog, one entry per release of NEWS, to `out` (relative to the
# generated folder) and returns its path. A NEWS entry is a heading "Digitry VERSION (DATE)"
# underlined with "=", then its items, "* " and lines indented by two, as in the changelog.
function(digitry_changelog_from_news out result)
    set(news ${PROJECT_SOURCE_DIR}/NEWS)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
    file(READ ${news} rest)
    set(changelog "")
    string(STRIP "${rest}" rest)
    while(NOT rest STREQUAL "")
        string(REGEX MATCH "^Digitry ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9-]+)\\)\n=+\n+" heading
               "${rest}")
        if(NOT heading)
            string(REGEX MATCH "^[^\n]*" line "${rest}")
            message(FATAL_ERROR "NEWS: '${line}' is not a heading 'Digitry VERSION (YYYY-MM-DD)' "
                                "underlined with '='")
        endif()
        set(version ${CMAKE_MATCH_1})
        digitry_rfc2822_date(${CMAKE_MATCH_2} date)
        string(LENGTH "${heading}" length)
        string(SUBSTRING "${rest}" ${length} -1 rest)
        string(FIND "${rest}" "\n\nDigitry " end)
        string(SUBSTRING "${rest}" 0 ${end} items)
        if(end EQUAL -1)
            set(rest "")
        else()
            string(SUBSTRING "${rest}" ${end} -1 rest)
            string(STRIP "${rest}" rest)
        endif()
        string(STRIP "${items}" items)
        string(REPLACE "\n" "\n  " items "  ${items}")
        string(APPEND changelog "digitry (${version}) unstable; urgency=medium\n\n${items}\n\n"
                                " -- ${DIGITRY_MAINTAINER}  ${date}\n\n")
    endwhile()
    string(STRIP "${changelog}" changelog)
    # Rewritten only when it changes, so that an unchanged NEWS compresses nothing again.
    file(WRITE ${DIGITRY_GENERATED_DIR}/${out}.new "${changelog}\n")
    configure_file(${DIGITRY_GENERATED_DIR}/${out}.new ${DIGITRY_GENERATED_DIR}/${out} COPYONLY)
    set(${result} ${DIGITRY_GENERATED_DIR}/${out} PARENT_SCOPE)
endfunction()

# Writes template `in` (relative to the source folder) with the version filled in to `out`
# (relative to the generated folder) and returns its path.
function(digitry_versioned_file in out result)
    configure_file(${PROJECT_SOURCE_DIR}/${in} ${DIGITRY_GENERATED_DIR}/${out} @ONLY)
    set(${result} ${DIGITRY_GENERATED_DIR}/${out} PARENT_SCOPE)
endfunction()

# Adds a build step that compresses `file` into `file.gz` and returns the compressed path.
function(digitry_gzipped file result)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${file}.gz
                -P ${PROJECT_SOURCE_DIR}/cmake/gzip_file.cmake
        DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/gzip_file.cmake
        VERBATIM
        COMMENT "Compressing ${file}")
    get_filename_component(name ${file} NAME)
    add_custom_target(gzip_${name} ALL DEPENDS ${file}.gz)
    set(${result} ${file}.gz PARENT_SCOPE)
endfunction()

# Installs man page `page` (section 1) from its template `in`, versioned and compressed.
function(digitry_install_man_page in page)
    digitry_versioned_file(${in} ${page} made)
    digitry_gzipped(${made} made_gz)
    install(FILES ${made_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
