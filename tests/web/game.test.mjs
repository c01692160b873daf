// The web build in Debian's Chromium: served from dist/web on a free local port, played through
// the page as a player would, and watched through the canvas's own pixels.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { highScoreScript, kFloor, kSidePanel, kTitle, likeness, openGame, playScript, startPlaying,
         tableOnScreen, waitForLikeness, withBrowser } from './page.mjs';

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
