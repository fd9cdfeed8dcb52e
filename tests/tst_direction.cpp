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
#include "testwindows.h"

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

// The month and weekday names of the calendar's panel, which the locale speaks.
constexpr QStringView calendarNames[] = { u"Label3", u"Label5" };

// The pictures of every window (testwindows.h). The calendar's names are shown as under ru_RU in
// them; calendarTexts are the names the locale gave, okTexts what the boxes' button says.
QList<Picture> takePictures(QObject *context, QStringList *calendarTexts, QStringList *okTexts)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    PictureHooks hooks;
    hooks.beforeWindow = [&](int n, Form *f) {
        if (n != 5)
            return;
        for (QStringView name : calendarNames) {
            auto *label = child<QLabel>(f, name);
            calendarTexts->append(label->text());
            label->setText(name == u"Label3" ? monthName(today().month(), russian)
                                             : weekdayName(today().dayOfWeek(), russian));
        }
    };
    hooks.onBox = [&](QMessageBox *box) { okTexts->append(box->button(QMessageBox::Ok)->text()); };
    return takeWindowPictures(context, hooks);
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
