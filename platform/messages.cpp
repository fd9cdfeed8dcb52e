// Message boxes: modal, one "OK", no icon or the error icon; recorded instead of shown in tests.
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace platform {

namespace {

MessageRecorder *recorder = nullptr;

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
    QMessageBox box(icon == MsgIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title,
        prompt, QMessageBox::Ok, over);
    box.setObjectName(QStringLiteral("message"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace platform
