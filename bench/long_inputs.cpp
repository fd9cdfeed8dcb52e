// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Long inputs: texts of 1024, 8192 and 32,767 characters (the most a text box holds) read by the
// conversions, held by the text boxes and read by the windows' handlers.
// Each benchmark fits its times to a straight line in the length (BigO, with RMS the misfit): a
// small RMS shows linear time.
#include "platform/conversions/dates.h"
#include "platform/conversions/numbers.h"
#include "platform/seams/clock.h"
#include "platform/window/application.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "platform/window/messages.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QString repeated(QStringView piece, qsizetype length)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

// One conversion of a text made from the length: its time per call, and its growth.
template <typename Make, typename Convert>
void run(benchmark::State &state, Make make, Convert convert)
{
    const QString text = make(qsizetype(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(convert(text));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * qsizetype(sizeof(QChar)));
}

double leading(const QString &text)
{
    return platform::leadingNumber(text);
}

std::optional<QDate> date(const QString &text)
{
    return platform::readDate(text);
}

void leadingNumberDigits(benchmark::State &state)
{
    run(
        state, [](qsizetype n) { return repeated(u"1234567890", n); }, leading);
}

void leadingNumberFraction(benchmark::State &state)
{
    run(
        state, [](qsizetype n) { return u"0."_s + repeated(u"3", n - 2); }, leading);
}

void leadingNumberBlanksInDigits(benchmark::State &state)
{
    run(
        state, [](qsizetype n) { return repeated(u"1 \t2\n", n); }, leading);
}

void leadingNumberBlanksThenNumber(benchmark::State &state)
{
    run(
        state, [](qsizetype n) { return repeated(u" ", n - 2) + u"42"_s; }, leading);
}

// Past the range of a double: read again by the C library.
void leadingNumberTinyFraction(benchmark::State &state)
{
    run(
        state, [](qsizetype n) { return u"0."_s + repeated(u"0", n - 3) + u"1"_s; }, leading);
}

void leadingNumberLongExponent(benchmark::State &state)
{
    run(
        state, [](qsizetype n) { return u"1E"_s + repeated(u"9", n - 2); }, leading);
}

void leadingNumberHexadecimal(benchmark::State &state)
{
    run(
        state, [](qsizetype n) { return u"&H"_s + repeated(u"FEDCBA9876543210", n - 2); }, leading);
}

void leadingNumberOctal(benchmark::State &state)
{
    run(
        state, [](qsizetype n) { return u"&O"_s + repeated(u"76543210", n - 2); }, leading);
}

void readDateInBlanks(benchmark::State &state)
{
    run(
        state,
        [](qsizetype n) {
            const QString blanks = repeated(u" ", (n - 10) / 2);
            return blanks + u"15.03.1990"_s + blanks;
        },
        date);
}

void readDateBlankSeparators(benchmark::State &state)
{
    run(
        state,
        [](qsizetype n) {
            const QString blanks = repeated(u" ", (n - 8) / 2);
            return u"15"_s + blanks + u"03"_s + blanks + u"1990"_s;
        },
        date);
}

// A text box of a window, as textBox() makes it, in a window that is not shown.
struct Box
{
    QWidget window;
    QLineEdit *box = platform::textBox(&window, u"Text1", { 120, 120, 2655, 615 }, 0xC0C0FF);
};

// Two texts in turn, since setting the text a box already holds changes nothing.
void textBoxSetText(benchmark::State &state)
{
    Box b;
    const QString texts[]
        = { repeated(u"1234567890", state.range(0)), repeated(u"0987654321", state.range(0)) };
    int turn = 0;
    for (auto _ : state) {
        b.box->setText(texts[turn ^= 1]);
        benchmark::DoNotOptimize(b.box->text().size());
    }
    state.SetComplexityN(state.range(0));
}

// Pasting: the text goes in at the cursor as one edit, as from the clipboard.
void textBoxPaste(benchmark::State &state)
{
    Box b;
    const QString text = repeated(u"1234567890", state.range(0));
    for (auto _ : state) {
        b.box->clear();
        b.box->insert(text);
        benchmark::DoNotOptimize(b.box->text().size());
    }
    state.SetComplexityN(state.range(0));
}

// One key typed at the end of a box that holds the length with that key.
void textBoxTypeIntoLongText(benchmark::State &state)
{
    Box b;
    b.box->setText(repeated(u"1234567890", state.range(0) - 1));
    b.box->end(false);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, u"7"_s);
        QApplication::sendEvent(b.box, &press);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(b.box, &back);
    }
    state.SetComplexityN(state.range(0));
}

