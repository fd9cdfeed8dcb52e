// Form4: the order form of the restaurant "Атлантида".
#pragma once

#include "platform/form.h"

class Form4 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form4(platform::Navigator *navigator);
};
