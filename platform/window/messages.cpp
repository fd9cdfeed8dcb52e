// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: modal, one "OK", no icon or the error icon; recorded instead of shown in tests.
#include "platform/window/messages.h"

#include "platform/workarounds/dialogplace.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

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

// The width a box needs for its whole title to show in the title bar that the toolkit draws on
// Wayland (its own decorations, where the compositor leaves them to the program). That bar
// centres the title, in the application's font at 14 px, over its whole width, and keeps free the
// right end of 77 px: three buttons of 18 px, 5 px apart and 8 px from the edge, 5 px before the
// title; the window's icon shifts the title by a further 10 px or so. The bar is 6 px wider than
// the box (sides of 3 px). A centred title clear of the buttons on the right needs that room on
// both sides; 20 px more on each side keep the last letter clear of the clip.
int ownTitleBarWidth(const QString &title)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    constexpr int buttons = 77;
    constexpr int slack = 20;
    constexpr int sides = 6;
    return QFontMetrics(font).horizontalAdvance(title) + 2 * (buttons + slack) - sides;
}

// The width a box needs for its whole title where a window manager (or Windows) draws the title
// bar, in its own font and with its own buttons, which the program cannot ask for. The usual
// title fonts are the desktop's sans-serif at 8 to 11 points, bold or not (openbox, xfwm4,
// metacity, mutter, KWin, Windows' Segoe UI at 9), and DejaVu Sans at 12 under icewm: the title's
// width in the sans-serif at 11 points bold covers them all. The bar keeps the window's icon or
// menu button on one end and up to three buttons (minimise, maximise, close) on the other, each at
// most 26 px, with 8 px at each end and between the title and the buttons; a title centred on the
// bar moves aside to fit where the bar has room.
int managedTitleBarWidth(const QString &title)
{
    QFont font(u"sans-serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(11);
    font.setBold(true);
    constexpr int buttons = 4 * 26;
    constexpr int gaps = 4 * 8;
    return QFontMetrics(font).horizontalAdvance(title) + buttons + gaps;
}

// The width a box needs for its title bar to show the whole title; 0 where no title bar is drawn
// (the offscreen platform), which leaves the box as the toolkit sizes it.
int titleBarWidth(const QString &title)
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(u"wayland"))
        return ownTitleBarWidth(title);
    if (platform == u"xcb" || platform == u"windows")
        return managedTitleBarWidth(title);
    return 0;
}

// A box at least as wide as its title bar needs for the whole title.
class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    // The toolkit sizes the box to its prompt and button when it is shown and at each layout
    // request; the title's width is kept after each.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        keepTitleWidth();
        centreOnWindow(this, parentWidget());
    }
    bool event(QEvent *event) override
    {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            keepTitleWidth();
        return done;
    }

private:
    void keepTitleWidth()
    {
        const int needed = titleBarWidth(windowTitle());
        if (width() >= needed)
            return;
        // The prompt's label takes the extra width, so that the toolkit's own sizing at a later
        // layout request comes to the same width: a box resized on the screen is moved by its
        // title bar's height under some window managers (icewm), off its window's centre.
        if (auto *label = findChild<QLabel *>(u"qt_msgbox_label"_s); label && layout()) {
            label->setMinimumWidth(
                label->minimumSizeHint().width() + needed - layout()->totalMinimumSize().width());
        }
        setFixedWidth(needed);
        // As the toolkit does after its own sizing: the new width asks for no sizing again.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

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
    const QMessageBox::Icon shown
        = icon == MsgIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    auto *box = new MessageBox(shown, title, prompt, QMessageBox::Ok, over);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(u"message"_s);
    box->setTextFormat(Qt::PlainText);
    // The program's own "OK", not the toolkit's translation of it.
    box->button(QMessageBox::Ok)->setText(u"OK"_s);
#ifdef Q_OS_WASM
    // The browser's event loop cannot run inside a handler (Qt 6.4 would need asyncify, half as
    // large again, for exec()): the box opens as modal as exec() makes it, and the handler goes
    // on. Every handler asks for its message last, so nothing waits for the box to close.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
#else
    box->exec();
#endif
}

} // namespace platform
