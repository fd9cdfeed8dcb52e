// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's -visual option, checked against the X display before Qt takes it.
// Where: Qt 6.4's X11 platform (xcb).
// Symptom: a -visual that the X display does not have ends the program on a segmentation fault
// while Qt opens its first screen.
// Test: command-line (tests/command-line.sh, on a private Xvfb display): -visual 0x7fffffff ends
// with status 2 and one line, a visual that the display has starts the program.
// Goes when: Qt's X11 platform refuses or passes over a visual that it does not find; that test
// then passes without refuseUnknownVisual() (shell/commandline.cpp).
#include "platform/workarounds/xvisual.h"

#ifdef VERTILADA_XCB
#include <xcb/xcb.h>
#endif

#include <cstring>

namespace platform {

namespace {

// An option as Qt's X11 platform reads it: one dash or two.
bool isOption(const char *arg, const char *name)
{
    if (arg[0] == '-' && arg[1] == '-')
        ++arg;
    return std::strcmp(arg, name) == 0;
}

#ifdef VERTILADA_XCB
bool displayHasVisual(const char *display, xcb_visualid_t id)
{
    int preferred = 0;
    xcb_connection_t *connection = xcb_connect(display, &preferred);
    bool found = true; // no display: nothing to check here
    if (!xcb_connection_has_error(connection)) {
        found = false;
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int n = 0; screen.rem && n < preferred; ++n)
            xcb_screen_next(&screen);
        if (screen.rem) {
            for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
                 xcb_depth_next(&depth)) {
                for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
                     xcb_visualtype_next(&visual))
                    found = found || visual.data->visual_id == id;
            }
        }
    }
    xcb_disconnect(connection);
    return found;
}
#endif

} // namespace

std::optional<QByteArray> unknownXVisual(int argc, char **argv)
{
    const char *display = nullptr;
    const char *visual = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (isOption(argv[i], "-display"))
            display = argv[++i];
        else if (isOption(argv[i], "-visual"))
            visual = argv[++i];
    }
    if (!visual)
        return std::nullopt;
    // Read as Qt reads it; a value that is no number Qt leaves alone.
    bool isNumber = false;
    const uint id = QByteArray(visual).toUInt(&isNumber, 0);
    if (!isNumber)
        return std::nullopt;
#ifdef VERTILADA_XCB
    if (!displayHasVisual(display, id))
        return QByteArray(visual);
#else
    (void)display;
    (void)id;
#endif
    return std::nullopt;
}

} // namespace platform
