// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowSet: the six windows of the program, each created on its first show unless it was built
// before, and the way between them.
#pragma once

#include "platform/window/form.h"
#include "shell/programs.h"

#include <array>
#include <memory>

class WindowSet : public platform::Navigator
{
public:
    static constexpr int formCount = windowCount;

    WindowSet();
    ~WindowSet() override;

    // Creates the main window and shows it.
    void start();
    // Hides the window shown, then shows the target, creating it on the first visit.
    void goTo(int formNumber) override;
    // Stops every timer, hides every window and leaves the event loop with status 0.
    void endProgram() override;
    // On a mini-program window the close button acts as "Меню", on the main window as "Выход".
    void closeRequested(platform::Form *form) override;

    // The window, created hidden if it has not been yet (its Load waits for its first show), or
    // nullptr for a number that is no window's.
    platform::Form *build(int formNumber);
    // The window, or nullptr while it has not been created.
    platform::Form *form(int formNumber) const;
    // The window the user sees, or nullptr after the end.
    platform::Form *shown() const;
    bool hasEnded() const { return ended; }

private:
    std::array<std::unique_ptr<platform::Form>, formCount + 1> forms; // [0] stays empty
    bool ended = false;
};
