# SPDX-License-Identifier: MIT
# "cpack -G DEB" in the build folder makes tagwell_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME tagwell)
set(CPACK_PACKAGE_VENDOR "The Tagwell developers")
set(CPACK_PACKAGE_CONTACT "The Tagwell developers <developers@tagwell.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tagwell.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write HTML image tags for the GIF pictures of a folder")
set(CPACK_PACKAGE_DESCRIPTION [[
Tagwell lists the GIF pictures of a folder and writes one HTML image tag
for each of them, ready to be copied to the clipboard and pasted into a
web page. A text can be put in front of every file name, such as the
folder of the web site the pictures go to, and a line break can follow
every so many pictures. The code can be edited before it is copied.

The command tagwell-print writes the same code to standard output, for
scripts and makefiles.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack-strip.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' preferred font is DejaVu Sans Condensed; the Wayland platform plugin lets the
# program run on a Wayland desktop without XWayland, and Qt's own translations translate its
# dialogs (the folder chooser) and standard buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# "cpack -G RPM" makes tagwell-VERSION-1.ARCH.rpm of the same files, for Fedora and its kin.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP Development/Tools)
set(CPACK_RPM_PACKAGE_URL ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_RPM_PACKAGE_SUMMARY "Write HTML image tags for the GIF pictures of a folder")
set(CPACK_RPM_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_RELOCATABLE OFF)
# The libraries come from rpm's own reading of the programs (libQt6Widgets.so.6()(64bit), ...),
# which every RPM distribution's packages provide. Beside them, Fedora's names for what no
# library names: Qt's platform plugins, the preferred font and the Wayland plugin.
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_PACKAGE_REQUIRES "qt6-qtbase-gui, dejavu-sans-fonts")
# CPack has no variable for Recommends or Packager; these lines go among the package's tags. The
# build-id links under /usr/lib/.build-id belong with debug packages, which there are none of.
set(CPACK_RPM_SPEC_MORE_DEFINE "Recommends: qt6-qtwayland
Recommends: qt6-qttranslations
Packager: ${CPACK_PACKAGE_CONTACT}
%define _build_id_links none")
# The folders that the file system, the icon theme and bash-completion own are not ours.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1
    /usr/share/bash-completion /usr/share/bash-completion/completions /usr/share/icons
    /usr/share/icons/hicolor /usr/share/icons/hicolor/scalable
    /usr/share/icons/hicolor/scalable/apps)
foreach(size IN LISTS TAGWELL_ICON_SIZES)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
set(CPACK_RPM_USER_FILELIST
    "%license /usr/share/doc/tagwell/copyright"
    "%doc /usr/share/doc/tagwell/changelog.gz"
    "%doc /usr/share/doc/tagwell/changelog.Debian.gz")

if(UNIX AND NOT APPLE)
    # /usr/share/doc/tagwell: the licence in Debian's machine-readable copyright format, the
    # package's changelog and the program's own.
    set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
    file(READ ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt licence)
    string(REGEX REPLACE "^.*\nPermission" "Permission" licence "${licence}")
    string(STRIP "${licence}" licence)
    string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
    string(REGEX REPLACE "\n" "\n " licence "${licence}")
    set(TAGWELL_LICENCE_TEXT " ${licence}")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in
        ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright DESTINATION ${docdir})
    tagwell_gzip(${PROJECT_SOURCE_DIR}/packaging/debian/changelog changelog.Debian ${docdir})
    tagwell_gzip(${PROJECT_SOURCE_DIR}/docs/CHANGES changelog ${docdir})
    # Qt's project set-up gives the installed programs a RUNPATH of $ORIGIN and $ORIGIN/../lib
    # for libraries of the project's own; there are none, and a package must not search there.
    set_target_properties(tagwell tagwell-print PROPERTIES INSTALL_RPATH "")
endif()

if(WIN32)
    include(windows)
endif()
include(CPack)
