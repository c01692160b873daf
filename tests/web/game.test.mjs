// The web build in Debian's Chromium: served from dist/web on a free local port, played through
// the page as a player would, and watched through the canvas's own pixels.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { highScoreScript, kFloor, kSidePanel, kTitle, likeness, openGame, playScript, startPlaying,
         tableOnScreen, waitForLikeness, withBrowser } from './page.mjs';

test('the title shows, Enter starts a game, Escape goes back to the menu', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext());
    await startPlaying(page);
    // The curtain's rise is the game's own few seconds; a machine busy with other tests may take
    // many more to load the page and draw them.
    await waitForLikeness(page, kTitle, undefined, 30000);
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
      // The game is held first, so that no pass of the page's own comes between the keys.
      const start = await page.evaluate(() => {
        pooPage.state = 'scripted';
        return pooPage.steps;
      });
      await playScript(page, { [start + 1]: [208], [start + 5]: [28] }, start + 5);
      assert.ok(table.includes('#'), 'no table was on the screen after the game');
      let shown = '';
      for (let step = start + 10; step < start + 600 && shown !== table; step += 10) {
        await playScript(page, {}, step);
        shown = await tableOnScreen(page);
      }
      assert.ok(shown === table, 'the table after the reload is another');
      assert.deepEqual(page.errors, []);
    });
  });
}

// A page closed (here reloaded) while the name is being typed keeps the score with the name typed
// so far, as a closed window does.
test('a page closed during the name entry keeps the score with the name typed so far', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext(), '?seed=3');
    await startPlaying(page);
    // "Zorp" is typed by frame 4250; Enter would come at 4600.
    await playScript(page, highScoreScript(), 4400);
    await page.reload();
    await startPlaying(page);
    const stored = await page.evaluate(
        () => new TextDecoder().decode(Module.FS.readFile('/data/HIGHSCORE.DAT')));
    assert.match(stored, /\[Zorp:\d+\]/);
    assert.deepEqual(page.errors, []);
  });
});

// The name typed on the page's keyboard is what the browser says each key types: Shift, signs
// and Backspace as on any keyboard, a letter the font lacks left out; the page wants typed text
// only while the name is asked for.
test('a name typed on the keyboard is the name in the table', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext(), '?seed=3');
    await startPlaying(page);
    const script = highScoreScript();
    for (let frame = 4200; frame <= 4250; ++frame) {
      delete script[frame];
    }
    await playScript(page, script, 4190);
    assert.equal(await page.evaluate(() => pooPage.textWanted), true);
    await page.evaluate(() => {
      pooPage.state = 'running';
    });
    // Keys of this keyboard, and of a German one as its browser reports them: the key that
    // prints o umlaut, Shift with 2, a dead acute accent before e.
    const german = [
      { key: '\u00f6', code: 'Semicolon' },
      { key: '"', code: 'Digit2', shiftKey: true },
      { key: 'Dead', code: 'Equal' },
      { key: '\u00e9', code: 'KeyE' },
    ];
    const keys = ['Shift+KeyZ', 'o', german[0], 'x', 'Backspace', '@', german[1], german[2],
                  german[3], 'p'];
    for (const key of keys) {
      if (typeof key === 'string') {
        await page.keyboard.press(key);
      } else {
        await page.evaluate((init) => {
          window.dispatchEvent(new KeyboardEvent('keydown', init));
          window.dispatchEvent(new KeyboardEvent('keyup', init));
        }, key);
      }
      const steps = await page.evaluate(() => pooPage.steps);
      await page.waitForFunction((count) => pooPage.steps > count + 1, steps);
    }
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !pooPage.textWanted);
    const stored = await page.evaluate(
        () => new TextDecoder().decode(Module.FS.readFile('/data/HIGHSCORE.DAT')));
    assert.match(stored, /\[Zo@"p:/);
    assert.deepEqual(page.errors, []);
  });
});

// The page's own frames, each at a time of the test's choosing on the page's clock: the steps the
// game runs are counted against that clock, whatever the machine's load does to the real one
// (tests/web/step_rate.mjs prints the rate on the real clock).
async function stepsOverFrames(page, frameTimes) {
  await page.evaluate(() => {
    let now = performance.now();
    const waiting = [];
    performance.now = () => now;
    window.requestAnimationFrame = (callback) => waiting.push(callback);
    window.pooFramesReady = () => waiting.length > 0;
    window.pooFrames = (times) => {
      const before = pooPage.steps;
      for (const ms of times) {
        now += ms;
        for (const callback of waiting.splice(0)) {
          callback(now);
        }
      }
      return pooPage.steps - before;
    };
  });
  // The frame the browser had asked for already comes on its own, and hands the page to the test;
  // the wait polls on a timer, the browser's frames being the test's from then on.
  await page.waitForFunction(() => pooFramesReady(), null, { polling: 50, timeout: 10000 });
  await page.evaluate(() => pooFrames([0]));
  return page.evaluate((times) => pooFrames(times), frameTimes);
}

// One game pass per 60 Hz step on displays of any rate, and a frame seconds late (a hidden tab)
// starts the clock afresh instead of racing to catch up.
const kDisplays = [
  { what: 'at 60 Hz', frames: Array(600).fill(1000 / 60), steps: 600 },
  { what: 'at 144 Hz', frames: Array(1440).fill(1000 / 144), steps: 600 },
  { what: 'at 30 Hz', frames: Array(300).fill(1000 / 30), steps: 600 },
  { what: 'at 50 Hz with uneven frames', frames: Array(250).fill([18, 22]).flat(), steps: 600 },
  { what: 'unlimited, a frame every millisecond', frames: Array(10000).fill(1), steps: 600 },
  { what: 'after three seconds hidden',
    frames: [...Array(60).fill(1000 / 60), 3000, ...Array(60).fill(1000 / 60)], steps: 121 },
];

test('the game runs 60 steps a second of the page\'s clock, whatever the display\'s rate', async () => {
  await withBrowser([], async (browser) => {
    for (const display of kDisplays) {
      const context = await browser.newContext();
      const page = await openGame(context);
      await startPlaying(page);
      const steps = await stepsOverFrames(page, display.frames);
      assert.ok(Math.abs(steps - display.steps) <= 1,
                `${display.what}: ${steps} steps, not ${display.steps}`);
      assert.deepEqual(page.errors, [], display.what);
      await context.close();
    }
  });
});

// A browser that blocks a site's data refuses both of its stores.
const kStorageRefused = `delete window.indexedDB;
Object.defineProperty(window, 'localStorage', {
  get() { throw new DOMException('The page may not store data.', 'SecurityError'); },
});`;
const kBadConditions = [
  { name: 'no WebAssembly', script: 'delete window.WebAssembly;', line: /cannot run WebAssembly/,
    plays: false },
  { name: 'no audio', script: 'delete window.AudioContext;', line: /plays silent/, plays: true },
  { name: 'storage refused', script: kStorageRefused, line: /refuses to store data/, plays: true },
];

for (const condition of kBadConditions) {
  test(`${condition.name}: a line on the page says so`, async () => {
    await withBrowser([], async (browser) => {
      const page = await openGame(await browser.newContext(), '', condition.script);
      await page.waitForFunction((line) => new RegExp(line).test(
          document.getElementById('notes').textContent), condition.line.source);
      if (condition.plays) {
        await startPlaying(page);
        await waitForLikeness(page, kTitle, undefined, 10000);
      }
    });
  });
}