// The windows' handlers over boxes that each hold a text of the length.
struct Windows
{
    platform::MessageRecorder messages;
    platform::ClockOverride clock { QDate(2024, 6, 15) };
    WindowSet set;
    QWidget *form(int n)
    {
        set.goTo(n);
        return set.form(n);
    }
};

template <typename T> T *control(QWidget *form, const QString &name)
{
    return form->findChild<T *>(name);
}

void calculatorAdds(benchmark::State &state)
{
    Windows w;
    QWidget *form = w.form(3);
    const qsizetype n = state.range(0);
    control<QLineEdit>(form, u"Text1"_s)->setText(u"0."_s + repeated(u"1234567890", n - 2));
    control<QLineEdit>(form, u"Text2"_s)->setText(repeated(u" ", n - 1) + u"2"_s);
    QPushButton *add = control<QPushButton>(form, u"Command3"_s);
    for (auto _ : state)
        add->click();
    state.SetComplexityN(n);
}

void restaurantOrders(benchmark::State &state)
{
    Windows w;
    QWidget *form = w.form(4);
    const QString quantity = u"0."_s + repeated(u"1234567890", state.range(0) - 2);
    for (int item = 1; item <= 12; ++item) {
        control<QCheckBox>(form, u"Check%1"_s.arg(item))->setChecked(true);
        control<QLineEdit>(form, u"Text%1"_s.arg(item))->setText(quantity);
    }
    QPushButton *order = control<QPushButton>(form, u"Command1"_s);
    for (auto _ : state)
        order->click();
    state.SetComplexityN(state.range(0));
}

void calendarCountsDays(benchmark::State &state)
{
    Windows w;
    QWidget *form = w.form(5);
    const QString blanks = repeated(u" ", (state.range(0) - 10) / 2);
    control<QLineEdit>(form, u"Text1"_s)->setText(blanks + u"15.03.1990"_s + blanks);
    QPushButton *days = control<QPushButton>(form, u"Command4"_s);
    for (auto _ : state)
        days->click();
    state.SetComplexityN(state.range(0));
}

void lengths(benchmark::internal::Benchmark *b)
{
    b->Arg(1 << 10)
        ->Arg(1 << 13)
        ->Arg(platform::TextBoxMaxLength)
        ->Complexity(benchmark::oN)
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(leadingNumberDigits)->Apply(lengths);
BENCHMARK(leadingNumberFraction)->Apply(lengths);
BENCHMARK(leadingNumberBlanksInDigits)->Apply(lengths);
BENCHMARK(leadingNumberBlanksThenNumber)->Apply(lengths);
BENCHMARK(leadingNumberTinyFraction)->Apply(lengths);
BENCHMARK(leadingNumberLongExponent)->Apply(lengths);
BENCHMARK(leadingNumberHexadecimal)->Apply(lengths);
BENCHMARK(leadingNumberOctal)->Apply(lengths);
BENCHMARK(readDateInBlanks)->Apply(lengths);
BENCHMARK(readDateBlankSeparators)->Apply(lengths);
BENCHMARK(textBoxSetText)->Apply(lengths);
BENCHMARK(textBoxPaste)->Apply(lengths);
BENCHMARK(textBoxTypeIntoLongText)->Apply(lengths);
BENCHMARK(calculatorAdds)->Apply(lengths);
BENCHMARK(restaurantOrders)->Apply(lengths);
BENCHMARK(calendarCountsDays)->Apply(lengths);

// The offscreen platform cannot raise windows or pass size hints, and says so at every step.
QtMessageHandler previousHandler = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(u"This plugin does not support"))
        previousHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    previousHandler = qInstallMessageHandler(quietPlatform);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
