#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// printf into a string.
inline std::string formatted(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// One row of the benchmark report's table; bench/report.sh gathers the lines that start
// with "|". `against` is the yardstick the figure is read against, `aim` the figure we want
// and `met` whether the measurement reaches it ("-" where there is none).
inline void printReportRow(const std::string& figure, const std::string& measured,
                           const std::string& against, const std::string& aim = "-",
                           const char* met = "-") {
    std::printf("| %s | %s | %s | %s | %s |\n", figure.c_str(), measured.c_str(), against.c_str(),
                aim.c_str(), met);
    std::fflush(stdout);
}

inline const char* yesNo(bool met) { return met ? "yes" : "no"; }
