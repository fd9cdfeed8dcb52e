// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The latency probe: a user's hand on a private X display, and a stopwatch that looks at the
// screen. It presses keys and buttons through the XTEST extension and watches every change of the
// screen through the DAMAGE extension on the root window, which reports what any window draws.
// It knows nothing of the process it drives; bench/latency.py tells it where to click, one
// command a line on standard input, and reads one answer a line on standard output:
//   window TITLE          waits for a mapped top-level window of that title (UTF-8); answers
//                         "window X Y WIDTH HEIGHT", or "none" after 20 s
//   popup                 the newest mapped override-redirect window (a menu): "popup X Y W H"
//   tap X Y               a click at X, Y on the screen, not timed; then waits for the screen to
//                         be quiet; answers "ok"
//   click X Y             the same, timed: answers "latency NANOSECONDS DAMAGES", the time from
//                         the button's release to the last damage that answered it
//   key KEYSYM            a key pressed and released (a keysym in hex), not timed: "ok"
//   type TEXT             each character of TEXT typed (ASCII digits, '.', letters): "ok"
// The last damage that answered: the screen's damages after the release, from the first on up to
// the first gap of 25 ms between two of them (a caret's blink or a clock's tick comes much later);
// waiting ends after 60 ms of quiet. The pointer goes to its place and the button is pressed first,
// each followed by quiet, so that only the release's answer is timed.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t gapNs = 25'000'000;
constexpr std::int64_t quietNs = 60'000'000;
constexpr std::int64_t longestNs = 3'000'000'000;

xcb_connection_t *connection;
xcb_window_t root;
std::uint8_t damageEvent;

std::int64_t now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The times of the damages that come in until the screen has been quiet for quietNs (or longestNs
// have passed).
std::vector<std::int64_t> damagesUntilQuiet()
{
    std::vector<std::int64_t> times;
    const std::int64_t start = now();
    std::int64_t last = start;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == damageEvent) {
                last = now();
                times.push_back(last);
            }
            std::free(event);
        }
        const std::int64_t t = now();
        if (t - last >= quietNs || t - start >= longestNs)
            return times;
        pollfd fd { xcb_get_file_descriptor(connection), POLLIN, 0 };
        const std::int64_t left = quietNs - (t - last);
        poll(&fd, 1, int(left / 1'000'000) + 1);
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "latency: the display went away\n");
            std::exit(1);
        }
    }
}

void fake(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0)
{
    xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, root, x, y, 0);
    xcb_flush(connection);
}

std::string windowTitle(xcb_window_t window)
{
    static const xcb_atom_t utf8Name = [] {
        auto *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, 12, "_NET_WM_NAME"), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }();
    for (xcb_atom_t property : { utf8Name, xcb_atom_t(XCB_ATOM_WM_NAME) }) {
        auto *reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        if (reply && xcb_get_property_value_length(reply) > 0) {
            std::string title(static_cast<const char *>(xcb_get_property_value(reply)),
                xcb_get_property_value_length(reply));
            std::free(reply);
            return title;
        }
        std::free(reply);
    }
    return {};
}

struct Found
{
    xcb_window_t window = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// The mapped children of the root: with a title, the last of that title; without one, the last
// override-redirect window (the stacking order puts the newest on top).
Found findWindow(const std::string *title)
{
    Found found;
    auto *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return found;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        auto *attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr);
        const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        const bool popup = attributes && attributes->override_redirect;
        std::free(attributes);
        if (!mapped || (title ? windowTitle(children[i]) != *title : !popup))
            continue;
        auto *geometry = xcb_get_geometry_reply(
            connection, xcb_get_geometry(connection, children[i]), nullptr);
        if (geometry) {
            found = { children[i], geometry->x, geometry->y, geometry->width, geometry->height };
            std::free(geometry);
        }
    }
    std::free(tree);
    return found;
}

std::uint8_t keycodeOf(xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto *map = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
    std::uint8_t code = 0;
    if (map) {
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int k = 0; k < count && !code; ++k) {
            if (syms[k * map->keysyms_per_keycode] == keysym)
                code = std::uint8_t(setup->min_keycode + k);
        }
        std::free(map);
    }
    return code;
}

void key(xcb_keysym_t keysym)
{
    const std::uint8_t code = keycodeOf(keysym);
    if (!code)
        return;
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
    damagesUntilQuiet();
}

} // namespace

int main()
{
    int screenNumber = 0;
    connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "latency: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root = screens.data->root;

    auto *test = xcb_get_extension_data(connection, &xcb_test_id);
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!test || !test->present || !damage || !damage->present) {
        std::fprintf(stderr, "latency: the display has no XTEST or DAMAGE\n");
        return 1;
    }
    auto *version = xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr);
    std::free(version);
    damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    const xcb_damage_damage_t watch = xcb_generate_id(connection);
    xcb_damage_create(connection, watch, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(connection);

    for (std::string line; std::getline(std::cin, line);) {
        const std::string command = line.substr(0, line.find(' '));
        const std::string rest
            = line.size() > command.size() ? line.substr(command.size() + 1) : "";
        if (command == "window") {
            Found f;
            for (const std::int64_t end = now() + 20'000'000'000; !f.window && now() < end;) {
                f = findWindow(&rest);
                if (!f.window)
                    damagesUntilQuiet();
            }
            if (f.window) {
                damagesUntilQuiet();
                std::printf("window %d %d %d %d\n", f.x, f.y, f.width, f.height);
            } else {
                std::printf("none\n");
            }
        } else if (command == "popup") {
            const Found f = findWindow(nullptr);
            std::printf("popup %d %d %d %d\n", f.x, f.y, f.width, f.height);
        } else if (command == "tap" || command == "click") {
            int x = 0;
            int y = 0;
            std::sscanf(rest.c_str(), "%d %d", &x, &y);
            fake(XCB_MOTION_NOTIFY, 0, std::int16_t(x), std::int16_t(y));
            damagesUntilQuiet();
            fake(XCB_BUTTON_PRESS, 1);
            damagesUntilQuiet();
            const std::int64_t released = now();
            fake(XCB_BUTTON_RELEASE, 1);
            const std::vector<std::int64_t> times = damagesUntilQuiet();
            std::int64_t last = released;
            int count = 0;
            for (std::int64_t t : times) {
                if (count > 0 && t - last > gapNs)
                    break;
                last = t;
                ++count;
            }
            if (command == "tap")
                std::printf("ok\n");
            else
                std::printf("latency %lld %d\n", static_cast<long long>(last - released), count);
        } else if (command == "key") {
            key(xcb_keysym_t(std::strtoul(rest.c_str(), nullptr, 16)));
            std::printf("ok\n");
        } else if (command == "type") {
            for (char c : rest)
                key(xcb_keysym_t(static_cast<unsigned char>(c)));
            std::printf("ok\n");
        } else {
            std::printf("unknown\n");
        }
        std::fflush(stdout);
    }
    xcb_disconnect(connection);
    return 0;
}
