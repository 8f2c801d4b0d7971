# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that the programs, the .desktop file and the
# icon land where desktops look for them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P checkinstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/tagwell bin/tagwell-print share/applications/tagwell.desktop
        share/icons/hicolor/32x32/apps/tagwell.png)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/tagwell.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=tagwell")
    message(FATAL_ERROR "the .desktop file starts '${exec}'")
endif()
file(REMOVE_RECURSE "${PREFIX}")
