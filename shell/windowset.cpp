// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowSet: the six windows of the program, each created on its first show or, where the
// program asks for it, ahead while it is idle, and the way between them.
#include "shell/windowset.h"

#include "platform/seams/timer.h"
#include "platform/workarounds/browser.h"
#include "shell/form1.h"
#include "shell/navframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTimer>

// Notes the main window's first paint, then runs the building ahead one step at a time, each its
// own pass of the event loop, so that a click that comes in meanwhile waits for one step at most.
class AheadSteps : public QObject
{
public:
    explicit AheadSteps(WindowSet *set)
        : windows(set)
    { }
    void next()
    {
        QTimer::singleShot(0, this, [this] { windows->buildNextAhead(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The main window is being painted: the first step comes once the paint is on the
        // screen and the events that came with it have been handled.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            next();
        }
        return false;
    }

private:
    WindowSet *windows;
};

WindowSet::WindowSet() = default;

WindowSet::~WindowSet() = default;

void WindowSet::start()
{
    goTo(1);
    if (buildsAhead && !ahead && forms[1]) {
        auto steps = std::make_unique<AheadSteps>(this);
        forms[1]->client()->installEventFilter(steps.get());
        ahead = std::move(steps);
    }
}

bool WindowSet::isBuildingAhead() const
{
    return ahead && !aheadDone && !ended;
}

void WindowSet::buildNextAhead()
{
    if (!isBuildingAhead())
        return;
    platform::Form *form = forms[aheadForm].get();
    if (form && !form->isLoaded() && aheadRow < form->height()) {
        // What its first show would paint for the first time: the style's polish, the fonts'
        // glyphs and the controls' text layouts. A strip at a time, into pixels that are thrown
        // away: a small image, and a short step.
        QImage strip(form->width(), aheadStripRows, QImage::Format_RGB32);
        form->render(&strip, QPoint(), QRegion(0, aheadRow, form->width(), aheadStripRows));
        aheadRow += aheadStripRows;
    } else {
        aheadForm = 2;
        while (aheadForm <= formCount && forms[aheadForm])
            ++aheadForm;
        if (aheadForm > formCount) {
            // Nothing is left to do: no timer is started again.
            aheadDone = true;
            return;
        }
        create(aheadForm);
        aheadRow = 0;
    }
    ahead->next();
}

platform::Form *WindowSet::create(int formNumber)
{
    std::unique_ptr<platform::Form> form;
    if (formNumber == 1) {
        form = std::make_unique<Form1>(this);
    } else {
        const Program &program = programs[formNumber - 2];
        form = program.create(this);
        NavFrame::attach(form.get(), program);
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
        target = create(formNumber);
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
