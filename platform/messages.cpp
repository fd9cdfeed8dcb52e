// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: modal, one "OK", no icon or the error icon; recorded instead of shown in tests.
#include "platform/messages.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace platform {

namespace {

MessageRecorder *recorder = nullptr;

// A screen reader announces a message box as an alert: its title, then its prompt.
class MessageAccessible : public QAccessibleWidget
{
public:
    explicit MessageAccessible(QMessageBox *box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<QMessageBox *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *messageAccessible(const QString &className, QObject *object)
{
    auto *box = qobject_cast<QMessageBox *>(object);
    if (className == u"QMessageBox" && box && box->objectName() == u"message")
        return new MessageAccessible(box);
    return nullptr;
}

// A timer's message may come from a hidden window: it opens over the one that is shown.
QWidget *visibleWindow(QWidget *parent)
{
    if (parent && parent->window()->isVisible())
        return parent->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu"))
            return w;
    }
    return nullptr;
}

} // namespace

MessageRecorder::MessageRecorder()
    : previous(recorder)
{
    recorder = this;
}

MessageRecorder::~MessageRecorder()
{
    recorder = previous;
}

void showMessage(QWidget *parent, const QString &prompt, const QString &title, MsgIcon icon)
{
    QWidget *over = visibleWindow(parent);
    if (recorder) {
        recorder->recorded.append({ prompt, title, icon, over });
        if (recorder->onMessage)
            recorder->onMessage(recorder->recorded.last());
        return;
    }
    static const bool accessible = (QAccessible::installFactory(messageAccessible), true);
    Q_UNUSED(accessible);
    QMessageBox box(icon == MsgIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title,
        prompt, QMessageBox::Ok, over);
    box.setObjectName(QStringLiteral("message"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace platform
