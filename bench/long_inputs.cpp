// Long inputs: texts of 1 KB, 64 KB and 1 MB read by the conversions and held by the text boxes.
// Each benchmark fits its times to a straight line in the length (BigO, with RMS the misfit): a
// small RMS shows linear time.
#include "platform/controls.h"
#include "platform/dates.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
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

// One key typed at the end of a box that holds the length already.
void textBoxTypeIntoLongText(benchmark::State &state)
{
    Box b;
    b.box->setText(repeated(u"1234567890", state.range(0)));
    b.box->end(false);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, u"7"_s);
        QApplication::sendEvent(b.box, &press);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(b.box, &back);
    }
    state.SetComplexityN(state.range(0));
}

void lengths(benchmark::internal::Benchmark *b)
{
    b->Arg(1 << 10)
        ->Arg(1 << 16)
        ->Arg(1 << 20)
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
