# SPDX-License-Identifier: MIT
# The pictures are drawn as SVG; the PNGs that the windows and the icon theme need are rendered
# from them at build time.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found: install librsvg2-bin (scripts/install-deps.sh build)")
endif()

# tagwell_render_svg(SVG OUTPUT SIZE [FILE...]): renders SVG into a SIZE by SIZE pixel PNG at
# OUTPUT; the FILEs are further SVGs that SVG draws in.
function(tagwell_render_svg svg output size)
    get_filename_component(folder "${output}" DIRECTORY)
    add_custom_command(OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output "${output}" "${svg}"
        DEPENDS "${svg}" ${ARGN}
        COMMENT "Rendering ${output}"
        VERBATIM)
endfunction()

set(TAGWELL_APP_ID org.tagwell.Tagwell)
set(TAGWELL_ICON_SIZES 16 22 24 32 48 64 128 256)
