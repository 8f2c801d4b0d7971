# SPDX-License-Identifier: MIT
# Run by CPack on its staging folder: the programs and every DLL beside them lose their symbols
# and debugging sections (the DLLs from the toolchain come with them).
file(GLOB_RECURSE binaries "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.dll")
foreach(binary IN LISTS binaries)
    execute_process(COMMAND "${CPACK_STRIP}" --strip-unneeded "${binary}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "strip failed on ${binary}: ${result}")
    endif()
endforeach()
if(NOT binaries)
    message(FATAL_ERROR "no programs found under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
