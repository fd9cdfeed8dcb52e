// Form3: the calculator of four rows.
#include "apps/calculator/form3.h"

using namespace Qt::StringLiterals;
using namespace platform;

Form3::Form3(Navigator *navigator)
    : Form(navigator, u"Калькулятор"_s, { 7785, 5145 }, 0x80FF80, true)
{
    // Command1 (Меню), Command2 (Выход), mnu1–mnu6: see shell/navframe.cpp
}
