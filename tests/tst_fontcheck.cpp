// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where no font covers Cyrillic, start-up says so on standard error in one Russian line, with
// what to install, and the program goes on. CTest runs each case in a process of its own: the
// first with the machine's fonts, the second with a fontconfig set-up that finds none
// (FONTCONFIG_FILE=tests/fonts/none.conf).
#include "platform/workarounds/fontcheck.h"
#include "shell/startup.h"
#include "testutil.h"
#include "testwindows.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryFile>

#include <cstdio>

#include <unistd.h>

using namespace platform;

namespace {

const QString warning = u"Не найден ни один шрифт с кириллицей: вместо надписей будут квадраты; "
                        "установите пакет fonts-liberation2 или fonts-dejavu-core"_s;

// What start-up writes on standard error.
QString startUpErrors()
{
    QTemporaryFile file;
    if (!file.open())
        return u"(no temporary file)"_s;
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    setUpProgram();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    QFile written(file.fileName());
    written.open(QIODevice::ReadOnly);
    return QString::fromUtf8(written.readAll());
}

// The program goes on: the calculator adds.
void calculatorAdds()
{
    OpenWindow calculator(3);
    addSevenAndTwo(calculator.form);
    QCOMPARE(child<QLabel>(calculator.form, u"LbResult")->text(), u"9"_s);
}

} // namespace

class tst_FontCheck : public QObject
{
    Q_OBJECT
private slots:
    void saysNothingWithTheFonts();
    void saysWhatToInstallWithoutFonts();
};

void tst_FontCheck::saysNothingWithTheFonts()
{
    QVERIFY(noCyrillicFontLine().isEmpty());
    QVERIFY(!startUpErrors().contains(warning));
    calculatorAdds();
}

void tst_FontCheck::saysWhatToInstallWithoutFonts()
{
    QCOMPARE(noCyrillicFontLine(), warning);
    const QStringList said = startUpErrors().split(u'\n');
    QCOMPARE(said.count(warning), 1);
    calculatorAdds();
}

QTEST_MAIN(tst_FontCheck)
#include "tst_fontcheck.moc"
