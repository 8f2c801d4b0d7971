# SPDX-License-Identifier: MIT
# Every target is built with the usual warnings; the test command's builds turn them into errors
# (TAGWELL_WERROR), so that no warning lands, while a user's build with another compiler still
# succeeds.
option(TAGWELL_WERROR "Treat compiler warnings as errors" OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra)
    if(TAGWELL_WERROR)
        add_compile_options(-Werror)
    endif()
endif()
