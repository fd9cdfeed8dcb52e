#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser test: the site folder of the browser build served on 127.0.0.1, the page opened in
// headless Chromium, and the program driven as a user would, with the mouse on the controls
// (found from the windows' layout tables in the sources) and the keyboard: every window opened
// through the main window and through «Меню программ», a game and its lost draw's message box
// closed by Enter, the four rows of the calculator, an order, a count of the calendar, the
// test's answers and its verdict, and «Выход». Each window is photographed and set against the
// Linux screenshot of the same state in docs/screenshots/, the main window at 2x too.
//   node tests/web/drive.mjs SITE-FOLDER [--shots FOLDER]
// --shots keeps the photographs there (scripts/screenshots-web writes docs/screenshots/web/).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, decodePng, differingShare, readLayouts, serve } from './devtools.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const args = process.argv.slice(2);
const site = args[0];
const shotsAt = args.indexOf('--shots');
const shots = shotsAt >= 0 ? args[shotsAt + 1] : null;
if (!site || (shotsAt >= 0 && !shots)) {
    console.error('usage: drive.mjs SITE-FOLDER [--shots FOLDER]');
    process.exit(2);
}
if (shots)
    fs.mkdirSync(shots, { recursive: true });

// The page's size: every window fits, with room around the largest (688 × 569 and its title).
const viewport = { width: 1024, height: 768 };
// The day of the Linux screenshots (tools/screenshots), given to the program as the desktop's
// tests give it (VERTILADA_TODAY, read at start).
const today = '2026-09-27';

const layouts = readLayouts(root);
const failures = [];
let checks = 0;

function check(condition, what) {
    ++checks;
    if (!condition) {
        failures.push(what);
        console.log('FAIL: ' + what);
    }
}

const server = await serve(site);
const browser = await Browser.start(viewport);
let page;
const url = `http://127.0.0.1:${server.address().port}/`;

