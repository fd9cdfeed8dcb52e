// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every allocation made dearer, alike for whatever process loads it with LD_PRELOAD: malloc,
// calloc and realloc each run DEARALLOC_STEPS (40 unless set) extra steps of a few instructions
// before the C library's own. It shows that the instruction guard (bench/budgets.py --preload)
// follows the program rather than the C library or the toolkit: program and floor get dearer
// alike, and their ratio holds.
#include <cstddef>
#include <cstdlib>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
}

namespace {

int steps()
{
    static const int n = [] {
        const char *text = std::getenv("DEARALLOC_STEPS");
        return text ? std::atoi(text) : 40;
    }();
    return n;
}

void burn()
{
    volatile int sink = 0;
    for (int i = steps(); i > 0; --i)
        sink = sink + i;
}

} // namespace

extern "C" {

void *malloc(std::size_t size)
{
    burn();
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    burn();
    return __libc_calloc(count, size);
}

void *realloc(void *pointer, std::size_t size)
{
    burn();
    return __libc_realloc(pointer, size);
}
}
