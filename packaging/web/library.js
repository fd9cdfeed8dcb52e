// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions of the page that the program calls (platform/workarounds/browser.cpp), linked
// into vertilada.js. Each hands what it is told to the page's handler of the same name
// (loader.js), if the page has one. All places are in the page's pixels.
mergeInto(LibraryManager.library, {
    // A window is shown: its title, its area and the top of its client area.
    vertilada_window_shown: function (title, x, y, width, height, clientTop) {
        if (typeof Module.vertiladaWindowShown === 'function')
            Module.vertiladaWindowShown(UTF8ToString(title), x, y, width, height, clientTop);
    },
    // A message box is shown or closed: its title and area.
    vertilada_box_shown: function (title, shown, x, y, width, height) {
        if (typeof Module.vertiladaBoxShown === 'function')
            Module.vertiladaBoxShown(UTF8ToString(title), !!shown, x, y, width, height);
    },
});
