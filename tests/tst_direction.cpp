// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Under a right-to-left locale (he_IL, ar_EG, fa_IR) and with -reverse, the program is what it is
// under ru_RU, pixel for pixel: every window, its menus, the message boxes. The locale gives the
// calendar's names, the decimal separator and the toolkit's own texts only. Run by CTest under
// each locale in turn (LANG), the process first takes every picture as under ru_RU, then sets
// itself up as the program does under the user's locale and takes them again.
#include "platform/conversions/dates.h"
#include "platform/seams/clock.h"
#include "shell/startup.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleHints>

#include <memory>

using namespace platform;

namespace {

struct Picture
{
    QString what;
    QImage image;
};

// The month and weekday names of the calendar's panel, which the locale speaks.
constexpr QStringView calendarNames[] = { u"Label3", u"Label5" };

QImage pictureOf(QWidget *w)
{
    return w->grab().toImage();
}

// The message box that a press opens, as it is shown.
QImage messageBoxOf(QObject *context, QPushButton *press, QString *okText)
{
    QImage picture;
    closeNextMessageBox(context, [&](QMessageBox *box) {
        if (!box)
            return;
        picture = pictureOf(box);
        *okText = box->button(QMessageBox::Ok)->text();
    });
    press->click();
    return picture;
}

// Every window in its first state, every menu of the menu bars, the answers of the restaurant
// and the message boxes of the calculator, the calendar and the test. The calendar's names are
// shown as under ru_RU in the pictures; calendarTexts are the names the locale gave.
QList<Picture> takePictures(QObject *context, QStringList *calendarTexts, QStringList *okTexts)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QList<Picture> pictures;
    WindowSet windows;
    for (int n = 1; n <= WindowSet::formCount; ++n) {
        windows.goTo(n);
        Form *f = windows.form(n);
        QApplication::setActiveWindow(f);
        if (!QTest::qWaitForWindowActive(f))
            qWarning("window %d did not become active", n);
        if (n == 5) {
            for (QStringView name : calendarNames) {
                auto *label = child<QLabel>(f, name);
                calendarTexts->append(label->text());
                label->setText(name == u"Label3" ? monthName(today().month(), russian)
                                                 : weekdayName(today().dayOfWeek(), russian));
            }
        }
        pictures.append({ u"Form%1"_s.arg(n), pictureOf(f) });
        auto *bar = f->findChild<QMenuBar *>();
        for (QAction *title : bar ? bar->actions() : QList<QAction *> {}) {
            QMenu *menu = title->menu();
            menu->popup(f->mapToGlobal(QPoint(0, 0)));
            pictures.append(
                { u"Form%1 menu %2"_s.arg(n).arg(menu->objectName()), pictureOf(menu) });
            menu->hide();
        }
    }
    QString ok;
    windows.goTo(3);
    Form *f = windows.form(3);
    child<QLineEdit>(f, u"Text10")->setText(u"1"_s);
    child<QLineEdit>(f, u"Text11")->setText(u"0"_s);
    pictures.append({ u"Form3 division by zero"_s,
        messageBoxOf(context, child<QPushButton>(f, u"Command6"), &ok) });
    okTexts->append(ok);
    windows.goTo(4);
    f = windows.form(4);
    child<QCheckBox>(f, u"Check1")->click();
    child<QLineEdit>(f, u"Text1")->setText(u"2"_s);
    child<QPushButton>(f, u"Command1")->click();
    pictures.append({ u"Form4 ordered"_s, pictureOf(f) });
    windows.goTo(5);
    pictures.append({ u"Form5 no birth date"_s,
        messageBoxOf(context, child<QPushButton>(windows.form(5), u"Command3"), &ok) });
    okTexts->append(ok);
    windows.goTo(6);
    pictures.append({ u"Form6 answered"_s,
        messageBoxOf(context, child<QPushButton>(windows.form(6), u"Command1"), &ok) });
    okTexts->append(ok);
    return pictures;
}

// Any widget of the program's windows laid out right to left.
QString mirroredWidget()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isRightToLeft())
            return top->objectName();
        for (QWidget *w : top->findChildren<QWidget *>()) {
            if (w->isRightToLeft())
                return w->objectName() + u" in "_s + top->objectName();
        }
    }
    return {};
}

} // namespace

class tst_Direction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theLocaleIsTheUsers();
    void layoutStaysLeftToRight();
    void picturesAsUnderRussian_data();
    void picturesAsUnderRussian();
    void messageBoxesSayOk();

private:
    QList<Picture> russian, users;
    QStringList russianCalendar, usersCalendar;
    QStringList russianOk, usersOk;
    QString mirrored;
};

void tst_Direction::initTestCase()
{
    // The caret is drawn in every picture alike.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // As under ru_RU: Russian regional settings, no translation of the toolkit loaded.
    setUpTestApplication();
    russian = takePictures(this, &russianCalendar, &russianOk);
    // As the program sets itself up under the user's locale (LANG).
    QLocale::setDefault(QLocale::system());
    setUpProgram();
    QCoreApplication::processEvents();
    users = takePictures(this, &usersCalendar, &usersOk);
    WindowSet windows;
    for (int n = 1; n <= WindowSet::formCount; ++n)
        windows.goTo(n);
    mirrored = mirroredWidget();
}

void tst_Direction::theLocaleIsTheUsers()
{
    const QString lang = qEnvironmentVariable("LANG").section(u'.', 0, 0);
    QCOMPARE(QLocale::system().name(), lang);
    // The toolkit's own texts follow the user's language: the context menu of a text box is
    // translated (in Hebrew, Arabic, Persian or Russian).
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    QVERIFY2(
        menu->actions().first()->text() != u"&Undo"_s, qPrintable(menu->actions().first()->text()));
    // The calendar speaks the locale.
    const QLocale locale = QLocale::system();
    QCOMPARE(usersCalendar,
        (QStringList {
            monthName(today().month(), locale), weekdayName(today().dayOfWeek(), locale) }));
}

void tst_Direction::layoutStaysLeftToRight()
{
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY2(mirrored.isEmpty(), qPrintable(u"laid out right to left: "_s + mirrored));
}

void tst_Direction::picturesAsUnderRussian_data()
{
    QTest::addColumn<int>("index");
    QCOMPARE(users.size(), russian.size());
    for (qsizetype i = 0; i < russian.size(); ++i)
        QTest::addRow("%s", qPrintable(russian[i].what)) << int(i);
}

void tst_Direction::picturesAsUnderRussian()
{
    QFETCH(int, index);
    const QImage &expected = russian[index].image;
    const QImage &actual = users[index].image;
    QVERIFY(!expected.isNull());
    QCOMPARE(actual.size(), expected.size());
    if (actual != expected) {
        const QString stem
            = u"%1/direction-%2"_s.arg(QDir::tempPath(), russian[index].what).replace(u' ', u'-');
        expected.save(stem + u"-ru_RU.png"_s);
        actual.save(stem + u"-"_s + QLocale::system().name() + u".png"_s);
        QFAIL(qPrintable(u"the pictures differ; see %1-*.png"_s.arg(stem)));
    }
}

void tst_Direction::messageBoxesSayOk()
{
    QCOMPARE(usersOk, (QStringList { u"OK"_s, u"OK"_s, u"OK"_s }));
    QCOMPARE(russianOk, usersOk);
}

QTEST_MAIN(tst_Direction)
#include "tst_direction.moc"
