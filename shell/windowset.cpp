// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowSet: the six windows of the program, each created on its first show unless it was built
// before, and the way between them.
#include "shell/windowset.h"

#include "platform/seams/timer.h"
#include "platform/workarounds/browser.h"
#include "shell/form1.h"
#include "shell/navframe.h"

#include <QCoreApplication>

WindowSet::WindowSet() = default;

WindowSet::~WindowSet() = default;

void WindowSet::start()
{
    goTo(1);
}

platform::Form *WindowSet::build(int formNumber)
{
    if (formNumber < 1 || formNumber > formCount)
        return nullptr;
    if (forms[formNumber])
        return forms[formNumber].get();
    std::unique_ptr<platform::Form> form;
    if (formNumber == 1) {
        form = std::make_unique<Form1>(this);
    } else {
        const Program &program = programs[formNumber - 2];
        form = program.create(this);
        navframe::attach(form.get(), program);
    }
    // Every window, the main one too: a hidden window's pixels are never seen again.
    form->setGivesBackPixelsWhenHidden(true);
    forms[formNumber] = std::move(form);
    return forms[formNumber].get();
}

void WindowSet::goTo(int formNumber)
{
    if (ended || formNumber < 1 || formNumber > formCount)
        return;
    platform::Form *target = forms[formNumber].get();
    for (const auto &form : forms) {
        if (form && form.get() != target && form->isVisible())
            form->hide();
    }
    if (!target)
        target = build(formNumber);
    // The first show runs the window's Load handler before it becomes visible.
    target->show();
    target->raise();
    target->activateWindow();
}

void WindowSet::endProgram()
{
    if (ended)
        return;
    ended = true;
    platform::Timer::stopAll();
    for (const auto &form : forms) {
        if (form)
            form->hide();
    }
    platform::leaveEventLoop(0);
}

void WindowSet::closeRequested(platform::Form *form)
{
    if (form == forms[1].get())
        endProgram();
    else
        goTo(1);
}

platform::Form *WindowSet::form(int formNumber) const
{
    if (formNumber < 1 || formNumber > formCount)
        return nullptr;
    return forms[formNumber].get();
}

platform::Form *WindowSet::shown() const
{
    for (const auto &form : forms) {
        if (form && form->isVisible())
            return form.get();
    }
    return nullptr;
}
