// Form5: the birthday calendar "Ваш календарь".
#pragma once

#include "platform/form.h"

class Form5 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form5(platform::Navigator *navigator);
};
