// The page as axe-core judges it, on a desktop and on a phone: one main landmark with a level-one
// heading, a text alternative for the game's picture, a name for every control that says what it
// shows, and zoom allowed.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { openGame, startPlaying, withBrowser } from './page.mjs';

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const kDevices = [
  { what: 'a desktop window', context: { viewport: { width: 1024, height: 768 } } },
  { what: 'a phone held upright', context: { viewport: { width: 390, height: 844 },
                                             hasTouch: true, isMobile: true,
                                             deviceScaleFactor: 3 } },
];

for (const device of kDevices) {
  test(`on ${device.what} axe finds nothing wrong with the page`, async () => {
    await withBrowser([], async (browser) => {
      const page = await openGame(await browser.newContext(device.context));
      await startPlaying(page);
      await page.addScriptTag({ content: axe });
      const found = await page.evaluate(async () => (await axe.run()).violations.map(
          (rule) => `${rule.id}: ${rule.nodes.map((node) => node.target.join(' ')).join(', ')}`));
      assert.deepEqual(found, []);
      assert.deepEqual(page.errors, []);
    });
  });
}
