// Form2: the game "Счастливая 7".
#include "apps/lucky7/form2.h"

using namespace Qt::StringLiterals;
using namespace platform;

Form2::Form2(Navigator *navigator)
    : Form(navigator, u"Счастливая 7"_s, { 6045, 4740 }, 0xFF8080, true)
{
    // Command1 (Меню), Command2 (Выход), mnu1–mnu6: see shell/navframe.cpp
}
