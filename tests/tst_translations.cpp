// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own texts in the user's language: a text box's context menu as the program shows
// it, in a process started under each locale, since the locale is read once, at start-up.
#include "shell/startup.h"
#include "testutil.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstring>

class tst_Translations : public QObject
{
    Q_OBJECT
private slots:
    void contextMenuFollowsTheUserLocale_data();
    void contextMenuFollowsTheUserLocale();
};

namespace {

// The items of a text box's context menu, without their accelerator marks and shortcuts, one a
// line: what a process started with --context-menu prints.
int printContextMenu(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpProgram();
    QLineEdit box;
    QMenu *menu = box.createStandardContextMenu();
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items.append(action->text().section(u'\t', 0, 0).remove(u'&'));
    }
    delete menu;
    std::fputs(items.join(u'\n').toUtf8().constData(), stdout);
    return 0;
}

} // namespace

void tst_Translations::contextMenuFollowsTheUserLocale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("items");
    const QStringList russian = { u"Отменить действие"_s, u"Повторить действие"_s, u"Вырезать"_s,
        u"Копировать"_s, u"Вставить"_s, u"Удалить"_s, u"Выделить всё"_s };
    const QStringList english
        = { u"Undo"_s, u"Redo"_s, u"Cut"_s, u"Copy"_s, u"Paste"_s, u"Delete"_s, u"Select All"_s };
    QTest::addRow("LANG=ru_RU.UTF-8") << QStringList { u"LANG=ru_RU.UTF-8"_s } << russian;
    QTest::addRow("LC_MESSAGES=ru_RU.UTF-8 under LANG=en_US.UTF-8")
        << QStringList { u"LANG=en_US.UTF-8"_s, u"LC_MESSAGES=ru_RU.UTF-8"_s } << russian;
    QTest::addRow("LC_ALL=ru_RU.UTF-8 over LANG=en_US.UTF-8")
        << QStringList { u"LANG=en_US.UTF-8"_s, u"LC_ALL=ru_RU.UTF-8"_s } << russian;
    QTest::addRow("LANG=en_US.UTF-8: not forced to Russian")
        << QStringList { u"LANG=en_US.UTF-8"_s } << english;
    QTest::addRow("LC_ALL=C") << QStringList { u"LC_ALL=C"_s } << english;
    QTest::addRow("no locale at all") << QStringList {} << english;
}

void tst_Translations::contextMenuFollowsTheUserLocale()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, items);
#ifdef Q_OS_WIN
    QSKIP("Windows takes the language from its own settings, not from the locale variables");
#endif
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess menu;
    menu.setProcessEnvironment(env);
    menu.start(QCoreApplication::applicationFilePath(), { u"--context-menu"_s });
    QVERIFY2(menu.waitForFinished(30000), "the context menu is printed");
    QCOMPARE(menu.exitStatus(), QProcess::NormalExit);
    QCOMPARE(menu.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(menu.readAllStandardOutput()).split(u'\n'), items);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--context-menu") == 0)
        return printContextMenu(argc, argv);
    QApplication app(argc, argv);
    tst_Translations test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
