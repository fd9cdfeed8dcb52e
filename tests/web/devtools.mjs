// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser test needs around the program: a loopback web server for the site folder,
// headless Chromium driven through the DevTools protocol (over its pipe, which needs no WebSocket
// of Node's), the program's layout tables read from its sources, and PNG pictures compared.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

// ---- the web server

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.txt': 'text/plain; charset=utf-8',
    '.md': 'text/markdown; charset=utf-8',
};

// Serves the folder on 127.0.0.1, on a port the system picks; resolves to the server. With gzip,
// every file goes gzipped to a browser that takes it, as a web server set up for the program
// sends it (README.md).
export function serve(folder, { gzip = false } = {}) {
    const root = path.resolve(folder);
    const packed = new Map();
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        let file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(root + path.sep) && file !== root) {
            response.writeHead(403).end();
            return;
        }
        if (file.endsWith(path.sep) || file === root)
            file = path.join(file, 'index.html');
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            const headers = {
                'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-store',
            };
            if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
                if (!packed.has(file))
                    packed.set(file, zlib.gzipSync(data, { level: 9 }));
                data = packed.get(file);
                headers['Content-Encoding'] = 'gzip';
            }
            headers['Content-Length'] = data.length;
            response.writeHead(200, headers);
            response.end(data);
        });
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- Chromium

function onPath(names) {
    for (const name of names) {
        for (const dir of (process.env.PATH || '').split(':')) {
            const file = path.join(dir, name);
            try {
                fs.accessSync(file, fs.constants.X_OK);
                return file;
            } catch { }
        }
    }
    return null;
}

// Headless Chromium with a new profile, nothing of its own on the network, WebGL drawn by
// SwiftShader (no GPU here). VERTILADA_CHROMIUM names another browser.
export class Browser {
    static async start({ width, height }, extra = []) {
        const executable = process.env.VERTILADA_CHROMIUM || onPath(['chromium', 'chromium-browser', 'google-chrome']);
        if (!executable)
            throw new Error('no Chromium on PATH (Debian: apt-get install chromium)');
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vertilada-chromium-'));
        const args = [
            '--headless', '--remote-debugging-pipe', '--user-data-dir=' + profile,
            '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--disable-quic',
            '--disable-features=Translate,MediaRouter', '--use-angle=swiftshader',
            '--enable-unsafe-swiftshader', '--force-device-scale-factor=1',
            '--hide-scrollbars',
            // A browser that prefers English: the program is Russian all the same.
            '--lang=en-US', '--accept-lang=en-US', `--window-size=${width},${height}`,
        ];
        // Chromium does not start as root with its sandbox; the users of the program are not root.
        if (process.getuid?.() === 0)
            args.push('--no-sandbox');
        args.push(...extra, 'about:blank');
        const child = spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        const browser = new Browser(child, profile);
        child.stderr.on('data', (chunk) => { browser.log += chunk; });
        return browser;
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.log = '';
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = [];
        let buffer = '';
        child.stdio[4].on('data', (chunk) => {
            buffer += chunk.toString('utf8');
            let end;
            while ((end = buffer.indexOf('\0')) >= 0) {
                const message = JSON.parse(buffer.slice(0, end));
                buffer = buffer.slice(end + 1);
                this.dispatch(message);
            }
        });
        child.on('exit', () => {
            for (const { reject } of this.pending.values())
                reject(new Error('Chromium ended: ' + this.log.slice(-2000)));
            this.pending.clear();
        });
    }

    dispatch(message) {
        if (message.id !== undefined) {
            const waiting = this.pending.get(message.id);
            this.pending.delete(message.id);
            if (!waiting)
                return;
            if (message.error)
                waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
            else
                waiting.resolve(message.result);
            return;
        }
        for (const listener of this.listeners)
            listener(message);
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId)
            message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            this.pending.set(id, { resolve, reject, method });
            this.child.stdio[3].write(JSON.stringify(message) + '\0');
        });
    }

    on(listener) {
        this.listeners.push(listener);
    }

    // The page of the new browser, attached.
    async page() {
        const { targetInfos } = await this.send('Target.getTargets');
        const target = targetInfos.find((t) => t.type === 'page');
        const { sessionId } = await this.send('Target.attachToTarget', { targetId: target.targetId, flatten: true });
        return new Page(this, sessionId);
    }

    async close() {
        const ended = new Promise((resolve) => {
            if (this.child.exitCode !== null || this.child.signalCode !== null)
                resolve();
            else
                this.child.once('exit', resolve);
        });
        this.send('Browser.close').catch(() => { });
        const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
        await ended;
        clearTimeout(timer);
        fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
    }
}

