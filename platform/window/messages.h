// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: modal, one "OK", no icon or the error icon; recorded instead of shown in tests.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

enum class MsgIcon { None, Error };

// Opens over the window the user sees (parent, if it is visible) and returns when it is closed;
// in the browser it returns at once, the box still modal (platform/window/messages.cpp).
void showMessage(QWidget *parent, const QString &prompt, const QString &title, MsgIcon icon);

// While one lives, showMessage() records its message and returns at once.
class MessageRecorder
{
public:
    struct Message
    {
        QString prompt;
        QString title;
        MsgIcon icon;
        QWidget *over; // the window the box would have opened over
    };

    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    const Message &last() const { return recorded.last(); }
    qsizetype count() const { return recorded.size(); }
    void clear() { recorded.clear(); }
    // Runs while a message is "open", as a user would see the screen behind it.
    std::function<void(const Message &)> onMessage;

private:
    friend void showMessage(QWidget *, const QString &, const QString &, MsgIcon);
    QList<Message> recorded;
    MessageRecorder *previous;
};

} // namespace platform