try {
    page = await browser.page();
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { ...viewport, deviceScaleFactor: 1, mobile: false });
    await page.send('Page.addScriptToEvaluateOnNewDocument', {
        source: `window.vertiladaEnvironment = { VERTILADA_TODAY: '${today}' };`,
    });
    await page.send('Page.navigate', { url });
    await page.waitFor('window.vertilada && window.vertilada.painted !== null', 'the first paint', 60000);

    // The window shown, as the program tells the page (platform/workarounds/browser.cpp).
    const shown = () => page.evaluate('window.vertilada.shown');
    // Two frames: the program paints in the browser's next frame after a change, and a window
    // shown takes the keyboard within it (no user types faster).
    const settle = () => page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
    const waitForWindow = async (title) => {
        await page.waitFor(`window.vertilada.shown && window.vertilada.shown.title === ${JSON.stringify(title)}`
            + ' && !window.vertilada.boxes.length', `the window «${title}»`);
        await settle();
    };
    const waitForBox = (title) => page.waitFor(
        `window.vertilada.boxes.some((b) => b.title === ${JSON.stringify(title)})`,
        `the message box «${title}»`);
    const waitForNoBox = async () => {
        await page.waitFor('window.vertilada.boxes.length === 0', 'the message box to close');
        await settle();
    };

    async function clickControl(form, name) {
        const w = await shown();
        const c = layouts[form].controls[name];
        if (!c)
            throw new Error(`no control ${name} in the layout of window ${form}`);
        await page.click(w.x + c.left + Math.floor(c.width / 2), w.y + w.clientTop + c.top + Math.floor(c.height / 2));
    }

    async function typeInto(form, name, text) {
        await clickControl(form, name);
        await page.type(text);
    }

    // The window against its Linux screenshot: at most `allowed` of its pixels differ.
    async function compare(file, allowed) {
        await settle();
        const w = await shown();
        const png = await page.screenshot({ x: w.x, y: w.y, width: w.width, height: w.height });
        if (shots)
            fs.writeFileSync(path.join(shots, file), png);
        const linux = decodePng(fs.readFileSync(path.join(root, 'docs/screenshots', file)));
        const { share, why } = differingShare(decodePng(png), linux);
        console.log(`${file}: ${(share * 100).toFixed(2)} % of the pixels differ from Linux's${why ? ' (' + why + ')' : ''}`);
        check(share <= allowed, `${file}: ${(share * 100).toFixed(2)} % differ, more than ${allowed * 100} %`);
    }

    // The items of «Меню программ» in a window: the other windows, in the main window's order.
    const otherWindows = (form) => layouts.rows.filter((r) => r.number !== form);
    // F10 opens the first menu, the right arrow the next one, «Меню программ», on its first item.
    async function throughProgramMenu(from, to) {
        await page.press('F10');
        await page.press('ArrowRight');
        const index = otherWindows(from).findIndex((r) => r.number === to);
        for (let i = 0; i < index; ++i)
            await page.press('ArrowDown');
        await page.press('Enter');
        await waitForWindow(layouts.rows.find((r) => r.number === to).caption);
    }

    // The main window, as the program starts: the page's title is the window's. The browser
    // prefers English, and the calendar's names and the separators below are Russian all the same.
    check((await page.evaluate('navigator.language')).startsWith('en'), 'the browser prefers English');
    await waitForWindow('Вертилада');
    check(await page.evaluate('document.title') === 'Вертилада', 'the page is titled after the main window');
    const main = await shown();
    check(main.width === 533 && main.height === 299, `the main window is 533 × 299 px, not ${main.width} × ${main.height}`);
    check(main.x > 0 && main.y > 0, 'the main window stands on the page, not full-screen in its corner');
    await compare('form1-main.png', 0.005);

    // The keyboard alone, from the page's start: Tab from the first button to the second, Space
    // opens «Калькулятор», and F10 and Enter choose «Вернуться в "Вертилада"».
    await page.press('Tab');
    await page.press('Space');
    await waitForWindow('Калькулятор');
    await page.press('F10');
    await page.press('Enter');
    await waitForWindow('Вертилада');

    // Every window through its button on the main window, and back by «Меню».
    for (const row of layouts.rows) {
        await clickControl(1, row.button);
        await waitForWindow(row.caption);
        const w = await shown();
        check(w.x > 0 && w.y > 0, `«${row.caption}» stands on the page at its own size`);
        check(await page.evaluate('document.title') === row.caption, `the page is titled «${row.caption}»`);
        await clickControl(row.number, layouts[row.number].menu);
        await waitForWindow('Вертилада');
    }

    // «Счастливая 7»: fresh, then draws until one is lost; its box takes Enter.
    await clickControl(1, 'Command2');
    await waitForWindow('Счастливая 7');
    await compare('form2-lucky7.png', 0.01);
    let lost = false;
    for (let draw = 0; draw < 40 && !lost; ++draw) {
        await clickControl(2, 'Command3');
        await settle();
        lost = await page.evaluate('window.vertilada.boxes.some((b) => b.title === "Результат игры")');
    }
    check(lost, 'a draw was lost in 40');
    if (lost) {
        const box = (await page.evaluate('window.vertilada.boxes'))[0];
        const game = await shown();
        const centre = (r) => [r.x + r.width / 2, r.y + r.height / 2];
        const [bx, by] = centre(box);
        const [gx, gy] = centre(game);
        console.log(`the lost draw's box stands ${bx - gx}, ${by - gy} px from its window's centre`);
        check(Math.abs(bx - gx) <= 3 && Math.abs(by - gy) <= 3, `the box is centred on its window (${bx - gx}, ${by - gy})`);
        await page.press('Enter');
        await waitForNoBox();
    }

    // On through «Меню программ» to every other window and back to the game.
    for (const row of otherWindows(2)) {
        await throughProgramMenu(2, row.number);
        await throughProgramMenu(row.number, 2);
    }

    // «Калькулятор»: the four rows, as on the Linux screenshot.
    await throughProgramMenu(2, 3);
    await compare('form3-calculator.png', 0.01);
    const rows = [['Text1', '7', 'Text2', '2', 'Command3'], ['Text4', '1e3', 'Text5', '1', 'Command4'],
        ['Text7', '123456', 'Text8', '654321', 'Command5'], ['Text10', '1', 'Text11', '3', 'Command6']];
    for (const [first, a, second, b, button] of rows) {
        await typeInto(3, first, a);
        await typeInto(3, second, b);
        await clickControl(3, button);
    }
    await compare('form3-calculator-computed.png', 0.01);
    // Division by zero: its box, closed by Enter.
    await clickControl(3, 'Text11');
    await page.press('SelectAll');
    await page.type('0');
    await clickControl(3, 'Command6');
    await waitForBox('Калькулятор');
    if (shots) {
        // The window with its box, and the title bar that the page draws above it.
        await settle();
        const w = await shown();
        fs.writeFileSync(path.join(shots, 'form3-calculator-division-box.png'),
            await page.screenshot({ x: w.x - 16, y: w.y - 40, width: w.width + 32, height: w.height + 56 }));
    }
    await page.press('Enter');
    await waitForNoBox();

    // «Ресторан "Атлантида"»: an order of five dishes.
    await throughProgramMenu(3, 4);
    await compare('form4-restaurant.png', 0.01);
    for (const [item, quantity] of [[1, '2'], [2, '1'], [6, '1'], [8, '3'], [10, '1']]) {
        await clickControl(4, 'Check' + item);
        await typeInto(4, 'Text' + item, quantity);
    }
    await typeInto(4, 'Text12', '4');
    await clickControl(4, 'Command1');
    await compare('form4-restaurant-order.png', 0.01);

    // «Ваш календарь»: today's date and the seconds lived since a birth date.
    await throughProgramMenu(4, 5);
    await compare('form5-calendar.png', 0.01);
    await typeInto(5, 'Text1', '15.03.1990');
    await clickControl(5, 'Command5');
    await compare('form5-calendar-count.png', 0.01);

    // «Тест»: six answers, then the verdict, closed by Enter.
    await throughProgramMenu(5, 6);
    await compare('form6-test.png', 0.01);
    for (const option of ['Option3', 'Option4', 'Option7', 'Option12', 'Option15', 'Option16'])
        await clickControl(6, option);
    await compare('form6-test-answers.png', 0.01);
    await clickControl(6, 'Command1');
    await waitForBox('Тест');
    await page.press('Enter');
    await waitForNoBox();

    // «Выход»: the program ends, and the page says so.
    await clickControl(6, layouts[6].exit);
    await page.waitFor('window.vertilada.ended', 'the end of the program');
    check(await page.evaluate('!document.getElementById("ended").hidden'), 'the page shows that the program has ended');
    if (shots)
        fs.writeFileSync(path.join(shots, 'ended.png'), await page.screenshot());
    const errors = page.console.filter((line) => /exception|error|abort/i.test(line));
    check(errors.length === 0, 'nothing went wrong on the page: ' + errors.join('; '));

    // A screen of twice the density (a Chromebook's, a Mac's): the main window against the
    // Linux screenshot at 2x, its photograph decoded for the screen's pixels.
    {
        const dense = await Browser.start(viewport);
        try {
            const other = await dense.page();
            await other.send('Runtime.enable');
            await other.send('Emulation.setDeviceMetricsOverride', { ...viewport, deviceScaleFactor: 2, mobile: false });
            await other.send('Page.navigate', { url });
            await other.waitFor('window.vertilada && window.vertilada.painted !== null && window.vertilada.shown', 'the first paint at 2x', 60000);
            await other.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
            const w = await other.evaluate('window.vertilada.shown');
            const png = await other.screenshot({ x: w.x, y: w.y, width: w.width, height: w.height });
            const { share, why } = differingShare(decodePng(png),
                decodePng(fs.readFileSync(path.join(root, 'docs/screenshots/form1-main@2x.png'))));
            console.log(`form1-main@2x.png: ${(share * 100).toFixed(2)} % of the pixels differ from Linux's${why ? ' (' + why + ')' : ''}`);
            check(share <= 0.005, `form1-main@2x.png: ${(share * 100).toFixed(2)} % differ, more than 0.5 %`);
        } finally {
            await dense.close();
        }
    }

    // A browser without WebGL, and one without WebAssembly (taken away before the page's own
    // scripts run): the page says so, in Russian.
    for (const [flag, script, word] of [['--disable-webgl', '', 'WebGL'], [null, 'delete window.WebAssembly;', 'WebAssembly']]) {
        const lacking = await Browser.start(viewport, flag ? [flag] : []);
        try {
            const other = await lacking.page();
            await other.send('Runtime.enable');
            await other.send('Page.enable');
            if (script)
                await other.send('Page.addScriptToEvaluateOnNewDocument', { source: script });
            await other.send('Page.navigate', { url });
            const text = await other.waitFor('window.vertilada && window.vertilada.problem', `the page's word on ${word}`);
            check(text.includes(word) && /[а-я]/.test(text), `without ${word} the page says so in Russian: ${text}`);
            check(await other.evaluate('document.getElementById("loading").hidden'), `without ${word} the progress bar goes`);
            if (shots)
                fs.writeFileSync(path.join(shots, `no-${word.toLowerCase()}.png`), await other.screenshot());
        } finally {
            await lacking.close();
        }
    }
} catch (error) {
    failures.push(String(error.stack || error));
    console.log('FAIL: ' + (error.stack || error));
    if (page)
        console.log(page.console.slice(-30).join('\n'));
} finally {
    await browser.close();
    server.close();
}

console.log(`${checks - failures.length} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
