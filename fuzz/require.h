// SPDX-License-Identifier: MIT
#pragma once

// A property of a fuzz target's output: when it fails, says which and stops, so that libFuzzer
// keeps the input.

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void failProperty(const char *property, int line)
{
    std::fprintf(stderr, "property failed at line %d: %s\n", line, property);
    std::abort();
}

#define require(property) ((property) ? void() : failProperty(#property, __LINE__))
