// The web build in Debian's Chromium: served from dist/web on a free local port, played through
// the page as a player would, and watched through the canvas's own pixels.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { kFloor, kSidePanel, kTitle, likeness, openGame, startPlaying, top, waitForLikeness,
         withBrowser } from './page.mjs';

test('the title shows, Enter starts a game, Escape goes back to the menu', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext());
    const loaded = Date.now();
    await startPlaying(page);
    await waitForLikeness(page, kTitle, undefined, 10000 - (Date.now() - loaded));
    await page.keyboard.press('Enter');
    await waitForLikeness(page, kFloor, kSidePanel, 5000);
    // Escape counts once "Get ready" is over.
    const end = Date.now() + 15000;
    while (await likeness(page, kTitle) < 0.75 && Date.now() < end) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(250);
    }
    await waitForLikeness(page, kTitle, undefined, 1000);
    assert.deepEqual(page.errors, []);
  });
});

const kLetters = {
  A: 30, B: 48, C: 46, D: 32, E: 18, F: 33, G: 34, H: 35, I: 23, J: 36, K: 37, L: 38, M: 50,
  N: 49, O: 24, P: 25, Q: 16, R: 19, S: 31, T: 20, U: 22, V: 47, W: 17, X: 45, Y: 21, Z: 44,
};

// A short game that makes a high score (the same game as the replay test's, from the same seed),
// played frame by frame through the page's own keys and passes.
function highScoreScript() {
  const names = { RETURN: 28, RIGHT: 205, LEFT: 203, UP: 200, DOWN: 208, LSHIFT: 42,
                  BACK: 14, ESCAPE: 1, SPACE: 57, LCONTROL: 29 };
  const frames = {};
  const text = readFileSync(join(top, 'tests', 'replay', 'high_score.keys'), 'utf8');
  for (const line of text.split('\n')) {
    const fields = line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (fields.length < 2) {
      continue;
    }
    const [from, to = from] = fields[0].split('-').map(Number);
    const codes = fields.slice(1).map((name) => names[name] ?? kLetters[name]);
    assert.ok(codes.every(Boolean), `a key of the script is unknown: ${line}`);
    for (let frame = from; frame <= to; ++frame) {
      frames[frame] = (frames[frame] || []).concat(codes);
    }
  }
  return frames;
}

// Each key held as the script says; a letter or Backspace going down types as a US keyboard's
// would.
async function playScript(page, frames, until) {
  const typed = { 14: '\b' };
  for (const [letter, code] of Object.entries(kLetters)) {
    typed[code] = letter;
  }
  await page.evaluate(({ frames, until, typed }) => {
    pooPage.state = 'scripted';
    let before = [];
    while (pooPage.steps <= until) {
      const now = frames[pooPage.steps] || [];
      pooPage.held.fill(0);
      for (const code of now) {
        pooPage.held[code] = 1;
        if (typed[code] && !before.includes(code)) {
          pooPage.typeText(now.includes(42) ? typed[code] : typed[code].toLowerCase());
        }
      }
      before = now;
      pooPage.pass();
    }
    pooPage.held.fill(0);
  }, { frames, until, typed });
}

// The names and scores of the table on the canvas: where its white letters are (the cast and the
// rows' colours around them move).
async function tableOnScreen(page) {
  return page.evaluate(() => {
    const rgba = document.getElementById('picture').getContext('2d')
                     .getImageData(80, 55, 190, 165).data;
    let letters = '';
    for (let i = 0; i < rgba.length; i += 4) {
      letters += rgba[i] + rgba[i + 1] + rgba[i + 2] > 360 ? '#' : '.';
    }
    return letters;
  });
}

// The table is kept when the player quits from the menu, and when the page is just left.
const kWaysToLeave = [
  { name: 'after Quit', quits: true },
  { name: 'when the page is left without quitting', quits: false },
];

