// The picture onto the canvas: only what changed is put there, and what is put is the game's
// picture exactly, frame after frame.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { highScoreScript, kTitle, likeness, openGame, playScript, startPlaying, withBrowser }
  from './page.mjs';

// Counts the page's canvas calls, and checks the last changed picture the game presented in a
// pass against the canvas once the pass is over (at the next pass's first rectangle, or at
// `pooPresent.check()`): `pooPresent.wrong` counts the pictures the canvas did not show exactly,
// as converted whole.
// The program's present and memory are found as it is instantiated.
function watchPresent() {
  let pending = null;
  window.pooPresent = { puts: 0, pixelsPut: 0, pictures: 0, wrong: 0, check: () => {
    if (pending) {
      checkCanvas(pending.picture);
      pending = null;
    }
  } };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(image, x, y, ...dirty) {
    window.pooPresent.puts += 1;
    window.pooPresent.pixelsPut += dirty.length ? dirty[2] * dirty[3] : image.width * image.height;
    return put.call(this, image, x, y, ...dirty);
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function(bytes, imports) {
    let memory = null;
    for (const functions of Object.values(imports)) {
      for (const [name, present] of Object.entries(functions)) {
        if (typeof present === 'function' && present.name === '_poo_web_present') {
          functions[name] = function(pixels, ...area) {
            if (pending && pending.step !== pooPage.steps) {
              window.pooPresent.check();
            }
            // A pass may show more than one picture (the loading screen's stages): the canvas
            // holds the last one after it.
            pending = { step: pooPage.steps,
                        picture: new Uint16Array(memory.buffer, pixels, 320 * 240).slice() };
            present(pixels, ...area);
          };
        }
      }
    }
    const result = await instantiate.call(this, bytes, imports);
    memory = Object.values(result.instance.exports).find((e) => e instanceof WebAssembly.Memory);
    return result;
  };
  function checkCanvas(picture) {
    const seen = window.pooPresent;
    seen.pictures += 1;
    const rgba = document.getElementById('picture').getContext('2d')
                     .getImageData(0, 0, 320, 240).data;
    for (let i = 0; i < picture.length; ++i) {
      const c = picture[i];
      const r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
      if (rgba[4 * i] !== (r << 3 | r >> 2) || rgba[4 * i + 1] !== (g << 2 | g >> 4) ||
          rgba[4 * i + 2] !== (b << 3 | b >> 2)) {
        seen.wrong += 1;
        return;
      }
    }
  }
}

test('on the still title the page puts nothing on the canvas', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext(), '?seed=3', watchPresent);
    await startPlaying(page);
    // The curtain rises and the panel bounces until about step 690; then the title stands still.
    await page.waitForFunction(() => pooPage.steps > 720, null, { timeout: 60000 });
    const before = await page.evaluate(() => ({ ...pooPresent, steps: pooPage.steps }));
    await page.waitForFunction((steps) => pooPage.steps > steps + 180, before.steps);
    const after = await page.evaluate(() => {
      pooPresent.check();
      return { ...pooPresent };
    });
    assert.ok(before.puts > 0, 'the title was never put on the canvas');
    assert.equal(after.puts - before.puts, 0, 'a still picture was put again');
    assert.equal(after.wrong, 0);
    assert.ok(await likeness(page, kTitle) > 0.75);
    assert.deepEqual(page.errors, []);
  });
});

test('every picture of a game is on the canvas exactly, though only its changes are put',
     async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext(), '?seed=3', watchPresent);
    await startPlaying(page);
    await playScript(page, highScoreScript(), 2400);
    const seen = await page.evaluate(() => {
      pooPresent.check();
      return pooPresent;
    });
    assert.ok(seen.pictures >= 1000, `only ${seen.pictures} pictures changed`);
    assert.equal(seen.wrong, 0, `${seen.wrong} of ${seen.pictures} pictures not as the game's`);
    // A game changes a small part of its picture from one frame to the next.
    assert.ok(seen.pixelsPut < 2400 * 320 * 240 / 4,
              `${seen.pixelsPut} pixels put for 2400 frames`);
    assert.deepEqual(page.errors, []);
  });
});
