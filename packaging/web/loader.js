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
    // What the browser test and the page's own code read: the window shown, and when the first
    // window was painted (performance.now(), in ms after navigation).
    const state = { shown: null, boxes: [], painted: null, ended: false, problem: null };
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

    function webGLWorks() {
        try {
            const canvas = document.createElement('canvas');
            return !!(canvas.getContext('webgl2') || canvas.getContext('webgl'));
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
    if (!webGLWorks()) {
        showProblem('В этом браузере недоступен WebGL, которым «Вертилада» рисует свои окна. '
            + 'Включите в настройках браузера аппаратное ускорение или откройте страницу в '
            + 'другом браузере.');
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

    // Compiled while it downloads where the browser can, otherwise once it is all there.
    async function instantiate(imports) {
        const response = await fetchCounted('vertilada.wasm');
        if (typeof WebAssembly.instantiateStreaming === 'function')
            return WebAssembly.instantiateStreaming(response, imports);
        return WebAssembly.instantiate(await response.arrayBuffer(), imports);
    }

    function failed(what) {
        showProblem('Программа «Вертилада» не запустилась: ' + what + '. Обновите страницу, '
            + 'чтобы попробовать снова.');
    }

    const config = {
        qtContainerElements: [byId('screen')],
        arguments: [],
        locateFile: (file) => file,
        instantiateWasm(imports, done) {
            instantiate(imports).then((result) => {
                setProgress(0.95);
                done(result.instance, result.module);
            }, (error) => failed(String(error)));
            return {};
        },
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        // The program has run its main(): its first window waits for the next frame to be
        // painted, after which the page shows it.
        postRun: [() => {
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
    script.onload = () => createQtAppInstance(config).catch((error) => failed(String(error)));
    script.onerror = () => failed('не загрузился файл vertilada.js');
    document.body.appendChild(script);
})();
