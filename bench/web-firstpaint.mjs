#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser program's first paint: the time from the navigation to the page until the frame in
// which the main window is first painted (window.vertilada.painted, packaging/web/loader.js), in
// a fresh headless Chromium for every run (nothing cached), the site served from 127.0.0.1. Run
// it under `taskset -c 0,1` for the goal's 2 cores (bench/README.md).
//   node bench/web-firstpaint.mjs SITE-FOLDER [RUNS] [--gzip] [--mbit N] [--profile]
// --gzip sends every file gzipped, as a web server set up for the program does; --mbit N has
// Chromium hold the download to N Mbit/s with 20 ms of latency, as on a school's network;
// --profile samples the page's thread of each run and prints the functions that took the most
// of it, summed over the runs.
import { Browser, serve } from '../tests/web/devtools.mjs';

const args = process.argv.slice(2);
const option = (name) => {
    const at = args.indexOf(name);
    return at < 0 ? undefined : args.splice(at, name === '--gzip' ? 1 : 2).slice(1)[0] ?? true;
};
const gzip = option('--gzip') !== undefined;
const profiling = args.includes('--profile');
if (profiling)
    args.splice(args.indexOf('--profile'), 1);
const selfTimes = new Map();
const mbit = Number(option('--mbit') || 0);
const [site, runsText] = args;
if (!site) {
    console.error('usage: web-firstpaint.mjs SITE-FOLDER [RUNS] [--gzip] [--mbit N]');
    process.exit(2);
}
const runs = Number(runsText || 9);
const viewport = { width: 1024, height: 768 };
const server = await serve(site, { gzip });
const url = `http://127.0.0.1:${server.address().port}/`;
const times = [];
// Where the time goes: until the program is downloaded and compiled, its main() (Qt's start, the
// main window built), and the frame that paints it.
const phases = [];
for (let run = 0; run < runs; ++run) {
    const browser = await Browser.start(viewport);
    try {
        const page = await browser.page();
        await page.send('Runtime.enable');
        if (mbit) {
            await page.send('Network.enable');
            await page.send('Network.emulateNetworkConditions', {
                offline: false, latency: 20, downloadThroughput: mbit * 1e6 / 8, uploadThroughput: mbit * 1e6 / 8,
            });
        }
        await page.send('Emulation.setDeviceMetricsOverride', { ...viewport, deviceScaleFactor: 1, mobile: false });
        if (profiling) {
            await page.send('Profiler.enable');
            await page.send('Profiler.setSamplingInterval', { interval: 200 });
            await page.send('Profiler.start');
        }
        await page.send('Page.navigate', { url });
        await page.waitFor('window.vertilada && window.vertilada.painted', 'the first paint', 60000);
        if (profiling) {
            const { profile } = await page.send('Profiler.stop');
            const nodes = new Map(profile.nodes.map((n) => [n.id, n.callFrame]));
            profile.samples.forEach((id, i) => {
                const frame = nodes.get(id);
                const name = `${frame.functionName || '(anonymous)'} ${frame.url.replace(/.*\//, '')}`.trim();
                selfTimes.set(name, (selfTimes.get(name) || 0) + (profile.timeDeltas[i] || 0) / 1000);
            });
        }
        const { compiled, started, painted } = await page.evaluate('window.vertilada');
        times.push(painted);
        phases.push({ compiled, main: started - compiled, frame: painted - started });
    } finally {
        await browser.close();
    }
}
server.close();
const sorted = [...times].sort((a, b) => a - b);
const median = sorted[Math.floor(sorted.length / 2)];
console.log(`first paint after navigation${gzip ? ', gzipped' : ''}${mbit ? `, ${mbit} Mbit/s` : ''}, ${runs} runs: min ${sorted[0].toFixed(0)} ms, `
    + `median ${median.toFixed(0)} ms, max ${sorted[sorted.length - 1].toFixed(0)} ms`);
console.log('runs: ' + times.map((t) => t.toFixed(0)).join(' '));
const medianOf = (key) => {
    const values = phases.map((p) => p[key]).sort((a, b) => a - b);
    return values[Math.floor(values.length / 2)].toFixed(0);
};
if (profiling) {
    console.log('the page\'s thread, ms summed over the runs:');
    for (const [name, ms] of [...selfTimes].sort((a, b) => b[1] - a[1]).slice(0, 12))
        console.log(`  ${ms.toFixed(0).padStart(6)}  ${name}`);
}
console.log(`medians: compiled at ${medianOf('compiled')} ms, main() ${medianOf('main')} ms, `
    + `then the frame ${medianOf('frame')} ms`);
