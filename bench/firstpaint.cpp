// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The first-paint probe: notes when a process under measurement first shows a painted window.
// Loaded with LD_PRELOAD, it changes nothing the process does. When Qt first puts a painted
// window on the screen (the first return of QBackingStore::flush), it writes
// "<CLOCK_MONOTONIC nanoseconds> <peak resident KiB>" to the file descriptor named in
// FIRSTPAINT_FD. Neither the program nor the floor knows of it.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// QBackingStore::flush(const QRegion &, QWindow *, const QPoint &): a member function, called
// with the backing store as its first argument.
using Flush = void (*)(void *store, const void *region, void *window, const void *offset);
constexpr const char *flushSymbol = "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint";

long peakResidentKiB()
{
    const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[4096];
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0)
        return -1;
    text[n] = '\0';
    const char *line = std::strstr(text, "VmHWM:");
    return line ? std::strtol(line + 6, nullptr, 10) : -1;
}

bool reported = false;

} // namespace

// The same name as Qt's, so that every call from Qt Widgets comes here first.
extern "C" void firstPaintFlush(void *store, const void *region, void *window,
    const void *offset) __asm__("_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint");

extern "C" void firstPaintFlush(void *store, const void *region, void *window, const void *offset)
{
    static const Flush qtFlush = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, flushSymbol));
    qtFlush(store, region, window, offset);
    if (reported)
        return;
    reported = true;
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char *fdName = std::getenv("FIRSTPAINT_FD");
    if (!fdName)
        return;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%lld %ld\n",
        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, peakResidentKiB());
    if (write(std::atoi(fdName), line, length) != length)
        std::perror("firstpaint");
}
