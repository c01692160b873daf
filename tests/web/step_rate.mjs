// Prints the game's steps a second on the real clock, over five seconds of play in Chromium, at
// the default frame rate and with it unlimited: figures to read beside the test of the page's own
// clock (game.test.mjs), on a machine whose load they follow. Run after tools/build-web.sh:
//   node tests/web/step_rate.mjs
import { openGame, startPlaying, withBrowser } from './page.mjs';

for (const [name, flags] of [['at the default frame rate', []],
                             ['with the frame rate unlimited',
                              ['--disable-frame-rate-limit', '--disable-gpu-vsync']]]) {
  const rate = await withBrowser(flags, async (browser) => {
    const page = await openGame(await browser.newContext());
    await startPlaying(page);
    const [steps0, time0] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    await page.waitForTimeout(5000);
    const [steps1, time1] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    return (steps1 - steps0) * 1000 / (time1 - time0);
  });
  console.log(`steps a second ${name}: ${rate.toFixed(2)}`);
}
