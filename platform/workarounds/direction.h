// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows are Russian: laid out left to right under every locale and with -reverse too.
#pragma once

namespace platform {

// Once for the application: the layout stays left to right whatever the toolkit's translation
// (Hebrew, Arabic, Persian) or its -reverse option asks for. The toolkit's texts keep their
// language; the locale still gives the calendar's names and the decimal separator.
void keepLeftToRight();

} // namespace platform