const keys = {
    Enter: { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' },
    Escape: { key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 },
    Space: { key: ' ', code: 'Space', windowsVirtualKeyCode: 32, text: ' ' },
    Tab: { key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9 },
    F10: { key: 'F10', code: 'F10', windowsVirtualKeyCode: 121 },
    ArrowDown: { key: 'ArrowDown', code: 'ArrowDown', windowsVirtualKeyCode: 40 },
    ArrowRight: { key: 'ArrowRight', code: 'ArrowRight', windowsVirtualKeyCode: 39 },
    // Ctrl+A: everything in a text box.
    SelectAll: { key: 'a', code: 'KeyA', windowsVirtualKeyCode: 65, modifiers: 2 },
};

function keyOfCharacter(c) {
    if (c >= '0' && c <= '9')
        return { key: c, code: 'Digit' + c, windowsVirtualKeyCode: c.charCodeAt(0), text: c };
    if (/[a-z]/i.test(c)) {
        const upper = c.toUpperCase();
        return { key: c, code: 'Key' + upper, windowsVirtualKeyCode: upper.charCodeAt(0), text: c };
    }
    if (c === '.')
        return { key: '.', code: 'Period', windowsVirtualKeyCode: 190, text: '.' };
    if (c === '-')
        return { key: '-', code: 'Minus', windowsVirtualKeyCode: 189, text: '-' };
    throw new Error('no key for ' + JSON.stringify(c));
}

export class Page {
    constructor(browser, sessionId) {
        this.browser = browser;
        this.sessionId = sessionId;
        this.console = [];
        browser.on((message) => {
            if (message.sessionId !== sessionId)
                return;
            if (message.method === 'Runtime.consoleAPICalled')
                this.console.push(message.params.args.map((a) => a.value ?? a.description).join(' '));
            else if (message.method === 'Runtime.exceptionThrown')
                this.console.push('exception: ' + message.params.exceptionDetails.text + ' '
                    + (message.params.exceptionDetails.exception?.description || ''));
        });
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.sessionId);
    }

    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
        if (exceptionDetails)
            throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
        return result.value;
    }

    // Polls until the expression is true; the page's program answers asynchronously.
    async waitFor(expression, what, timeout = 20000) {
        const until = Date.now() + timeout;
        for (;;) {
            const value = await this.evaluate(expression);
            if (value)
                return value;
            if (Date.now() > until)
                throw new Error(`timed out waiting for ${what} (${expression})\n` + this.console.slice(-20).join('\n'));
            await new Promise((r) => setTimeout(r, 25));
        }
    }

    async click(x, y) {
        const at = { x, y, button: 'left', clickCount: 1 };
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
        await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
        await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
    }

    async press(name) {
        const key = keys[name];
        await this.send('Input.dispatchKeyEvent', { type: key.text ? 'keyDown' : 'rawKeyDown', ...key });
        await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    }

    async type(text) {
        for (const c of text) {
            const key = keyOfCharacter(c);
            await this.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key, unmodifiedText: key.text });
            await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
        }
    }

    // The PNG of an area of the page, in the page's pixels.
    async screenshot(rect) {
        const params = { format: 'png' };
        if (rect)
            params.clip = { ...rect, scale: 1 };
        const { data } = await this.send('Page.captureScreenshot', params);
        return Buffer.from(data, 'base64');
    }
}

// ---- the layout tables

// The windows' sources, by window number: each declares its controls in one block, a line each
// (docs/architecture.md), and shell/programs.h the main window's program buttons and each
// window's «Меню» and «Выход».
const sources = {
    1: 'shell/form1.cpp',
    2: 'apps/lucky7/form2.cpp',
    3: 'apps/calculator/form3.cpp',
    4: 'apps/restaurant/form4.cpp',
    5: 'apps/calendar/form5.cpp',
    6: 'apps/quiz/form6.cpp',
};

// A twip is 1/1440 inch; the page lays the windows out at 96 pixels to the inch, as
// platform::toPixels does (rounding down).
const px = (twips) => Math.floor(twips * 96 / 1440);

function rectOf(numbers) {
    const [left, top, width, height] = numbers.split(',').map((n) => Number(n.trim()));
    return { left, top, width, height };
}

