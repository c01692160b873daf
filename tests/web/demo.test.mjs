// The title's demo on the page: after 30 s on the title without a key the game's own demo plays
// (no game is kept yet); a tap on the picture ends it and the title is back; the demo kept nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { kTitle, likeness, openGame, playScript, startPlaying, withBrowser } from './page.mjs';

test('a tap ends the title\'s demo and brings the title back, with nothing kept', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext());
    await startPlaying(page);
    await playScript(page, {}, 30 * 60 - 60);
    assert.equal(await page.evaluate(() => Module._PooWebDemoPlaying()), 0, 'a demo before 30 s');
    const title = await likeness(page, kTitle);
    await playScript(page, {}, 30 * 60 + 120);
    assert.equal(await page.evaluate(() => Module._PooWebDemoPlaying()), 1, 'no demo after 30 s');
    await page.evaluate(() => {
      pooPage.state = 'running';
      const box = pooPage.canvas.getBoundingClientRect();
      pooPage.canvas.dispatchEvent(new PointerEvent('pointerdown', {
        pointerType: 'touch', bubbles: true, clientX: box.left + 10, clientY: box.top + 10 }));
    });
    await page.waitForFunction(() => Module._PooWebDemoPlaying() === 0, null, { timeout: 5000 });
    assert.ok(await page.evaluate(() => Module._PooWebMenuItem()) >= 0, 'not back on the title');
    assert.equal(await likeness(page, kTitle), title, 'the title came back otherwise');
    assert.deepEqual(await page.evaluate(
        () => Object.keys(localStorage).filter((key) => key.includes('/replays/'))), []);
    assert.deepEqual(page.errors, []);
  });
});
