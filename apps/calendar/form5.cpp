// Form5: the birthday calendar "Ваш календарь".
#include "apps/calendar/form5.h"

using namespace Qt::StringLiterals;
using namespace platform;

Form5::Form5(Navigator *navigator)
    : Form(navigator, u"Ваш календарь"_s, { 10305, 3960 }, 0x8080FF, true)
{
    // Command1 (Меню), Command2 (Выход), mnu1–mnu6: see shell/navframe.cpp
}
