# SPDX-License-Identifier: MIT
# Every target is built with the usual warnings; the test command's builds turn them into errors
# (TAGWELL_WERROR), so that no warning lands, while a user's build with another compiler still
# succeeds.
option(TAGWELL_WERROR "Treat compiler warnings as errors" OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra)
    if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # mingw-w64's g++ 12 counts a member with a default initializer as missing from a braced
        # list that stops before it (the code box's edits); the Linux g++ does not.
        add_compile_options(-Wno-missing-field-initializers)
    endif()
    if(TAGWELL_WERROR)
        add_compile_options(-Werror)
    endif()
endif()
