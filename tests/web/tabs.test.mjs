// Two tabs of the page in one browser share its stored files: both enter a high score and save
// in the same moment, and the table keeps both entries, once each. Only the tab that holds the
// table's lock writes the table; the other's entry waits beside it until that tab puts it in.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { highScoreScript, openGame, playScript, startPlaying, withBrowser } from './page.mjs';

// The high-score game of the replays, the name "Zorp" and one more letter.
function gameNamed(letter) {
  const frames = highScoreScript();
  frames[4260] = [42, letter];  // LSHIFT and the letter's scan code
  return frames;
}

test('two tabs saving a high score at the same moment keep both entries', async () => {
  await withBrowser([], async (browser) => {
    const context = await browser.newContext();
    const first = await openGame(context, '?seed=3');
    await startPlaying(first);
    const second = await openGame(context, '?seed=3', () => {
      window.tableWrites = 0;
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function(key, value) {
        window.tableWrites += key === 'poo:/data/HIGHSCORE.DAT' ? 1 : 0;
        return setItem.call(this, key, value);
      };
    });
    await startPlaying(second);
    // Both to just before Enter ends the name entry (frame 4600), then both on past it.
    await Promise.all([playScript(first, gameNamed(30), 4590),
                       playScript(second, gameNamed(48), 4590)]);
    await Promise.all([playScript(first, gameNamed(30), 4650),
                       playScript(second, gameNamed(48), 4650)]);
    // The tab that holds the lock puts in the other's entry as soon as storage tells of it.
    await first.waitForFunction(() => {
      const table = window.localStorage.getItem('poo:/data/HIGHSCORE.DAT') || '';
      return /ZorpA:/.test(table) && /ZorpB:/.test(table);
    }, null, { timeout: 10000 });
    const table = await first.evaluate(() => window.localStorage.getItem('poo:/data/HIGHSCORE.DAT'));
    assert.equal(table.match(/\[ZorpA:\d+\]/g).length, 1, table);
    assert.equal(table.match(/\[ZorpB:\d+\]/g).length, 1, table);
    const besides = await first.evaluate(() => Object.keys(window.localStorage)
        .filter((key) => key.startsWith('poo:/data/HIGHSCORE.DAT.')));
    assert.deepEqual(besides, [], 'nothing left beside the table');
    assert.equal(await first.evaluate(() => pooPage.tableLock()), 1);
    assert.equal(await second.evaluate(() => pooPage.tableLock()), 0);
    assert.equal(await second.evaluate(() => window.tableWrites), 0,
                 'the tab without the lock wrote the table');
    assert.deepEqual(first.errors, []);
    assert.deepEqual(second.errors, []);
  });
});
