// The picture on phones and tablets, held either way: as large as the screen allows with the touch
// controls beside or below it, at a whole scale of screen pixels where that leaves it two thirds
// of the screen (else filling its room), no control on it, every target a thumb's size, and the
// prompt to start over nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, withBrowser } from './page.mjs';

const kDevices = [
  { what: 'a small phone held sideways', width: 640, height: 360, ratio: 2, least: { height: 240 } },
  { what: 'a small phone held upright', width: 360, height: 640, ratio: 2 },
  { what: 'a phone held upright', width: 390, height: 844, ratio: 3, least: { width: 310 } },
  { what: 'a phone held sideways', width: 844, height: 390, ratio: 3 },
  { what: 'a tablet held sideways', width: 1024, height: 768, ratio: 2 },
  { what: 'a tablet held upright', width: 768, height: 1024, ratio: 2 },
];
const kControls = ['Up', 'Down', 'Left', 'Right', 'Belch', 'Enter', 'Esc', 'Pause'];
const kLeastTarget = 44;
// The browser lets no sound start before a tap, as a phone's does, so the page shows its prompt.
const kSoundWaitsForATap = `window.AudioContext = class extends AudioContext {
  get state() { return 'suspended'; }
};`;

function overlap(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

for (const device of kDevices) {
  test(`on ${device.what} (${device.width}x${device.height} at ${device.ratio}) the picture ` +
       'fills what the controls leave, and nothing covers it', async () => {
    await withBrowser([], async (browser) => {
      const context = await browser.newContext({
        viewport: { width: device.width, height: device.height }, deviceScaleFactor: device.ratio,
        hasTouch: true, isMobile: true });
      const page = await openGame(context, '', kSoundWaitsForATap);
      await page.waitForFunction(() => window.pooPage && pooPage.state !== 'loading');
      assert.equal(await page.evaluate(() => pooPage.state), 'waiting', 'no prompt to start');
      const picture = await page.locator('#picture').boundingBox();
      const sideways = device.width > device.height;
      const share = sideways ? picture.height / device.height : picture.width / device.width;
      const scale = await page.evaluate(() => pooPage.scale);
      // Within the 64th of a pixel the browser lays out in.
      const whole = Math.abs(picture.width * device.ratio - 320 * scale) < 0.1 &&
                    Math.abs(picture.height * device.ratio - 240 * scale) < 0.1;
      const wholeShare = (sideways ? 240 : 320) * scale / device.ratio /
                         (sideways ? device.height : device.width);
      assert.ok(share >= 2 / 3 - 1e-9, `the picture is ${Math.round(share * 100)} % of the screen`);
      assert.ok(whole || wholeShare < 2 / 3, 'a smooth scale where a whole one would do');
      for (const [side, least] of Object.entries(device.least || {})) {
        assert.ok(picture[side] >= least, `the picture is ${picture[side]} px, not ${least}, ${side}`);
      }
      const boxes = {};
      for (const name of kControls) {
        boxes[name] = await page.locator(`[aria-label="${name}"]`).boundingBox();
      }
      boxes['full screen'] = await page.locator('#full-screen').boundingBox();
      for (const item of await page.locator('#share > :not([hidden])').all()) {
        boxes[await item.textContent()] = await item.boundingBox();
      }
      for (const [name, box] of Object.entries(boxes)) {
        assert.ok(box.width >= kLeastTarget && box.height >= kLeastTarget,
                  `${name} is ${box.width}x${box.height} px`);
        assert.ok(!overlap(box, picture), `${name} covers the picture`);
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= device.width &&
                  box.y + box.height <= device.height, `${name} is off the screen`);
      }
      assert.equal(await page.textContent('#prompt'), 'Tap to start');
      const prompt = await page.locator('#prompt').boundingBox();
      for (const [name, box] of Object.entries({ picture, ...boxes })) {
        assert.ok(!overlap(prompt, box), `the prompt lies over ${name}`);
      }
      assert.ok(prompt.y >= 0 && prompt.y + prompt.height <= device.height, 'the prompt is off the screen');
      assert.deepEqual(page.errors, []);
    });
  });
}
