// Form3: the calculator of four rows.
#pragma once

#include "platform/form.h"

class Form3 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form3(platform::Navigator *navigator);
};
