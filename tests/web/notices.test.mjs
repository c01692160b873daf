// The web build carries the notice of what its program holds besides the game's code: emscripten's
// runtime, with the C library, the C++ library and the compiler's runtime built into poo.wasm.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { top } from './page.mjs';

test('the build holds the notice of emscripten and of the libraries it links in', () => {
  const notice = readFileSync(join(top, 'dist', 'web', 'licences', 'emscripten.txt'), 'utf8');
  for (const named of ['Upstream-Name: emscripten', 'The Emscripten Authors',
                       'system/lib/libc/musl/*', 'system/lib/libcxx/*',
                       'system/lib/compiler-rt/*']) {
    assert.ok(notice.includes(named), `the notice does not name ${named}`);
  }
});
