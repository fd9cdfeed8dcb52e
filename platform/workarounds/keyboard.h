// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as Russian users have it: two layouts, the Russian one active most of the time.
#pragma once

class QLineEdit;
class QMenu;
class QWidget;

namespace platform {

// A box that takes a number or a date: the keypad's decimal key types the decimal point that the
// box reads ("."), in every layout (the Russian one gives a comma); Alt with a letter types
// nothing. What the main rows of keys type stays as it is.
void typeAsTheBoxReads(QLineEdit *box);

// A window with a menu bar: Alt pressed and released alone does nothing. The toolkit would put
// the menu bar into a keyboard mode that shows nowhere and swallows what is typed next until
// Esc; F10 opens the first menu instead.
void leaveMenusToF10(QWidget *window);

// A drop-down of a menu bar: Esc, or F10 pressed again, closes it and gives the keyboard back to
// the control that had it, so that the next key types where it typed before the menu opened.
void closeBackToTheControl(QMenu *dropDown);

} // namespace platform
