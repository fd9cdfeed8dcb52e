// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Kept for speed: the toolkit's first-use work of a message box, done while the program is idle
// after its first window was painted, so that the first box a user meets opens as fast as a later
// one (the figures are in bench/README.md).
#pragma once

namespace platform {

// Waits for the first window painted; then, each in a turn of the event loop of its own so that
// a click in between waits for one step at most, builds, lays out and draws a message box that is
// never shown, and deletes it. Nothing runs after that: no timer is left.
void warmUpAfterFirstPaint();

// Runs at once whatever of it has not run yet (for the benchmarks' drivers, before they time).
void finishWarmUp();

} // namespace platform
