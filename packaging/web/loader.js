// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the browser program: checks that the browser can run it (WebAssembly, WebGL), downloads
// and compiles vertilada.wasm while the progress bar shows how far it is, starts the program on
// the page's screen, and shows the end when the program ends on «Выход».
'use strict';

(function () {
    const byId = (id) => document.getElementById(id);
    const loading = byId('loading');
    const progress = byId('progress');
    // What the browser test and the page's own code read: the window shown, the message boxes
    // open, and when (performance.now(), in ms after the navigation) the program was compiled,
    // had run its main() and painted its first window.
    const state = {
        shown: null, boxes: [], compiled: null, started: null, painted: null, ended: false, problem: null,
    };
    window.vertilada = state;

    function showProblem(text) {
        state.problem = text;
        loading.hidden = true;
        byId('screen').hidden = true;
        byId('problem-text').textContent = text;
        byId('problem').hidden = false;
    }

    // The download is nine tenths of the bar, the start of the program the last tenth.
    function setProgress(fraction) {
        progress.value = Math.round(Math.min(1, Math.max(0, fraction)) * 100);
    }

    // The program draws with WebGL 1 (Qt's OpenGL ES 2).
    function webGLWorks() {
        try {
            return !!document.createElement('canvas').getContext('webgl');
        } catch (e) {
            return false;
        }
    }

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        showProblem('Этот браузер не умеет запускать WebAssembly, без которого «Вертилада» не '
            + 'работает. Откройте страницу в свежей версии Chrome, Firefox, Edge или Safari '
            + 'либо установите программу на компьютер.');
        return;
    }

    const wasmSize = Number(document.documentElement.dataset.wasmSize) || 0;

    // The response of vertilada.wasm, its bytes counted into the progress bar as they arrive.
    async function fetchCounted(url) {
        const response = await fetch(url);
        if (!response.ok)
            throw new Error(url + ': ' + response.status + ' ' + response.statusText);
        const total = wasmSize || Number(response.headers.get('Content-Length')) || 0;
        if (!total || !response.body || typeof TransformStream !== 'function')
            return response;
        let received = 0;
        const counting = new TransformStream({
            transform(chunk, controller) {
                received += chunk.byteLength;
                setProgress(0.9 * received / total);
                controller.enqueue(chunk);
            },
        });
        return new Response(response.body.pipeThrough(counting),
            { headers: { 'Content-Type': 'application/wasm' } });
    }

    // Compiled while it downloads where the browser can, otherwise once it is all there; from
    // the page's start on, while vertilada.js loads beside it.
    async function compile() {
        const response = await fetchCounted('vertilada.wasm');
        if (typeof WebAssembly.compileStreaming === 'function')
            return WebAssembly.compileStreaming(response);
        return WebAssembly.compile(await response.arrayBuffer());
    }
    const compiling = compile();
    // Answered where the program starts, or not at all where the browser lacks WebGL.
    compiling.catch(() => { });

    function failed(what) {
        showProblem('Программа «Вертилада» не запустилась: ' + what + '. Обновите страницу, '
            + 'чтобы попробовать снова.');
    }

    const config = {
        qtContainerElements: [byId('screen')],
        arguments: [],
        locateFile: (file) => file,
        instantiateWasm(imports, done) {
            compiling.then(async (module) => {
                const instance = await WebAssembly.instantiate(module, imports);
                state.compiled = performance.now();
                setProgress(0.95);
                done(instance, module);
            }).catch((error) => failed(String(error)));
            return {};
        },
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        // The program has run its main(): its first window waits for the next frame to be
        // painted, after which the page shows it.
        postRun: [() => {
            state.started = performance.now();
            setProgress(1);
            requestAnimationFrame(() => {
                state.painted = performance.now();
                loading.hidden = true;
            });
        }],
        onAbort: (what) => failed(String(what)),
        // «Выход»: the program has ended, and its screen goes.
        onExit() {
            state.ended = true;
            byId('screen').remove();
            loading.hidden = true;
            byId('ended').hidden = false;
            byId('again').focus();
        },
        // Each window shown (platform/workarounds/browser.cpp): its title names the tab.
        vertiladaWindowShown(title, x, y, width, height, clientTop) {
            document.title = title;
            state.shown = { title, x, y, width, height, clientTop };
        },
        // The message boxes open.
        vertiladaBoxShown(title, shown, x, y, width, height) {
            state.boxes = state.boxes.filter((box) => box.title !== title);
            if (shown)
                state.boxes.push({ title, x, y, width, height });
        },
        // The environment of the program, where the page that embeds it names one (the browser
        // test gives the day, as the desktop's tests give it in VERTILADA_TODAY).
        preRun: [(module) => {
            for (const [name, value] of Object.entries(window.vertiladaEnvironment || {}))
                module.ENV[name] = String(value);
        }],
    };
    byId('again').addEventListener('click', () => location.reload());
    // The end throws out of the program's last handler, which the browser would report.
    window.addEventListener('error', (event) => {
        if (state.ended)
            event.preventDefault();
    });

    const script = document.createElement('script');
    script.src = 'vertilada.js';
    script.onload = () => {
        if (!state.problem)
            createQtAppInstance(config).catch((error) => failed(String(error)));
    };
    script.onerror = () => failed('не загрузился файл vertilada.js');
    document.body.appendChild(script);

    // Asked once the program is downloading and compiling: a browser's first WebGL context takes
    // a while to make (a fifth of a second, headless on 2 cores), and the rest goes on meanwhile.
    if (!webGLWorks()) {
        showProblem('В этом браузере недоступен WebGL, которым «Вертилада» рисует свои окна. '
            + 'Включите в настройках браузера аппаратное ускорение или откройте страницу в '
            + 'другом браузере.');
    }
})();
