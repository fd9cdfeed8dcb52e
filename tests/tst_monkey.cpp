// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: random clicks, typing, timer ticks and closes over the whole program, seeded, with
// the program's promises checked after every event.
// VERTILADA_MONKEY_SEED=N runs seed N alone (a failure prints the seed and the event count that
// repeat it); VERTILADA_MONKEY_EVENTS=N sets the events per seed.
#include "platform/seams/clock.h"
#include "platform/seams/timer.h"
#include "platform/window/controls.h"
#include "platform/window/messages.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <memory>
#include <random>

using namespace platform;

namespace {

// Texts a person might type or paste, and some nobody should.
QStringList nastyTexts()
{
    return {
        u""_s,
        u" "_s,
        u" \t  "_s,
        u"0"_s,
        u"7"_s,
        u"1"_s,
        u"-0"_s,
        u"0.5"_s,
        u"2,5"_s,
        u"1.5"_s,
        u"-7"_s,
        u"  12abc"_s,
        u"1e999"_s,
        u"-1e999"_s,
        u"1e-999"_s,
        u"1e308"_s,
        u"1.7976931348623157e308"_s,
        u"4.9e-324"_s,
        u"&HFFFFFFFF"_s,
        u"&O777"_s,
        u"&H"_s,
        u"32767"_s,
        u"-32768"_s,
        u"32767.5"_s,
        u"5000"_s,
        u"-5000"_s,
        u"NaN"_s,
        u"inf"_s,
        u"31.02.2001"_s,
        u"29.02.2000"_s,
        u"15.03.1990 14:30"_s,
        u"1.1.29"_s,
        u"1.1.30"_s,
        u"01.01.0100"_s,
        u"31.12.9999"_s,
        u"1/1/1"_s,
        u"пять рублей"_s,
        u"Ёжик в тумане"_s,
        u"😀👍🏽👨‍👩‍👧"_s,
        u"5😀"_s,
        u"\u202Eобратно"_s,
        u"a\u0301\u0301\u0301"_s,
        u"\u200B1"_s,
        QString(10000, u'9'),
        u"0."_s + QString(5000, u'3'),
        // As long as a box holds, and just past it: a paste of them is cut, an emoji in half.
        u"0."_s + QString(TextBoxMaxLength - 2, u'3'),
        QString(TextBoxMaxLength, u' ') + u"7"_s,
        QString(TextBoxMaxLength - 1, u'1') + u"😀"_s,
    };
}

// A megabyte of digits, pasted now and then: a box keeps what it holds of it.
const QString &megabyte()
{
    static const QString digits = [] {
        QString d;
        d.reserve(1 << 20);
        while (d.size() < (1 << 20))
            d += u"1234567890"_s;
        d.truncate(1 << 20);
        return d;
    }();
    return digits;
}

// What the user can see and reach in the window shown, gathered before each event.
struct Scene
{
    Form *form = nullptr;
    bool onMain = false; // the main window is shown
    QList<QPushButton *> stay, exit; // the buttons, "Выход" apart
    QList<QAction *> items, exitItems; // the menu items, "Выход" apart
    QList<QCheckBox *> checks;
    QList<QRadioButton *> options;
    QList<Image *> images;
    QList<QLineEdit *> boxes;
    Timer *timer = nullptr; // the test's, while it runs
};

class Monkey
{
public:
    Monkey(quint64 seed, int events)
        : seed(seed)
        , events(events)
        , chance(seed)
        , clock(QDate(2024, 6, 15))
    {
        // A message box opens over the window the user sees at that moment.
        recorder.onMessage = [this](const MessageRecorder::Message &m) {
            if (!m.over || !m.over->isVisible())
                broken = u"message \"%1\" opened over no visible window"_s.arg(m.prompt);
        };
    }

    // Runs every event; an empty text when every check held, else what broke.
    QString run();

    int windowSets = 0;
    int ends = 0;
    qsizetype messages = 0;
    QHash<QString, int> counts;

private:
    int below(int n) { return int(chance() % quint64(n)); }
    template <typename T> T *pick(const QList<T *> &list) { return list.at(below(list.size())); }

    void startWindows();
    Scene scene();
    QString event();
    // The user's actions, each with its weight in a thousand in the scene (0: not possible
    // there), and what it does; event() picks one by weight.
    struct Action
    {
        int (*weight)(const Scene &);
        QString (Monkey::*act)(const Scene &);
    };
    static const Action actions[];
    QString clickButton(const Scene &s);
    QString triggerItem(const Scene &s);
    QString tick(const Scene &s);
    QString choose(const Scene &s);
    QString clickPicture(const Scene &s);
    QString typeInto(const Scene &s);
    QString fireTimer(const Scene &s);
    QString closeWindow(const Scene &s);
    QString clickExit(const Scene &s);
    QString triggerExitItem(const Scene &s);
    QString type(QLineEdit *box);
    void noteNewWindows();
    void record(Form *form);
    QString check();

