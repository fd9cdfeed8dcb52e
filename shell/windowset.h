// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowSet: the six windows of the program, each created on its first show or, where the
// program asks for it, ahead while it is idle, and the way between them.
#pragma once

#include "platform/window/form.h"
#include "shell/programs.h"

#include <array>
#include <memory>

class AheadSteps;

class WindowSet : public platform::Navigator
{
public:
    static constexpr int formCount = windowCount;

    WindowSet();
    ~WindowSet() override;

    // With ahead, once the main window has been painted and the program is idle, the other
    // windows are built hidden, one a pass of the event loop, so that their first opening only
    // shows them. Off unless asked for; set before start().
    void setBuildsAhead(bool ahead) { buildsAhead = ahead; }
    // Whether windows are still to be built ahead.
    bool isBuildingAhead() const;

    // Creates the main window and shows it.
    void start();
    // Hides the window shown, then shows the target, creating it on the first visit.
    void goTo(int formNumber) override;
    // Stops every timer, hides every window and leaves the event loop with status 0.
    void endProgram() override;
    // On a mini-program window the close button acts as "Меню", on the main window as "Выход".
    void closeRequested(platform::Form *form) override;

    // The window, or nullptr while it has not been created.
    platform::Form *form(int formNumber) const;
    // The window the user sees, or nullptr after the end.
    platform::Form *shown() const;
    bool hasEnded() const { return ended; }

private:
    platform::Form *create(int formNumber);
    // One step of the building ahead: the next window not yet created, or a strip of the one
    // built last painted once, hidden.
    void buildNextAhead();

    friend class AheadSteps;

    std::array<std::unique_ptr<platform::Form>, formCount + 1> forms; // [0] stays empty
    bool ended = false;
    bool buildsAhead = false;
    // Waits for the main window's first paint, then runs the steps.
    std::unique_ptr<AheadSteps> ahead;
    bool aheadDone = false;
    // The window built ahead last, and the first row of it not yet painted.
    int aheadForm = 0;
    int aheadRow = 0;
    // 32 rows of the widest window are about 90 KB.
    static constexpr int aheadStripRows = 32;
};