for (const way of kWaysToLeave) {
  test(`a score entered in the table is still there after a reload, ${way.name}`, async () => {
    await withBrowser([], async (browser) => {
      const page = await openGame(await browser.newContext(), '?seed=3');
      await startPlaying(page);
      const savesBefore = await page.evaluate(() => pooPage.saves);
      await playScript(page, highScoreScript(), 4650);
      // Enter leaves the table for the menu; there Down and Enter show the table again.
      await playScript(page, { 4651: [28], 4700: [208], 4705: [28] }, 4760);
      const table = await tableOnScreen(page);
      if (way.quits) {
        // Enter goes back to the menu, and Escape there quits.
        await playScript(page, { 4761: [28], 4800: [1] }, 4860);
        await page.waitForFunction((count) => pooPage.saves > count, savesBefore);
      }

      await page.reload();
      await startPlaying(page);
      const stored = await page.evaluate(
          () => new TextDecoder().decode(Module.FS.readFile('/data/HIGHSCORE.DAT')));
      assert.match(stored, /Zorp/);
      // Down to "High Scores" once the intro is over, then Enter.
      await waitForLikeness(page, kTitle, undefined, 10000);
      const start = await page.evaluate(() => pooPage.steps);
      await playScript(page, { [start + 1]: [208], [start + 5]: [28] }, start + 60);
      assert.ok(table.includes('#'), 'no table was on the screen after the game');
      assert.ok(await tableOnScreen(page) === table, 'the table after the reload is another');
      assert.deepEqual(page.errors, []);
    });
  });
}

// Logic passes a second, read from the page over five seconds of play.
async function stepsPerSecond(flags) {
  return withBrowser(flags, async (browser) => {
    const page = await openGame(await browser.newContext());
    await startPlaying(page);
    const [steps0, time0] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    await page.waitForTimeout(5000);
    const [steps1, time1] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    return (steps1 - steps0) * 1000 / (time1 - time0);
  });
}

for (const [name, flags] of [['at the default frame rate', []],
                             ['with the frame rate unlimited',
                              ['--disable-frame-rate-limit', '--disable-gpu-vsync']]]) {
  test(`the game runs 60 steps a second ${name}`, async () => {
    const rate = await stepsPerSecond(flags);
    console.log(`steps per second ${name}: ${rate.toFixed(2)}`);
    assert.ok(rate > 57 && rate < 61.5, `${rate} steps a second`);
  });
}

// A hidden tab runs no frames: the next one comes seconds later. The page's clock is moved on by
// three seconds at once, as that frame sees it; the game then goes on at its pace.
test('after a hidden spell the game goes on at 60 steps a second, not racing', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext(), '', () => {
      const now = performance.now.bind(performance);
      let away = 0;
      performance.now = () => now() + away;
      window.pooGoAway = (milliseconds) => {
        away += milliseconds;
      };
    });
    await startPlaying(page);
    const [steps0, time0] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    await page.evaluate(() => pooGoAway(3000));
    await page.waitForTimeout(1000);
    const [steps1, time1] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    const rate = (steps1 - steps0) * 1000 / (time1 - time0 - 3000);
    assert.ok(rate > 50 && rate < 70, `${rate} steps a second after coming back`);
  });
});

const kBadConditions = [
  { name: 'no WebAssembly', hide: 'WebAssembly', line: /cannot run WebAssembly/, plays: false },
  { name: 'no audio', hide: 'AudioContext', line: /plays silent/, plays: true },
  { name: 'storage refused', hide: 'indexedDB', line: /refuses to store data/, plays: true },
];

for (const condition of kBadConditions) {
  test(`${condition.name}: a line on the page says so`, async () => {
    await withBrowser([], async (browser) => {
      const page = await openGame(await browser.newContext(), '', `delete window.${condition.hide};`);
      await page.waitForFunction((line) => new RegExp(line).test(
          document.getElementById('notes').textContent), condition.line.source);
      if (condition.plays) {
        await startPlaying(page);
        await waitForLikeness(page, kTitle, undefined, 10000);
      }
    });
  });
}
