// The page in Debian's Firefox ESR, driven over WebDriver BiDi: the title, a short game that makes
// a high score, and the table kept in the browser's storage over a reload; F12 offering the
// picture as a download.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { highScoreScript, kTitle, likeness, noticeBand, openGame, playScript, startPlaying,
         withFirefox } from './page.mjs';

// The curtain is up by step 600; the likeness is read once after, for every reading of the
// canvas from the driver holds the page up.
async function waitForTitle(page) {
  const start = await page.evaluate(() => pooPage.steps);
  await page.waitForFunction((start) => pooPage.steps > start + 650, { timeout: 30000 }, start);
  const share = await likeness(page, kTitle);
  assert.ok(share > 0.75, `no title in Firefox (${Math.round(share * 100)}% alike)`);
}

test('in Firefox the title shows, a game makes a high score and the table is kept', async () => {
  await withFirefox(async (browser) => {
    // The page opened as in Chromium: a Firefox browser makes its pages as a context does.
    const page = await openGame(browser, '?seed=3');
    await startPlaying(page);
    await waitForTitle(page);
    await playScript(page, highScoreScript(), 4650);
    await page.reload();
    await startPlaying(page);
    const table = await page.evaluate(
        () => new TextDecoder().decode(Module.FS.readFile('/data/HIGHSCORE.DAT')));
    assert.match(table, /\[Zorp:/);
    await waitForTitle(page);
    assert.equal(await page.evaluate(() => document.getElementById('notes').textContent), '');
    assert.deepEqual(page.errors, []);
  });
});

test('in Firefox F12 offers the picture as a download and says so below the floor', async () => {
  await withFirefox(async (browser) => {
    const page = await openGame(browser);
    await startPlaying(page);
    await page.waitForFunction(() => pooPage.steps > 200, { timeout: 30000 });
    await page.keyboard.press('F12');
    await page.waitForFunction(() => pooPage.offered.length === 1, { timeout: 10000 });
    const name = await page.evaluate(() => pooPage.offered[0]);
    assert.match(name, /^poo-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d(-\dx)?\.png$/);
    const band = await noticeBand(page);
    assert.ok(band.black > 0.5 && band.white > 300, `no line below the floor: ${JSON.stringify(band)}`);
    assert.deepEqual(page.errors, []);
  });
});