    quint64 seed;
    int events;
    std::mt19937_64 chance;
    ClockOverride clock;
    MessageRecorder recorder;
    QStringList texts = nastyTexts();
    std::unique_ptr<WindowSet> windows;
    std::array<Form *, WindowSet::formCount + 1> created {};
    QHash<QLineEdit *, QString> typed;
    QHash<QAbstractButton *, bool> ticked;
    QStringList recent;
    QString programWrites; // the control whose text the last event let the program write
    QString broken; // found while the event ran
};

template <typename T> QList<T *> usable(QWidget *form)
{
    QList<T *> all;
    for (T *w : form->findChildren<T *>()) {
        if (w->isVisible() && w->isEnabled())
            all.append(w);
    }
    return all;
}

void Monkey::startWindows()
{
    windows.reset(); // the last set's windows go with it
    created.fill(nullptr);
    typed.clear();
    ticked.clear();
    clock.set(QDate(1990 + below(60), 1 + below(12), 1 + below(28)));
    windows = std::make_unique<WindowSet>();
    windows->start();
    ++windowSets;
    noteNewWindows();
}

// Every text box and ticked box of a new window, as it is before the user touches it.
void Monkey::record(Form *form)
{
    for (QLineEdit *box : form->findChildren<QLineEdit *>())
        typed.insert(box, box->text());
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
            ticked.insert(b, b->isChecked());
    }
}

void Monkey::noteNewWindows()
{
    for (int i = 1; i <= WindowSet::formCount; ++i) {
        if (!created[i] && windows->form(i)) {
            created[i] = windows->form(i);
            record(created[i]);
        }
    }
}

QString Monkey::type(QLineEdit *box)
{
    const QString text = below(400) == 0 ? megabyte() : texts.at(below(texts.size()));
    // A paste is cut where the box is full; nothing it held before is lost.
    auto paste = [&](const QString &before) {
        box->insert(text);
        if (box->text() != (before + text).left(TextBoxMaxLength))
            broken = u"pasting into %1 did not give the pasted text"_s.arg(box->objectName());
    };
    switch (below(4)) {
    case 0: // paste over everything
        box->selectAll();
        paste(QString());
        return u"paste %1 chars"_s.arg(text.size());
    case 1: // paste at the end
        box->end(false);
        paste(box->text());
        return u"append %1 chars"_s.arg(text.size());
    case 2: // key by key, one character (a whole surrogate pair) per key
        if (text.size() <= 64) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, n));
                QApplication::sendEvent(box, &key);
                i += n - 1;
            }
            return u"keys \"%1\""_s.arg(text);
        }
        box->clear();
        return u"clear"_s;
    default:
        box->clear();
        return u"clear"_s;
    }
}

Scene Monkey::scene()
{
    Scene s;
    s.form = windows->shown();
    s.onMain = s.form == windows->form(1);
    for (QPushButton *b : usable<QPushButton>(s.form))
        (b->text() == u"Выход" ? s.exit : s.stay).append(b);
    for (QMenu *menu : s.form->findChildren<QMenu *>()) {
        for (QAction *a : menu->actions()) {
            if (a->isEnabled() && !a->isSeparator() && !a->menu())
                (a->text() == u"Выход" ? s.exitItems : s.items).append(a);
        }
    }
    s.checks = usable<QCheckBox>(s.form);
    s.options = usable<QRadioButton>(s.form);
    s.images = usable<Image>(s.form);
    s.boxes = usable<QLineEdit>(s.form);
    Timer *timer = windows->form(6) ? windows->form(6)->findChild<Timer *>(u"Timer1"_s) : nullptr;
    s.timer = timer && timer->isRunning() ? timer : nullptr;
    return s;
}

// clang-format off
const Monkey::Action Monkey::actions[] = {
    { [](const Scene &s) { return s.stay.isEmpty() ? 0 : 320; },     &Monkey::clickButton },
    { [](const Scene &s) { return s.items.isEmpty() ? 0 : 100; },    &Monkey::triggerItem },
    { [](const Scene &s) { return s.checks.isEmpty() ? 0 : 80; },    &Monkey::tick },
    { [](const Scene &s) { return s.options.isEmpty() ? 0 : 80; },   &Monkey::choose },
    { [](const Scene &s) { return s.images.isEmpty() ? 0 : 40; },    &Monkey::clickPicture },
    { [](const Scene &s) { return s.boxes.isEmpty() ? 0 : 300; },    &Monkey::typeInto },
    { [](const Scene &s) { return s.timer ? 30 : 0; },               &Monkey::fireTimer },
    // Closing the main window ends the program, as "Выход" does: both are kept rare so that a
    // run of the program lasts long enough to build up state.
    { [](const Scene &s) { return s.onMain ? 3 : 30; },              &Monkey::closeWindow },
    { [](const Scene &s) { return s.exit.isEmpty() ? 0 : 3; },       &Monkey::clickExit },
    { [](const Scene &s) { return s.exitItems.isEmpty() ? 0 : 2; },  &Monkey::triggerExitItem },
};
// clang-format on

