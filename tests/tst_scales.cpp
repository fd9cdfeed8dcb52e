// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The six windows at the scale factors of desktops, 1 to 3 in steps of 0.05: every line and every
// border drawn, whole, as wide on each side of a control as on the others, and as wide as the
// lines. Qt reads QT_SCALE_FACTOR once, when the application starts, so the test starts itself
// once for each factor, with the one function that looks at the windows.
#include "platform/window/controls.h"
#include "platform/window/style.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QFrame>
#include <QGroupBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Set in the runs that the sweep starts.
constexpr char childVariable[] = "VERTILADA_SCALE_SWEEP";

// One window's picture as the screen shows it, in device pixels, and what is wrong in it.
struct Shot
{
    Shot(Form *form, int formNumber)
        : form(form)
        , image(form->grab().toImage().convertToFormat(QImage::Format_RGB32))
        , ratio(image.devicePixelRatio())
        , formNumber(formNumber)
        , focused(QApplication::focusWidget())
    { }

    // The control's logical rectangle in the window.
    QRect place(const QWidget *w) const { return { w->mapTo(form, QPoint()), w->size() }; }
    int device(qreal logical) const { return int(std::floor(logical * ratio)); }
    bool is(int x, int y, QRgb colour) const
    {
        return image.rect().contains(x, y) && (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    }
    void fail(const QWidget *w, const QString &what)
    {
        problems.append(u"%1 (Form%2): %3"_s.arg(w->objectName()).arg(formNumber).arg(what));
    }

    // The black pixels of each device column (a horizontal line) or row (a vertical or slanting
    // one) along the inside of the line, away from its ends and from the lines that cross it.
    QList<int> crossings(const Line *line, const QList<Line *> &lines) const
    {
        const QRect r = place(line);
        const bool horizontal = line->from().y() == line->to().y();
        const bool straight = horizontal || line->from().x() == line->to().x();
        const auto crossed = [&](int along) {
            return std::any_of(lines.cbegin(), lines.cend(), [&](const Line *other) {
                const QRect o = place(other);
                const bool across = horizontal ? other->from().x() == other->to().x()
                                               : other->from().y() == other->to().y();
                return across && o.intersects(r.adjusted(-1, -1, 1, 1))
                    && along >= device(horizontal ? o.left() : o.top()) - 2
                    && along <= device((horizontal ? o.right() : o.bottom()) + 1) + 2;
            });
        };
        QList<int> counts;
        const int first = device(horizontal ? r.left() : r.top()) + 2;
        const int last = device((horizontal ? r.right() : r.bottom()) + 1) - 3;
        for (int along = first; along <= last; ++along) {
            if (straight && crossed(along))
                continue;
            int black = 0;
            if (horizontal) {
                for (int y = device(r.top()) - 2; y <= device(r.bottom() + 1) + 2; ++y)
                    black += is(along, y, qRgb(0, 0, 0));
            } else {
                for (int x = device(r.left()) - 2; x <= device(r.right() + 1) + 2; ++x)
                    black += is(x, along, qRgb(0, 0, 0));
            }
            counts.append(black);
        }
        return counts;
    }

    // How many device pixels of colour follow one another where a scan from outside the control
    // inwards, across the middle of one side at fraction along of its length, first meets it.
    int borderRun(const QRect &r, Qt::Edge side, qreal along, QRgb colour) const
    {
        const bool across = side == Qt::LeftEdge || side == Qt::RightEdge;
        const int fixed
            = across ? device(r.top() + along * r.height()) : device(r.left() + along * r.width());
        int start = 0, step = 1;
        switch (side) {
        case Qt::LeftEdge:
            start = device(r.left()) - 2;
            break;
        case Qt::TopEdge:
            start = device(r.top()) - 2;
            break;
        case Qt::RightEdge:
            start = device(r.right() + 1) + 2;
            step = -1;
            break;
        case Qt::BottomEdge:
            start = device(r.bottom() + 1) + 2;
            step = -1;
            break;
        }
        const auto at = [&](int i) {
            return across ? is(start + step * i, fixed, colour)
                          : is(fixed, start + step * i, colour);
        };
        const int reach = 6 + 4 * int(std::ceil(ratio));
        int i = 0;
        while (i < reach && !at(i))
            ++i;
        int run = 0;
        while (i < reach && at(i)) {
            ++run;
            ++i;
        }
        return run;
    }

    // Every side of a bordered control as wide as width device pixels, at three places each.
    void checkBorder(const QWidget *w, QRect r, QRgb colour, int width, qreal captionEnd = 0)
    {
        for (Qt::Edge side : { Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge }) {
            for (qreal along : { 0.3, 0.5, 0.7 }) {
                // A caption stands in the top line's left part.
                if (side == Qt::TopEdge && captionEnd > 0)
                    along = captionEnd + (1 - captionEnd) * along;
                const int run = borderRun(r, side, along, colour);
                if (run != width) {
                    fail(w,
                        u"border %1 px wide on side %2 at %3, not %4"_s.arg(run)
                            .arg(int(side))
                            .arg(along)
                            .arg(width));
                    return;
                }
            }
        }
    }

    Form *form;
    QImage image;
    qreal ratio;
    int formNumber;
    QWidget *focused; // when the picture was taken
    QStringList problems;
};

} // namespace

