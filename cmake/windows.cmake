# SPDX-License-Identifier: MIT
# Tagwell for Windows: the icon and version information in each program, and what the installer
# and the zip hold beside them: the Qt DLLs, Qt's windows platform and style plugins and the
# mingw-w64 runtime DLLs, all in the program's folder, where Windows and Qt look for them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(ico ${PROJECT_BINARY_DIR}/packaging/tagwell.ico)
set(ico_sizes 16 24 32 48 64 256)
set(ico_pngs)
foreach(size IN LISTS ico_sizes)
    list(APPEND ico_pngs ${TAGWELL_ICON_PNG_DIR}/${size}x${size}/${TAGWELL_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${ico}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/ico.py ${ico} ${ico_pngs}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ico.py ${ico_pngs}
    VERBATIM)
add_custom_target(tagwell_ico DEPENDS ${ico})

set(TAGWELL_ICO ${ico})
foreach(program tagwell:Tagwell tagwell-print:Tagwell\ command-line\ front\ end)
    string(REPLACE ":" ";" program "${program}")
    list(GET program 0 TAGWELL_RC_NAME)
    list(GET program 1 TAGWELL_RC_DESCRIPTION)
    set(rc ${PROJECT_BINARY_DIR}/packaging/${TAGWELL_RC_NAME}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tagwell.rc.in ${rc} @ONLY)
    target_sources(${TAGWELL_RC_NAME} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
    add_dependencies(${TAGWELL_RC_NAME} tagwell_ico)
endforeach()

# The DLLs the programs load, found where the build found them.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin} DIRECTORY)
install(FILES ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll DESTINATION .)
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
    OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(gcc_dir ${libgcc} DIRECTORY)
set(runtime)
foreach(dll libgcc_s_seh-1 libstdc++-6 libssp-0 libwinpthread-1)
    find_file(${dll}_path ${dll}.dll PATHS ${gcc_dir} /usr/x86_64-w64-mingw32/lib
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ${dll}_path)
        message(FATAL_ERROR "${dll}.dll not found beside ${libgcc}")
    endif()
    list(APPEND runtime ${${dll}_path})
endforeach()
install(FILES ${runtime} DESTINATION .)
# Qt's own translations (its dialogs, its standard buttons) in the languages the programs speak,
# from the build machine's Qt of the same version: the programs look in translations\ beside
# them.
set(qt_translations ${QT_HOST_PATH}/share/qt6/translations)
foreach(language IN LISTS TAGWELL_LANGUAGES)
    if(EXISTS ${qt_translations}/qtbase_${language}.qm)
        install(FILES ${qt_translations}/qtbase_${language}.qm DESTINATION translations)
    else()
        message(WARNING "Qt's ${language} translation (qtbase_${language}.qm) is not in "
            "${qt_translations}: install qt6-translations-l10n")
    endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt DESTINATION . RENAME LICENCE.txt)

# A 64-bit installer (the 32-bit stub runs, installs nothing and exits 0 where Wine is 64-bit
# only) into Program Files, with a Start-menu shortcut and the uninstaller's registry entry.
set(CPACK_GENERATOR NSIS ZIP)
unset(CPACK_PACKAGING_INSTALL_PREFIX)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME tagwell-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tagwell)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tagwell)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt)
set(CPACK_PACKAGE_EXECUTABLES tagwell Tagwell)
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Tagwell)
set(CPACK_NSIS_DISPLAY_NAME Tagwell)
set(CPACK_NSIS_INSTALLED_ICON_NAME tagwell.exe)
set(CPACK_NSIS_MUI_ICON ${ico})
set(CPACK_NSIS_MUI_UNIICON ${ico})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_ZIP_COMPONENT_INSTALL OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack-strip-windows.cmake)