QString Monkey::event()
{
    programWrites.clear();
    // The time of day seeds the game's draws; a new one for every event keeps them varied and
    // the run reproducible.
    clock.set(clock.date, QTime::fromMSecsSinceStartOfDay(below(86400000)));
    const Scene s = scene();
    int total = 0;
    for (const Action &a : actions)
        total += a.weight(s);
    int roll = below(total);
    for (const Action &a : actions) {
        if (roll < a.weight(s))
            return (this->*a.act)(s);
        roll -= a.weight(s);
    }
    Q_UNREACHABLE();
}

QString Monkey::clickButton(const Scene &s)
{
    QPushButton *b = pick(s.stay);
    const QString what = u"click %1 \"%2\""_s.arg(b->objectName(), b->text());
    // The calendar's count buttons write their count into Text2.
    if (s.form == windows->form(5) && b->objectName() != u"Command1")
        programWrites = u"Text2"_s;
    ++counts[u"button"_s];
    b->click();
    return what;
}

QString Monkey::triggerItem(const Scene &s)
{
    QAction *a = pick(s.items);
    ++counts[u"menu item"_s];
    a->trigger();
    return u"menu %1 \"%2\""_s.arg(a->objectName(), a->text());
}

QString Monkey::tick(const Scene &s)
{
    QCheckBox *c = pick(s.checks);
    ++counts[u"check box"_s];
    c->click();
    ticked[c] = c->isChecked();
    return u"tick %1"_s.arg(c->objectName());
}

QString Monkey::choose(const Scene &s)
{
    QRadioButton *o = pick(s.options);
    ++counts[u"option button"_s];
    o->click();
    for (QRadioButton *other : s.form->findChildren<QRadioButton *>())
        ticked[other] = other->isChecked();
    return u"choose %1"_s.arg(o->objectName());
}

QString Monkey::clickPicture(const Scene &s)
{
    Image *i = pick(s.images);
    ++counts[u"picture"_s];
    QTest::mouseClick(i, Qt::LeftButton);
    return u"click picture %1"_s.arg(i->objectName());
}

QString Monkey::typeInto(const Scene &s)
{
    QLineEdit *box = pick(s.boxes);
    ++counts[u"typing"_s];
    const QString what = u"type into %1: "_s.arg(box->objectName()) + type(box);
    typed[box] = box->text();
    return what;
}

QString Monkey::fireTimer(const Scene &s)
{
    ++counts[u"timer"_s];
    s.timer->fire();
    return u"Timer1 fires"_s;
}

QString Monkey::closeWindow(const Scene &s)
{
    ++counts[u"close"_s];
    const QString what = u"close \"%1\" by its title bar"_s.arg(s.form->windowTitle());
    s.form->close();
    return what;
}

QString Monkey::clickExit(const Scene &s)
{
    QPushButton *b = pick(s.exit);
    ++counts[u"Выход"_s];
    b->click();
    return u"click %1 \"Выход\""_s.arg(b->objectName());
}

QString Monkey::triggerExitItem(const Scene &s)
{
    ++counts[u"Выход"_s];
    s.exitItems.first()->trigger();
    return u"menu mnu2 \"Выход\""_s;
}

QString Monkey::check()
{
    if (!broken.isEmpty())
        return broken;
    messages += recorder.count();
    recorder.clear();

    int visible = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        visible += w->isVisible();
    if (windows->hasEnded()) {
        if (visible)
            return u"%1 windows still visible after the end"_s.arg(visible);
        const Timer *timer = created[6] ? created[6]->findChild<Timer *>(u"Timer1"_s) : nullptr;
        if (timer && timer->isRunning())
            return u"the test's timer still runs after the end"_s;
        return {};
    }
    if (visible != 1 || !windows->shown())
        return u"%1 windows visible"_s.arg(visible);

    for (int i = 1; i <= WindowSet::formCount; ++i) {
        if (created[i] && windows->form(i) != created[i])
            return u"Form%1 was created anew"_s.arg(i);
        if (created[i] && !created[i]->isLoaded())
            return u"Form%1 exists but was never loaded"_s.arg(i);
    }
    noteNewWindows();

    for (auto it = typed.begin(); it != typed.end(); ++it) {
        QLineEdit *box = it.key();
        if (box->text().size() > TextBoxMaxLength)
            return u"%1 of \"%2\" holds %3 characters"_s.arg(box->objectName(),
                box->window()->windowTitle(), QString::number(box->text().size()));
        if (box->text() == it.value())
            continue;
        if (box->objectName() == programWrites && box->window() == windows->form(5)) {
            it.value() = box->text();
            continue;
        }
        return u"%1 of \"%2\" lost what was typed: \"%3\" became \"%4\""_s.arg(box->objectName(),
            box->window()->windowTitle(), it.value().left(40), box->text().left(40));
    }
    for (auto it = ticked.begin(); it != ticked.end(); ++it) {
        if (it.key()->isChecked() != it.value())
            return u"%1 of \"%2\" changed by itself"_s.arg(
                it.key()->objectName(), it.key()->window()->windowTitle());
    }
    return {};
}

