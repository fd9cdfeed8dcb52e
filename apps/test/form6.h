// Form6: the timed test of six questions.
#pragma once

#include "platform/form.h"

class Form6 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form6(platform::Navigator *navigator);
};
