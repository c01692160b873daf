// What the page does around the game: the table shared by tabs, the sound held in every pause, the
// picture in whole screen pixels at any zoom, the browser's own shortcuts, the title after Quit.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { join } from 'node:path';
import { highScoreScript, kFloor, kSidePanel, kTitle, openGame, picturePixelsShown, playScript,
         startPlaying, top, waitForLikeness, withBrowser } from './page.mjs';
import { serve } from './server.mjs';

function storedTable(page) {
  return page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/data/HIGHSCORE.DAT')));
}

test('scores confirmed in two tabs are both in the table after both close and a reload',
     async () => {
  await withBrowser([], async (browser) => {
    const context = await browser.newContext();
    // All three read the same table first; the third enters nothing and is closed last.
    const tabs = [];
    for (let i = 0; i < 3; ++i) {
      tabs.push(await openGame(context, '?seed=3'));
      await startPlaying(tabs[i]);
    }
    for (const tab of tabs.slice(0, 2)) {
      const saves = await tab.evaluate(() => pooPage.saves);
      await playScript(tab, highScoreScript(), 4650);
      assert.ok(await tab.evaluate((count) => pooPage.saves > count, saves), 'no save');
    }
    for (const tab of tabs) {
      await tab.close();
    }
    const page = await openGame(context);
    await startPlaying(page);
    const table = await storedTable(page);
    assert.equal((table.match(/\[Zorp:/g) || []).length, 2, table);
    assert.deepEqual(page.errors, []);
  });
});

// Pages before this one kept the data folder in the browser's database, one record a file.
async function keepInDatabase(page, path, text) {
  await page.evaluate(({ path, text }) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/data', 21);
    request.onupgradeneeded = () => {
      request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    };
    request.onsuccess = () => {
      const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
      transaction.objectStore('FILE_DATA').put(
          { timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode(text) }, path);
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    };
    request.onerror = () => reject(request.error);
  }), { path, text });
}

test('a table kept by an earlier page is carried over and kept', async () => {
  const server = await serve(process.env.POO_WEB_DIR || join(top, 'dist', 'web'),
                             { prefix: '/games/poo/' });
  try {
    await withBrowser([], async (browser) => {
      const maker = await openGame(await browser.newContext(), '?seed=3', null, server.address);
      await startPlaying(maker);
      await playScript(maker, highScoreScript(), 4650);
      const table = await storedTable(maker);
      assert.match(table, /\[Zorp:/);

      const context = await browser.newContext();
      const outside = await context.newPage();
      await outside.goto(server.origin + '/outside.html');
      await keepInDatabase(outside, '/data/HIGHSCORE.DAT', table);
      for (let visit = 0; visit < 2; ++visit) {
        const page = await openGame(context, '', null, server.address);
        await startPlaying(page);
        assert.equal(await storedTable(page), table, `visit ${visit}`);
        assert.equal(await page.evaluate(() => localStorage.getItem('poo:/data/HIGHSCORE.DAT')),
                     table);
        await page.close();
      }
    });
  } finally {
    await server.stop();
  }
});

// A visit by a link from the same site may start the sound without a key.
const kSoundStartsAtOnce = ['--autoplay-policy=no-user-gesture-required'];

async function soundIs(page, state, when) {
  await page.waitForFunction((state) => pooPage.audio.state === state, state, { timeout: 10000 })
      .catch(async () => assert.fail(`the sound is ${await page.evaluate(() => pooPage.audio.state)}` +
                                     ` ${when}, not ${state}`));
}

// Presses P until the game holds its sound, or lets it go. The game answers a press in the pass
// that reads it, so each press waits for that answer, or for a pass after the one that read it
// (then the press did not count, as before the game is in play, and is made again).
async function pressPUntilHeld(page, held) {
  const end = Date.now() + 15000;
  while (await page.evaluate(() => pooPage.soundHeld) !== held && Date.now() < end) {
    const steps = await page.evaluate(() => pooPage.steps);
    await page.keyboard.press('KeyP');
    await page.waitForFunction(({ steps, held }) => pooPage.soundHeld === held ||
                                   pooPage.steps > steps + 1, { steps, held });
  }
}

const kPauses = [
  {
    what: 'P in a game',
    hold: async (page) => {
      await page.keyboard.press('Enter');
      await waitForLikeness(page, kFloor, kSidePanel, 5000);
      await pressPUntilHeld(page, true);
    },
    free: (page) => pressPUntilHeld(page, false),
  },
  {
    what: 'a hidden tab',
    hold: (page) => page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    }),
    free: (page) => page.evaluate(() => {
      delete document.hidden;
      document.dispatchEvent(new Event('visibilitychange'));
    }),
  },
];