// Every control of every window: window number -> name -> its rectangle in pixels within the
// client area.
export function readLayouts(root) {
    const layouts = {};
    const line = /(\w+(?:\[\d+\])?)\s*=\s*(button|label|textBox|checkBox|optionButton|frame|image)\s*\(\s*(\w+)\s*,\s*u"([^"]+)"[^{;]*\{([\d,\s]+)\}/g;
    for (const [number, file] of Object.entries(sources)) {
        const text = fs.readFileSync(path.join(root, file), 'utf8');
        const twips = {};
        const parents = {};
        for (const m of text.matchAll(line)) {
            twips[m[4]] = rectOf(m[5]);
            parents[m[4]] = m[3];
        }
        layouts[number] = { twips, parents };
    }
    const programs = fs.readFileSync(path.join(root, 'shell/programs.h'), 'utf8');
    const row = /\{\s*(\d+),\s*\{\s*u"(\w+)",\s*\{([\d,\s]+)\}[^}]*\},\s*u"((?:[^"\\]|\\.)*)",\s*\{\s*u"[^"]*",\s*u"[^"]*",\s*\{\s*u"(\w+)",\s*\{([\d,\s]+)\}[^}]*\},\s*\{\s*u"(\w+)",\s*\{([\d,\s]+)\}/g;
    const rows = [];
    for (const m of programs.matchAll(row)) {
        const number = Number(m[1]);
        rows.push({ number, button: m[2], caption: m[4].replace(/\\"/g, '"') });
        layouts[1].twips[m[2]] = rectOf(m[3]);
        layouts[number].twips[m[5]] = rectOf(m[6]); // «Меню»
        layouts[number].twips[m[7]] = rectOf(m[8]); // «Выход»
        layouts[number].menu = m[5];
        layouts[number].exit = m[7];
    }
    const result = { rows };
    for (const [number, { twips, parents, menu, exit }] of Object.entries(layouts)) {
        const controls = {};
        const place = (name) => {
            if (controls[name])
                return controls[name];
            const t = twips[name];
            let left = px(t.left);
            let top = px(t.top);
            const parent = parents[name];
            if (parent && twips[parent]) {
                const p = place(parent);
                left += p.left;
                top += p.top;
            }
            controls[name] = { left, top, width: px(t.width), height: px(t.height) };
            return controls[name];
        };
        for (const name of Object.keys(twips))
            place(name);
        result[number] = { controls, menu, exit };
    }
    if (rows.length !== 5)
        throw new Error('shell/programs.h: expected 5 rows of windows, read ' + rows.length);
    return result;
}

// ---- PNG pictures

export function decodePng(buffer) {
    if (buffer.readUInt32BE(0) !== 0x89504e47)
        throw new Error('not a PNG');
    let offset = 8;
    let width = 0, height = 0, colourType = 0, depth = 0;
    const data = [];
    while (offset < buffer.length) {
        const length = buffer.readUInt32BE(offset);
        const type = buffer.toString('latin1', offset + 4, offset + 8);
        const body = buffer.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            depth = body[8];
            colourType = body[9];
            if (body[12] !== 0)
                throw new Error('interlaced PNG');
        } else if (type === 'IDAT') {
            data.push(body);
        }
        offset += 12 + length;
    }
    const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[colourType];
    if (depth !== 8 || !channels)
        throw new Error(`PNG of depth ${depth}, colour type ${colourType}`);
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rgb = Buffer.alloc(width * height * 3);
    let previous = Buffer.alloc(stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? line[i - channels] : 0;
            const b = previous[i];
            const c = i >= channels ? previous[i - channels] : 0;
            let add = 0;
            if (filter === 1) add = a;
            else if (filter === 2) add = b;
            else if (filter === 3) add = (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c;
                const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            line[i] = (line[i] + add) & 0xff;
        }
        for (let x = 0; x < width; ++x) {
            const s = x * channels;
            const d = (y * width + x) * 3;
            if (channels >= 3) {
                rgb[d] = line[s]; rgb[d + 1] = line[s + 1]; rgb[d + 2] = line[s + 2];
            } else {
                rgb[d] = rgb[d + 1] = rgb[d + 2] = line[s];
            }
        }
        previous = line;
    }
    return { width, height, rgb };
}

// The share of pixels whose colour differs by more than a quarter of a channel's range in any
// channel, of two pictures of the same size.
export function differingShare(a, b) {
    if (a.width !== b.width || a.height !== b.height)
        return { share: 1, why: `${a.width}×${a.height} against ${b.width}×${b.height}` };
    let differing = 0;
    for (let i = 0; i < a.rgb.length; i += 3) {
        if (Math.abs(a.rgb[i] - b.rgb[i]) > 64 || Math.abs(a.rgb[i + 1] - b.rgb[i + 1]) > 64
            || Math.abs(a.rgb[i + 2] - b.rgb[i + 2]) > 64)
            ++differing;
    }
    return { share: differing / (a.width * a.height) };
}
