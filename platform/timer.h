// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Timer: the windows' timers, which tests fire by hand and the program's end stops together.
#pragma once

#include <QObject>

class QTimer;

namespace platform {

// A timer that runs from its creation and raises timer() every interval milliseconds.
class Timer : public QObject
{
    Q_OBJECT
public:
    Timer(QObject *parent, int intervalMs);
    ~Timer() override;
    int interval() const { return ms; }
    // 0 stops the timer.
    void setInterval(int intervalMs);
    bool isRunning() const;
    // Raises the Timer event at once, as if the interval had passed.
    void fire();
    // Stops every timer of the program; used when the program ends.
    static void stopAll();

signals:
    void timer();

private:
    QTimer *qtimer;
    int ms = 0;
};
Timer *timer(QObject *parent, QStringView name, int intervalMs);

} // namespace platform
