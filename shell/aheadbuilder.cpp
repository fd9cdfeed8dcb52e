// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// AheadBuilder: the mini-program windows built hidden while the program waits for the user's
// first click, so that each opens nearly as fast as a return to it.
#include "shell/aheadbuilder.h"

#include "shell/windowset.h"

#include <QEvent>
#include <QImage>
#include <QTimer>

AheadBuilder::AheadBuilder(WindowSet &set)
    : windows(set)
{
    if (platform::Form *main = windows.form(1))
        main->client()->installEventFilter(this);
    else
        done = true;
}

bool AheadBuilder::isBuilding() const
{
    return !done && !windows.hasEnded();
}

bool AheadBuilder::eventFilter(QObject *watched, QEvent *event)
{
    // The main window is being painted: the first step comes once the paint is on the screen
    // and the events that came with it have been handled.
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        next();
    }
    return false;
}

void AheadBuilder::next()
{
    QTimer::singleShot(0, this, &AheadBuilder::buildNext);
}

void AheadBuilder::buildNext()
{
    if (!isBuilding())
        return;
    platform::Form *form = windows.form(formNumber);
    if (form && !form->isLoaded() && row < form->height()) {
        // What its first show would paint for the first time: the style's polish, the fonts'
        // glyphs and the controls' text layouts. A strip at a time, into pixels that are thrown
        // away: a small image, and a short step.
        QImage strip(form->width(), stripRows, QImage::Format_RGB32);
        form->render(&strip, QPoint(), QRegion(0, row, form->width(), stripRows));
        row += stripRows;
    } else {
        formNumber = 2;
        while (formNumber <= WindowSet::formCount && windows.form(formNumber))
            ++formNumber;
        if (formNumber > WindowSet::formCount) {
            // Nothing is left to do: no timer is started again.
            done = true;
            return;
        }
        windows.build(formNumber);
        row = 0;
    }
    next();
}