class tst_Scales : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void linesAndBordersAtEveryScale();
    void atThisScale();
};

// Each factor in a run of its own, several at once; every factor that fails is named with what
// its run found.
void tst_Scales::linesAndBordersAtEveryScale()
{
    if (qEnvironmentVariableIsSet(childVariable))
        QSKIP("a run for one factor");
    QStringList factors;
    for (int hundredths = 100; hundredths <= 300; hundredths += 5)
        factors.append(QString::number(hundredths / 100.0, 'f', 2));
    QStringList failures;
    const int atOnce = std::max(2, QThread::idealThreadCount());
    for (qsizetype first = 0; first < factors.size(); first += atOnce) {
        std::vector<std::unique_ptr<QProcess>> runs;
        for (qsizetype i = first; i < std::min(factors.size(), first + atOnce); ++i) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(childVariable), u"1"_s);
            env.insert(u"QT_SCALE_FACTOR"_s, factors[i]);
            env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
            env.remove(u"QT_SCREEN_SCALE_FACTORS"_s);
            env.remove(u"QT_ENABLE_HIGHDPI_SCALING"_s);
            env.remove(u"QT_FONT_DPI"_s);
            auto &run = runs.emplace_back(std::make_unique<QProcess>());
            run->setProcessEnvironment(env);
            run->setProcessChannelMode(QProcess::MergedChannels);
            run->setObjectName(factors[i]);
            run->start(QCoreApplication::applicationFilePath(), { u"-silent"_s, u"atThisScale"_s });
        }
        for (const auto &run : runs) {
            const bool finished = run->waitForFinished(120000);
            if (!finished || run->exitStatus() != QProcess::NormalExit || run->exitCode() != 0) {
                qWarning().noquote() << u"QT_SCALE_FACTOR=%1:\n%2"_s.arg(
                    run->objectName(), QString::fromLocal8Bit(run->readAll()));
                failures.append(run->objectName());
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(u"wrong at "_s + failures.join(u", "_s)));
}

// At the scale factor this run was started with: every window, fresh.
void tst_Scales::atThisScale()
{
    if (!qEnvironmentVariableIsSet(childVariable))
        QSKIP("run by linesAndBordersAtEveryScale, once for each factor");
    MessageRecorder messages;
    WindowSet set;
    std::vector<Shot> shots;
    for (int number = 1; number <= WindowSet::formCount; ++number) {
        set.goTo(number);
        QCoreApplication::processEvents();
        shots.emplace_back(set.form(number), number);
        // The screen's size in whole pixels makes the ratio a little off the factor.
        QVERIFY(
            qAbs(shots.back().ratio - qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()) < 0.01);
    }
    // Every line, in every window, as wide as the others.
    int lineWidth = 0;
    for (Shot &shot : shots) {
        QList<Line *> lines;
        for (QWidget *w : controlsOf(shot.form->client())) {
            if (auto *line = qobject_cast<Line *>(w))
                lines.append(line);
        }
        for (Line *line : lines) {
            const QList<int> counts = shot.crossings(line, lines);
            const bool straight
                = line->from().x() == line->to().x() || line->from().y() == line->to().y();
            const auto [fewest, most] = std::minmax_element(counts.cbegin(), counts.cend());
            if (counts.isEmpty() || *fewest == 0)
                shot.fail(line, u"the line is broken or missing"_s);
            else if (straight && *fewest != *most)
                shot.fail(line, u"the line is %1 to %2 px wide"_s.arg(*fewest).arg(*most));
            else if (straight && lineWidth == 0)
                lineWidth = *fewest;
            else if (straight && *fewest != lineWidth)
                shot.fail(line, u"%1 px wide, other lines %2"_s.arg(*fewest).arg(lineWidth));
        }
    }
    QVERIFY2(lineWidth > 0, "the calculator's lines were measured");
    // Every border as wide on each side as the lines are, for each logical pixel of its width.
    QStringList problems;
    for (Shot &shot : shots) {
        for (QWidget *w : controlsOf(shot.form->client())) {
            if (!w->isVisibleTo(shot.form))
                continue;
            const QRect r = shot.place(w);
            if (auto *f = qobject_cast<QFrame *>(w); f && f->frameShape() == QFrame::Box) {
                shot.checkBorder(w, r, f->palette().color(f->foregroundRole()).rgb(),
                    lineWidth * f->lineWidth());
            } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
                const int caption = g->title().isEmpty() ? 0 : g->fontMetrics().height() / 2;
                // Past the caption and the gap in the line around it.
                const int captionWidth = g->fontMetrics().horizontalAdvance(g->title() + u' ')
                    + frameLook::captionLeft + 2 * frameLook::captionPadding + 4;
                const qreal captionEnd = g->title().isEmpty() ? 0 : qreal(captionWidth) / r.width();
                shot.checkBorder(w, r.adjusted(0, caption, 0, 0), frameLook::line.colour,
                    lineWidth * frameLook::line.width, captionEnd);
            } else if (auto *b = qobject_cast<QPushButton *>(w); b && isSolidButton(b)) {
                const BorderRule rule
                    = b == shot.focused ? solidButton::focused : solidButton::normal;
                shot.checkBorder(w, r, rule.colour, lineWidth * rule.width);
            }
        }
        problems += shot.problems;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(tst_Scales)
#include "tst_scales.moc"
