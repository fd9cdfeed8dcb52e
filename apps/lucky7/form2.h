// Form2: the game "Счастливая 7".
#pragma once

#include "platform/form.h"

class Form2 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form2(platform::Navigator *navigator);
};
