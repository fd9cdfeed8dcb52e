// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window of the program, fresh and in use, into PNG files of a folder.
//   screenshots [--scale F] FOLDER [SCENE...]
// At a scale other than 1 the windows are drawn as on a screen of that device pixel ratio, into
// files named SCENE@Fx.png; SCENE names (form1-main) choose some of the scenes.
#include "platform/seams/clock.h"
#include "platform/seams/random.h"
#include "platform/window/application.h"
#include "platform/window/form.h"
#include "platform/window/messages.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

template <typename T> T *child(QWidget *form, const QString &name)
{
    T *c = form->findChild<T *>(name);
    if (!c)
        qFatal("screenshots: no control %s", qPrintable(name));
    return c;
}

struct Scene
{
    QString file;
    int form;
    std::function<void(QWidget *)> use; // what the user has done in the window
};

const QList<Scene> scenes = {
    { u"form1-main.png"_s, 1, {} },
    { u"form2-lucky7.png"_s, 2, {} },
    { u"form2-lucky7-won.png"_s, 2,
        [](QWidget *form) {
            platform::RandomSequence draw({ 0.31f, 0.75f, 0.05f });
            child<QPushButton>(form, u"Command3"_s)->click();
        } },
    { u"form3-calculator.png"_s, 3, {} },
    { u"form3-calculator-computed.png"_s, 3,
        [](QWidget *f) {
            const QStringList texts
                = { u"7"_s, u"2"_s, u"1e3"_s, u"1"_s, u"123456"_s, u"654321"_s, u"1"_s, u"3"_s };
            const QStringList fields = { u"Text1"_s, u"Text2"_s, u"Text4"_s, u"Text5"_s, u"Text7"_s,
                u"Text8"_s, u"Text10"_s, u"Text11"_s };
            for (qsizetype i = 0; i < fields.size(); ++i)
                child<QLineEdit>(f, fields[i])->setText(texts[i]);
            for (const QString &button :
                { u"Command3"_s, u"Command4"_s, u"Command5"_s, u"Command6"_s })
                child<QPushButton>(f, button)->click();
        } },
    { u"form4-restaurant.png"_s, 4, {} },
    { u"form4-restaurant-order.png"_s, 4,
        [](QWidget *f) {
            const QList<std::pair<int, QString>> order
                = { { 1, u"2"_s }, { 2, u"1"_s }, { 6, u"1"_s }, { 8, u"3"_s }, { 10, u"1"_s } };
            for (const auto &[item, quantity] : order) {
                child<QCheckBox>(f, u"Check%1"_s.arg(item))->setChecked(true);
                child<QLineEdit>(f, u"Text%1"_s.arg(item))->setText(quantity);
            }
            child<QLineEdit>(f, u"Text12"_s)->setText(u"4"_s);
            child<QPushButton>(f, u"Command1"_s)->click();
        } },
    { u"form5-calendar.png"_s, 5, {} },
    { u"form5-calendar-count.png"_s, 5,
        [](QWidget *form) {
            child<QLineEdit>(form, u"Text1"_s)->setText(u"15.03.1990"_s);
            child<QPushButton>(form, u"Command5"_s)->click();
        } },
    { u"form6-test.png"_s, 6, {} },
    { u"form6-test-answers.png"_s, 6,
        [](QWidget *f) {
            for (const QString &answer : { u"Option3"_s, u"Option4"_s, u"Option7"_s, u"Option12"_s,
                     u"Option15"_s, u"Option16"_s })
                child<QRadioButton>(f, answer)->click();
        } },
};

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    QString scale = u"1"_s;
    if (!args.isEmpty() && args.first() == u"--scale") {
        scale = args.value(1);
        args.remove(0, qMin(2, args.size()));
    }
    bool scaleIsNumber = false;
    if (scale.toDouble(&scaleIsNumber) <= 0 || !scaleIsNumber)
        qFatal("screenshots: --scale wants a positive number, not %s", qPrintable(scale));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen at that device pixel ratio; unset, a ratio the caller's shell gave.
    qputenv("QT_SCALE_FACTOR", scale.toLatin1());
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    platform::setUpApplication();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString folder = args.isEmpty() ? u"docs/screenshots"_s : args.takeFirst();
    // Any other option (--help) is a mistake, not a folder to write into.
    if (folder.startsWith(u'-'))
        qFatal("usage: screenshots [--scale F] FOLDER [SCENE...]");
    const QStringList chosen = args;
    for (const QString &name : chosen) {
        if (std::none_of(scenes.cbegin(), scenes.cend(),
                [&](const Scene &scene) { return scene.file == name + u".png"_s; }))
            qFatal("screenshots: no scene %s", qPrintable(name));
    }
    const QString suffix = scale == u"1" ? u".png"_s : u"@%1x.png"_s.arg(scale);
    QDir().mkpath(folder);

    platform::MessageRecorder messages;
    // One fixed day, a Sunday in September (the longest month and weekday names), keeps the
    // pictures the same from run to run.
    platform::ClockOverride clock(QDate(2026, 9, 27));
    QTextStream out(stdout);
    for (const Scene &scene : scenes) {
        const QString name = scene.file.chopped(4); // without ".png"
        if (!chosen.isEmpty() && !chosen.contains(name))
            continue;
        WindowSet windows;
        windows.goTo(scene.form);
        QWidget *form = windows.form(scene.form);
        if (scene.use)
            scene.use(form);
        QApplication::processEvents();
        const QString path = folder + u'/' + name + suffix;
        if (!form->grab().save(path))
            qFatal("screenshots: cannot write %s", qPrintable(path));
        out << path << Qt::endl;
    }
    return 0;
}
