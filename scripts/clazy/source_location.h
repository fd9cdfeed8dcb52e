// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// std::source_location for clazy's parse only (scripts/check-format): clazy 1.11 parses with
// clang 14, which lacks the built-in that libstdc++ 12's <source_location> needs, so that the
// header declares nothing there. The compilers that build the program never see this file.
#pragma once

#include <source_location>

#ifndef __cpp_lib_source_location
namespace std {
struct source_location
{
    // constexpr, not consteval: clang 14 rejects a consteval call in a default argument.
    static constexpr source_location current(const char *file = __builtin_FILE(),
        const char *function = __builtin_FUNCTION(), unsigned line = __builtin_LINE(),
        unsigned column = __builtin_COLUMN()) noexcept
    {
        source_location here;
        here.file = file;
        here.function = function;
        here.row = line;
        here.col = column;
        return here;
    }
    constexpr unsigned line() const noexcept { return row; }
    constexpr unsigned column() const noexcept { return col; }
    constexpr const char *file_name() const noexcept { return file; }
    constexpr const char *function_name() const noexcept { return function; }

private:
    const char *file = "";
    const char *function = "";
    unsigned row = 0;
    unsigned col = 0;
};
} // namespace std
#endif
