// Form4: the order form of the restaurant "Атлантида".
#include "apps/restaurant/form4.h"

using namespace Qt::StringLiterals;
using namespace platform;

Form4::Form4(Navigator *navigator)
    : Form(navigator, u"Ресторан \"Атлантида\""_s, { 9375, 5400 }, 0xFFC0FF, true)
{
    // Command3 (Меню), Command2 (Выход), mnu1–mnu6: see shell/navframe.cpp
}
