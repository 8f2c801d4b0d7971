# SPDX-License-Identifier: MIT
# What a freedesktop.org desktop expects of an installed program: the menu entry, the software
# centre's metadata, the icon in the hicolor theme, manual pages and the bash completion.

# tagwell_gzip(SOURCE NAME DESTINATION): installs SOURCE as DESTINATION/NAME.gz. Manual pages and
# changelogs go out compressed with gzip -9n (no name, no time stamp), as Debian ships them.
find_program(GZIP gzip REQUIRED)
set(TAGWELL_GZIPPED_DIR ${PROJECT_BINARY_DIR}/gzipped)
function(tagwell_gzip source name destination)
    set(copy ${TAGWELL_GZIPPED_DIR}/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${GZIP} -9nf ${copy}
        DEPENDS ${source}
        VERBATIM)
    add_custom_target(gzip_${name} ALL DEPENDS ${copy}.gz)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

if(NOT UNIX OR APPLE)
    return()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/resources/${TAGWELL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${TAGWELL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${TAGWELL_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS TAGWELL_ICON_SIZES)
    install(FILES ${TAGWELL_ICON_PNG_DIR}/${size}x${size}/${TAGWELL_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

foreach(page tagwell tagwell-print)
    tagwell_gzip(${PROJECT_SOURCE_DIR}/docs/man/${page}.1 ${page}.1
        ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# bash-completion tells where it looks; the path is kept relative so that it follows the prefix.
set(completions ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
    pkg_get_variable(bash_completion_dir bash-completion completionsdir)
    pkg_get_variable(bash_completion_prefix bash-completion prefix)
    if(bash_completion_dir AND bash_completion_prefix)
        string(REGEX REPLACE "^${bash_completion_prefix}/" "" completions
            "${bash_completion_dir}")
    endif()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/bash-completion/tagwell-print
    DESTINATION ${completions})
