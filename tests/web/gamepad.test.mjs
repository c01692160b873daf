// Gamepads on the page, handed to it through a stubbed navigator.getGamepads: each of the desktop
// build's buttons (read from its own table) holds the same key here, and so does the left stick.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { kFloor, kSidePanel, kTitle, openGame, startPlaying, top, waitForLikeness,
         withBrowser } from './page.mjs';

// The browser's standard gamepad layout, by the desktop's names of the buttons.
const kStandardButtons = { A: 0, B: 1, BACK: 8, START: 9, DPAD_UP: 12, DPAD_DOWN: 13,
                           DPAD_LEFT: 14, DPAD_RIGHT: 15 };

// The desktop's pairs of button and key, from platform/sdl/gamepad.cpp, with the keys' scan codes
// from platform/scan_codes.h.
function desktopButtons() {
  const keys = readFileSync(join(top, 'platform', 'scan_codes.h'), 'utf8');
  const codes = {};
  for (const [, name, value] of keys.matchAll(/(DIK_\w+) = (\d+),/g)) {
    codes[name] = Number(value);
  }
  const source = readFileSync(join(top, 'platform', 'sdl', 'gamepad.cpp'), 'utf8');
  const pairs = [...source.matchAll(/\{SDL_CONTROLLER_BUTTON_(\w+), (DIK_\w+)\}/g)]
                    .map(([, button, code]) => ({ button, code: codes[code] }));
  assert.ok(pairs.length > 0 && pairs.every((pair) => pair.code > 0), 'no table in gamepad.cpp');
  return pairs;
}

// A page whose gamepads are what the test sets in window.pooTestPads.
const stubPads = () => {
  window.pooTestPads = [];
  navigator.getGamepads = () => window.pooTestPads;
};

function padState({ buttons = [], axes = [0, 0, 0, 0] }) {
  const state = { connected: true, mapping: 'standard', axes, buttons: [] };
  for (let i = 0; i < 17; ++i) {
    state.buttons.push({ pressed: buttons.includes(i), value: buttons.includes(i) ? 1 : 0 });
  }
  return state;
}

// The scan codes the game reads in the next frame with these pads plugged in.
async function keysSeen(page, pads) {
  return page.evaluate(async (pads) => {
    window.pooTestPads = [null, ...pads];
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const seen = [];
    for (let code = 0; code < 256; ++code) {
      if (pooPage.keyDown(code)) {
        seen.push(code);
      }
    }
    return seen;
  }, pads);
}

const kStickCases = [
  { what: 'the stick at rest', axes: [0.3, -0.3, 0, 0], keys: [] },
  { what: 'the stick left', axes: [-0.4, 0, 0, 0], keys: [203] },
  { what: 'the stick right and down', axes: [0.9, 0.8, 0, 0], keys: [205, 208] },
  { what: 'the stick up', axes: [0, -1, 0, 0], keys: [200] },
  { what: 'the right stick, which moves nothing', axes: [0, 0, 1, 1], keys: [] },
];

test('every button and the left stick of a pad plugged in during play hold the desktop keys',
     async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext(), '', stubPads);
    await startPlaying(page);
    assert.deepEqual(await keysSeen(page, []), [], 'keys held with no pad');
    for (const { button, code } of desktopButtons()) {
      const index = kStandardButtons[button];
      assert.deepEqual(await keysSeen(page, [padState({ buttons: [index] })]), [code],
                       `button ${button}`);
    }
    for (const stick of kStickCases) {
      assert.deepEqual(await keysSeen(page, [padState({ axes: stick.axes })]), stick.keys,
                       stick.what);
    }
    // Two pads at once: each holds its own keys.
    assert.deepEqual(await keysSeen(page, [padState({ buttons: [0] }), padState({ buttons: [15] })]),
                     [29, 205]);
    assert.deepEqual(await keysSeen(page, []), [], 'keys still held once the pads went');
    assert.deepEqual(page.errors, []);
  });
});

test('a pad plugged in before the page opens starts a game with Start', async () => {
  await withBrowser([], async (browser) => {
    const pad = padState({});
    const page = await openGame(await browser.newContext(), '',
                                `window.pooTestPads = [${JSON.stringify(pad)}];
                                 navigator.getGamepads = () => window.pooTestPads;`);
    await startPlaying(page);
    await waitForLikeness(page, kTitle, undefined, 10000);
    await page.evaluate(() => {
      pooTestPads[0].buttons[9] = { pressed: true, value: 1 };
    });
    await waitForLikeness(page, kFloor, kSidePanel, 5000);
    assert.deepEqual(page.errors, []);
  });
});
