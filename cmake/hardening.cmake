# SPDX-License-Identifier: MIT
# The hardening flags that Debian builds its packages with: fortified string and memory calls,
# stack protection, and a read-only relocation table bound at start-up (full RELRO).
# dpkg-buildflags says which they are where it is installed; elsewhere the same set is used.
option(TAGWELL_HARDEN "Build with Debian's hardening flags" ON)
if(NOT TAGWELL_HARDEN OR TAGWELL_SANITIZE)
    # The sanitizers check memory themselves, and fortified calls would hide faults from them.
    return()
endif()

# Fortified calls need an optimised build; the build type chooses -O and -g, not the flags.
set(fortify "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(WIN32)
    # A PE file has no RELRO or bind-now; the linker marks it for ASLR (64-bit addresses too) and
    # DEP instead. Stack protection comes from libssp.
    set(compile_flags ${fortify} -fstack-protector-strong -Wformat -Werror=format-security)
    set(link_flags -fstack-protector-strong -Wl,--dynamicbase,--nxcompat,--high-entropy-va)
elseif(DPKG_BUILDFLAGS)
    set(compile_flags)
    set(link_flags)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed: ${result}")
        endif()
        separate_arguments(flags UNIX_COMMAND "${flags}")
        # -ffile-prefix-map names the folder dpkg-buildflags ran in, not the sources.
        list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*)$")
        list(TRANSFORM flags REPLACE "^-D_FORTIFY_SOURCE=.*$" "${fortify}")
        if(kind STREQUAL "LDFLAGS")
            list(APPEND link_flags ${flags})
        else()
            list(APPEND compile_flags ${flags})
        endif()
    endforeach()
else()
    set(compile_flags ${fortify} -fstack-protector-strong -Wformat -Werror=format-security)
    set(link_flags -Wl,-z,relro -Wl,-z,now)
endif()
list(REMOVE_DUPLICATES compile_flags)
message(STATUS "Hardening: ${compile_flags} ${link_flags}")
add_compile_options(${compile_flags})
add_link_options(${link_flags})
