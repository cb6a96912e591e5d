#pragma once

// GCC 12 reports a false "maybe uninitialized" inside std::function as <regex> instantiates it
// with optimisation and sanitizers on; the warning is about the standard library, not our code.
// Clang has no such warning and would report the unknown name instead.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif
