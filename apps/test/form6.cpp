// Form6: the timed test of six questions.
#include "apps/test/form6.h"

using namespace Qt::StringLiterals;
using namespace platform;

Form6::Form6(Navigator *navigator)
    : Form(navigator, u"Тест"_s, { 10320, 8265 }, 0xFFFF00, true)
{
    // Command2 (Меню), Command3 (Выход), mnu1–mnu6: see shell/navframe.cpp
}
