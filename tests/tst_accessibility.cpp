// What a screen reader reads through Qt's accessibility interfaces: captions as names, the words of
// text boxes and result labels, message boxes as alerts.
#include "platform/controls.h"
#include "platform/messages.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace platform;

namespace {

QAccessibleInterface *accessibleOf(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

// The caption a sighted user reads on the control, or a null text where it has none.
QString caption(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w); l && !qobject_cast<Image *>(w))
        return l->text();
    return {};
}

QAccessible::Role expectedRole(QWidget *w)
{
    if (qobject_cast<QPushButton *>(w))
        return QAccessible::Button;
    if (qobject_cast<QCheckBox *>(w))
        return QAccessible::CheckBox;
    if (qobject_cast<QRadioButton *>(w))
        return QAccessible::RadioButton;
    if (qobject_cast<QLineEdit *>(w))
        return QAccessible::EditableText;
    if (qobject_cast<Image *>(w))
        return QAccessible::Graphic;
    if (qobject_cast<QLabel *>(w))
        return QAccessible::StaticText;
    if (qobject_cast<QGroupBox *>(w))
        return QAccessible::Grouping;
    return QAccessible::NoRole;
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void controlsAreReadByTheirCaptions_data();
    void controlsAreReadByTheirCaptions();
    void messageBoxIsAnAlertWithTitleAndText_data();
    void messageBoxIsAnAlertWithTitleAndText();
};

void tst_Accessibility::controlsAreReadByTheirCaptions_data()
{
    QTest::addColumn<int>("form");
    for (int n = 1; n <= WindowSet::formCount; ++n)
        QTest::addRow("Form%d", n) << n;
}

void tst_Accessibility::controlsAreReadByTheirCaptions()
{
    QFETCH(int, form);
    MessageRecorder messages;
    WindowSet windows;
    windows.goTo(form);
    Form *f = windows.form(form);
    QCOMPARE(accessibleOf(f)->text(QAccessible::Name), f->windowTitle());
    for (QWidget *w : controlsOf(f->client())) {
        const QString name = w->objectName();
        QAccessibleInterface *iface = accessibleOf(w);
        if (expectedRole(w) != QAccessible::NoRole)
            QVERIFY2(iface->role() == expectedRole(w), qPrintable(name + u": role"_s));
        if (qobject_cast<QLineEdit *>(w)) {
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(),
                qPrintable(name + u": a text box says what it holds"_s));
            continue;
        }
        const QString text = caption(w);
        if (text.isNull())
            continue;
        // An accessible name of its own would hide the caption, or a result, from the reader.
        QVERIFY2(w->accessibleName().isEmpty(), qPrintable(name + u" has a name of its own"_s));
        QCOMPARE(iface->text(QAccessible::Name), text);
    }
}

void tst_Accessibility::messageBoxIsAnAlertWithTitleAndText_data()
{
    QTest::addColumn<int>("icon");
    QTest::addRow("no icon") << int(MsgIcon::None);
    QTest::addRow("error icon") << int(MsgIcon::Error);
}

void tst_Accessibility::messageBoxIsAnAlertWithTitleAndText()
{
    QFETCH(int, icon);
    QWidget window;
    window.show();
    QAccessible::Role role = QAccessible::NoRole;
    QString name, description;
    QTimer::singleShot(0, &window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QAccessibleInterface *iface = accessibleOf(box);
        role = iface->role();
        name = iface->text(QAccessible::Name);
        description = iface->text(QAccessible::Description);
        box->button(QMessageBox::Ok)->click();
    });
    showMessage(&window, u"Вы проиграли"_s, u"Результат игры"_s, MsgIcon(icon));
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, u"Результат игры"_s);
    QCOMPARE(description, u"Вы проиграли"_s);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