QString Monkey::run()
{
    startWindows();
    for (int n = 1; n <= events; ++n) {
        recent.append(event());
        // What the event loop would do next, short of real timers: repaints, layouts, deletions.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (recent.size() > 12)
            recent.removeFirst();
        const QString fault = check();
        if (!fault.isEmpty()) {
            return u"seed %1, event %2: %3\nthe last events:\n  %4\nagain: "
                   "VERTILADA_MONKEY_SEED=%1 VERTILADA_MONKEY_EVENTS=%2 tests/tst_monkey monkey "
                   "(in the build folder)"_s.arg(
                       QString::number(seed), QString::number(n), fault, recent.join(u"\n  "_s));
        }
        if (windows->hasEnded()) {
            ++ends;
            startWindows();
        }
    }
    windows.reset();
    return {};
}

} // namespace

// The offscreen platform cannot raise windows or pass size hints, and says so at every step.
QtMessageHandler previousHandler = nullptr;
void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(u"This plugin does not support"))
        previousHandler(type, context, message);
}

class tst_Monkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpTestApplication();
        previousHandler = qInstallMessageHandler(quietRaise);
    }
    void walkThroughEveryWindow();
    void monkey_data();
    void monkey();
};

// A start, every window visited from the main window with each of its controls used once, and
// the end: the short road that scripts/memcheck runs under valgrind.
void tst_Monkey::walkThroughEveryWindow()
{
    MessageRecorder messages;
    ClockOverride clock(QDate(2024, 6, 15), QTime(10, 30));
    WindowSet windows;
    windows.start();
    Form *main = windows.form(1);
    for (int n = 2; n <= WindowSet::formCount; ++n) {
        child<QPushButton>(main, u"Command%1"_s.arg(n))->click();
        Form *form = windows.form(n);
        QCOMPARE(windows.shown(), form);
        for (QLineEdit *box : usable<QLineEdit>(form))
            box->setText(u"15.03.1990"_s);
        for (QCheckBox *c : usable<QCheckBox>(form))
            c->click();
        for (QRadioButton *o : usable<QRadioButton>(form))
            o->click();
        for (Image *i : usable<Image>(form))
            QTest::mouseClick(i, Qt::LeftButton);
        QPushButton *back = nullptr;
        for (QPushButton *b : usable<QPushButton>(form)) {
            if (b->text() == u"Меню")
                back = b;
            else if (b->text() != u"Выход")
                b->click();
            QCOMPARE(windows.shown(), form);
        }
        if (auto *timer = form->findChild<Timer *>(u"Timer1"_s); timer && timer->isRunning())
            timer->fire();
        QVERIFY(back);
        back->click();
        QCOMPARE(windows.shown(), main);
    }
    child<QPushButton>(main, u"Command1")->click();
    QVERIFY(windows.hasEnded());
    QVERIFY(!windows.shown());
}

void tst_Monkey::monkey_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("VERTILADA_MONKEY_EVENTS", &ok);
    const quint64 seed = qEnvironmentVariable("VERTILADA_MONKEY_SEED").toULongLong(&ok);
    if (ok) {
        QTest::addRow("seed %llu", seed) << seed << (events > 0 ? events : 10000);
        return;
    }
    for (quint64 s : { 1, 2 })
        QTest::addRow("seed %llu", s) << s << (events > 0 ? events : 10000);
}

void tst_Monkey::monkey()
{
    QFETCH(quint64, seed);
    QFETCH(int, events);
    Monkey monkey(seed, events);
    const QString broken = monkey.run();
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    QStringList tally;
    for (auto it = monkey.counts.cbegin(); it != monkey.counts.cend(); ++it)
        tally.append(u"%1 %2"_s.arg(it.key()).arg(it.value()));
    tally.sort();
    qInfo("seed %llu: %d events in %d runs of the program (%d ended), %lld messages; %s", seed,
        events, monkey.windowSets, monkey.ends, qlonglong(monkey.messages),
        qPrintable(tally.join(u", "_s)));
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
