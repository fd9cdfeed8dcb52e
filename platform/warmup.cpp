// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Kept for speed: a message box's first-use work while the program is idle (warmup.h).
#include "platform/warmup.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

class WarmUp : public QObject
{
public:
    WarmUp() { QCoreApplication::instance()->installEventFilter(this); }

    // One step a call; false when there is none left.
    bool step()
    {
        switch (next++) {
        case 0:
            // The same kinds of parts as the program's boxes: the error icon, a text, one "OK".
            box = std::make_unique<QMessageBox>(QMessageBox::Critical, u"Вертилада"_s,
                u"Сумма заказа вне допустимого диапазона"_s, QMessageBox::Ok);
            return true;
        case 1:
            box->ensurePolished();
            box->adjustSize();
            return true;
        case 2: {
            // Drawn once where nobody sees it: the texts shaped, the icon and the button drawn.
            QImage image(box->size(), QImage::Format_RGB32);
            box->render(&image);
            return true;
        }
        default:
            box.reset();
            return false;
        }
    }

    void finish()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        while (step()) { }
        deleteLater();
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // The first window painted: Qt paints while it handles the expose event, so the steps
        // queued now run after the paint, one turn of the event loop each.
        if (event->type() == QEvent::Expose && object->isWindowType()
            && static_cast<QWindow *>(object)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &WarmUp::stepLater);
        }
        return false;
    }

private:
    void stepLater()
    {
        if (step())
            QTimer::singleShot(0, this, &WarmUp::stepLater);
        else
            deleteLater();
    }

    int next = 0;
    std::unique_ptr<QMessageBox> box;
};

QPointer<WarmUp> current;

} // namespace

void warmUpAfterFirstPaint()
{
    if (!current)
        current = new WarmUp;
}

void finishWarmUp()
{
    if (current)
        current->finish();
}

} // namespace platform
