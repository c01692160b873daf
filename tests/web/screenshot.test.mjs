// F12 on the page: the browser offers the picture as a download (a PNG at the picture's scale on
// the page), the foot of the picture says so for a couple of seconds, and nothing of it goes into
// the browser's storage.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { noticeBand as band, openGame, startPlaying, withBrowser } from './page.mjs';

test('F12 offers the picture as a download and says so below the floor', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext({ acceptDownloads: true }));
    await startPlaying(page);
    await page.waitForFunction(() => pooPage.steps > 200);
    const before = await band(page);
    assert.ok(before.black < 0.5, 'the bottom of the title is black before F12');
    const scale = await page.evaluate(() => pooPage.scale);

    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.keyboard.press('F12')]);
    const name = download.suggestedFilename();
    const suffix = scale > 1 ? `-${scale}x` : '';
    assert.match(name, new RegExp(`^poo-\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d${suffix}\\.png$`));
    const png = readFileSync(await download.path());
    assert.equal(png.subarray(1, 4).toString(), 'PNG');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [320 * scale, 240 * scale]);

    await page.waitForFunction(() => pooPage.offered.length === 1);
    const told = await band(page);
    assert.ok(told.black > 0.5 && told.white > 300,
              `no line on black below the floor: ${JSON.stringify(told)}`);
    assert.equal(await page.evaluate(() => document.getElementById('notes').textContent), '',
                 'the page\'s notes, which are for what failed, tell of it');
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)
                                                   .filter((key) => key.includes('screenshot'))),
                     [], 'a picture went into the browser\'s storage');
    // Gone after its couple of seconds.
    const start = await page.evaluate(() => pooPage.steps);
    await page.waitForFunction((from) => pooPage.steps > from + 180, start, { timeout: 10000 });
    assert.ok((await band(page)).black < 0.5, 'the line is still there after three seconds');
    assert.deepEqual(page.errors, []);
  });
});
