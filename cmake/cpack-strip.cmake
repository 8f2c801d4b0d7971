# SPDX-License-Identifier: MIT
# Run by CPack on its staging folder: besides the symbols, drop the compilers' .comment and the
# .note section from the programs, as Debian's own packaging (dh_strip) does.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
    execute_process(
        COMMAND "${CPACK_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "strip failed on ${program}: ${result}")
    endif()
endforeach()
if(NOT programs)
    message(FATAL_ERROR "no programs found under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
