# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that the programs and the files a desktop
# looks for (menu entry, metadata, icons, manual pages, completion) land where it looks for them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P checkinstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(id org.tagwell.Tagwell)
# The list, relative to the prefix, that the package test checks the package against as well.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/installed-files.txt" expected REGEX "^[^#]")
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# Nothing else, so that a stray file shows up here before it shows up in the package.
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(REMOVE_ITEM installed ${expected})
if(installed)
    message(FATAL_ERROR "installed but not expected: ${installed}")
endif()

file(STRINGS "${PREFIX}/share/applications/${id}.desktop" exec REGEX "^(Exec|Icon)=")
if(NOT exec STREQUAL "Exec=tagwell %f;Icon=${id}")
    message(FATAL_ERROR "the .desktop file says '${exec}'")
endif()
foreach(size 16 256)
    # A PNG's width and height stand at bytes 16 to 23 of its header.
    file(READ "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${id}.png" header
        OFFSET 16 LIMIT 8 HEX)
    math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex}" 2 -1 hex)
    string(LENGTH "${hex}" digits)
    while(digits LESS 8)
        string(PREPEND hex 0)
        string(LENGTH "${hex}" digits)
    endwhile()
    if(NOT header STREQUAL "${hex}${hex}")
        message(FATAL_ERROR "the ${size}x${size} icon is not ${size} by ${size} pixels: ${header}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