for (const pause of kPauses) {
  test(`the sound stops for ${pause.what} even when it started without a key`, async () => {
    await withBrowser(kSoundStartsAtOnce, async (browser) => {
      const page = await openGame(await browser.newContext());
      await page.waitForFunction(() => window.pooPage && pooPage.state !== 'loading');
      assert.equal(await page.evaluate(() => pooPage.state), 'running', 'the page waited for a key');
      await soundIs(page, 'running', 'at the start');
      await waitForLikeness(page, kTitle, undefined, 10000);
      await pause.hold(page);
      await soundIs(page, 'suspended', 'in the pause');
      await pause.free(page);
      await soundIs(page, 'running', 'after the pause');
    });
  });
}

for (const ratio of [1.25, 1.5, 2.625]) {
  test(`at ${ratio * 100} % every game pixel is the same square of screen pixels`, async () => {
    await withBrowser(['--force-color-profile=srgb'], async (browser) => {
      const context = await browser.newContext({ viewport: { width: 800, height: 600 },
                                                 deviceScaleFactor: ratio });
      const page = await openGame(context);
      await startPlaying(page);
      await waitForLikeness(page, kTitle, undefined, 10000);
      await page.waitForFunction(() => pooPage.bytesToCome === 0, null, { timeout: 20000 });
      const shown = await picturePixelsShown(page);
      const fits = Math.floor(Math.min(800 * ratio / 320, 600 * ratio / 240));
      assert.equal(shown.scale, fits, 'not the largest whole scale in screen pixels');
      assert.equal(shown.width, 320 * shown.scale);
      assert.equal(shown.height, 240 * shown.scale);
      assert.equal(shown.different, 0, `${shown.different} screen pixels off their game pixel`);
    });
  });
}

// Each key pressed with Control or Alt, and whether the game takes it (the browser's default is
// prevented) or leaves it to the browser.
const kShortcuts = [
  { what: 'Ctrl+F (find)', code: 'KeyF', key: 'f', ctrlKey: true, game: false },
  { what: 'Ctrl and plus (zoom in)', code: 'Equal', key: '+', ctrlKey: true, shiftKey: true,
    game: false },
  { what: 'Ctrl and minus (zoom out)', code: 'Minus', key: '-', ctrlKey: true, game: false },
  { what: 'Ctrl+0 (zoom reset)', code: 'Digit0', key: '0', ctrlKey: true, game: false },
  { what: 'Alt+Left (back)', code: 'ArrowLeft', key: 'ArrowLeft', altKey: true, game: false },
  { what: 'Control (belch)', code: 'ControlLeft', key: 'Control', ctrlKey: true, game: true },
  { what: 'Ctrl+Left (belch walking)', code: 'ArrowLeft', key: 'ArrowLeft', ctrlKey: true,
    game: true },
  { what: 'Left', code: 'ArrowLeft', key: 'ArrowLeft', game: true },
  { what: 'minus (the volume)', code: 'Minus', key: '-', game: true },
];

test('the browser keeps its shortcuts; the game keeps its keys', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext());
    await startPlaying(page);
    for (const shortcut of kShortcuts) {
      const seen = await page.evaluate((shortcut) => {
        const event = new KeyboardEvent('keydown', { ...shortcut, bubbles: true, cancelable: true });
        window.dispatchEvent(event);
        const held = pooPage.held.some(Boolean);
        window.dispatchEvent(new KeyboardEvent('keyup', { ...shortcut, bubbles: true }));
        return { game: event.defaultPrevented, held };
      }, shortcut);
      assert.deepEqual(seen, { game: shortcut.game, held: shortcut.game }, shortcut.what);
    }
  });
});

test('after Quit the title starts again with the star on New Game', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext());
    await startPlaying(page);
    await waitForLikeness(page, kTitle, undefined, 10000);
    // Up from "New Game" to "Quit" and Enter: the title comes again, where Enter starts a game.
    const start = await page.evaluate(() => pooPage.steps);
    await playScript(page, { [start + 1]: [200], [start + 5]: [28], [start + 60]: [28] },
                     start + 120);
    await waitForLikeness(page, kFloor, kSidePanel, 1000);
  });
});
