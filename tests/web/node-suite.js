// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a Qt Test suite of the browser build under Node, the engine of Chromium: the same
// WebAssembly, C library and Qt as the program in the page. Its output goes to the console, and
// Node ends with the suite's status.
//   node node-suite.js build-web/tests/tst_numbers.js [Qt Test options]
'use strict';

const fs = require('fs');
const path = require('path');

const [suite, ...args] = process.argv.slice(2);
const create = require(path.resolve(suite));
create({
    arguments: args,
    // Read from the file: emscripten's own loader would fetch() the path, which Node takes for
    // a URL.
    instantiateWasm(imports, done) {
        const wasm = fs.readFileSync(path.resolve(suite).replace(/\.js$/, '.wasm'));
        WebAssembly.instantiate(wasm, imports).then((result) => done(result.instance, result.module));
        return {};
    },
    print: (text) => process.stdout.write(text + '\n'),
    printErr: (text) => process.stderr.write(text + '\n'),
    onExit: (status) => { process.exitCode = status; },
}).catch((error) => {
    // The runtime ends main() by throwing its exit status.
    if (error && error.name === 'ExitStatus')
        process.exitCode = error.status;
    else {
        console.error(error);
        process.exitCode = 1;
    }
});
