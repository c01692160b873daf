// Gamepads on the page, handed to it through a stubbed navigator.getGamepads: the buttons and the
// left stick hold the keys the desktop's pads hold, as the game reads them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { kFloor, kSidePanel, kTitle, openGame, startPlaying, waitForLikeness,
         withBrowser } from './page.mjs';

// A pad's buttons by their place in the browser's standard layout, and the keys each holds: the
// keyboard's, and the pad's own keys of play (240 up to 244 belch).
const kButtonCases = [
  { what: 'A', buttons: [0], keys: [29, 244] },
  { what: 'B', buttons: [1], keys: [1] },
  { what: 'Back', buttons: [8], keys: [1] },
  { what: 'Start', buttons: [9], keys: [28] },
  { what: 'the d-pad up', buttons: [12], keys: [200, 240] },
  { what: 'the d-pad down', buttons: [13], keys: [208, 241] },
  { what: 'the d-pad left', buttons: [14], keys: [203, 242] },
  { what: 'the d-pad right', buttons: [15], keys: [205, 243] },
  { what: 'the d-pad up and right with A', buttons: [0, 12, 15],
    keys: [29, 200, 205, 240, 243, 244] },
  { what: 'X, Y, the shoulders, the sticks and Home', buttons: [2, 3, 4, 5, 6, 7, 10, 11, 16],
    keys: [] },
];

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

// The scan codes the game reads in its next pass once the page has seen these pads.
async function keysSeen(page, pads) {
  return page.evaluate(async (pads) => {
    window.pooTestPads = [null, ...pads];
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    pooPage.pass();
    const seen = [];
    for (let code = 0; code < 256; ++code) {
      if (Module._PooWebKeyDown(code)) {
        seen.push(code);
      }
    }
    return seen;
  }, pads);
}

const kStickCases = [
  { what: 'the stick at rest', axes: [0.3, -0.3, 0, 0], keys: [] },
  { what: 'the stick left', axes: [-0.4, 0, 0, 0], keys: [203, 242] },
  { what: 'the stick right and down', axes: [0.9, 0.8, 0, 0],
    keys: [205, 208, 241, 243] },
  { what: 'the stick up', axes: [0, -1, 0, 0], keys: [200, 240] },
  { what: 'the right stick, which moves nothing', axes: [0, 0, 1, 1], keys: [] },
];

test('the buttons and the left stick of a pad plugged in during play hold the desktop keys',
     async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext(), '', stubPads);
    await startPlaying(page);
    assert.deepEqual(await keysSeen(page, []), [], 'keys held with no pad');
    for (const pad of kButtonCases) {
      assert.deepEqual(await keysSeen(page, [padState({ buttons: pad.buttons })]), pad.keys,
                       pad.what);
    }
    for (const stick of kStickCases) {
      assert.deepEqual(await keysSeen(page, [padState({ axes: stick.axes })]), stick.keys,
                       stick.what);
    }
    // Two pads at once: each holds its own keys.
    const twoPads = [padState({ buttons: [0] }), padState({ buttons: [15] })];
    assert.deepEqual(await keysSeen(page, twoPads), [29, 205, 243, 244]);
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
