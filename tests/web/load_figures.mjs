// Prints what a first visit to the page costs on a slow line (1.6 Mbit/s down, 150 ms latency,
// as Chromium's network emulation makes it), from a host that sends the packed copies where a
// build has them: the bytes the server sends, the time to the page's first contentful paint, to the game's
// first picture (and the bytes still to come then), until the title's tune is in, to the title
// with its curtain up, and until every file is in. Give it one or more built folders (dist/web by
// default) to measure them side by side in one run.
//   node tests/web/load_figures.mjs [FOLDER...]
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { kTitle, likeness, top } from './pictures.mjs';
import { serve } from './server.mjs';

const kLine = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                uploadThroughput: 0.75e6 / 8 };

async function firstVisit(folder) {
  const server = await serve(folder, { packedCopies: true });
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: ['--disable-gpu', '--no-first-run'] });
  try {
    const page = await browser.newPage();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', kLine);
    const start = Date.now();
    await page.goto(server.address, { waitUntil: 'commit' });
    await page.waitForFunction(() => window.pooPage && pooPage.steps > 0, null,
                               { timeout: 120000, polling: 20 });
    const picture = Date.now() - start;
    const stillToCome = await page.evaluate(() => pooPage.bytesToCome || 0);
    const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
    if (await page.evaluate(() => pooPage.state === 'waiting')) {
      await page.keyboard.press('Shift');
    }
    await page.waitForFunction(() => Module.FS.analyzePath('/music/theme.mp3').exists, null,
                               { timeout: 120000, polling: 20 });
    const tune = Date.now() - start;
    let title = null;
    while (title === null && Date.now() - start < 120000) {
      if (await likeness(page, kTitle) > 0.75) {
        title = Date.now() - start;
      }
      await page.waitForTimeout(50);
    }
    // Every file in: the page says so, or (a page that loads all before it starts) at once.
    await page.waitForFunction(() => pooPage.bytesToCome === undefined || pooPage.bytesToCome === 0,
                               null, { timeout: 120000 });
    const allIn = Date.now() - start;
    await page.waitForTimeout(2000);
    return { paint, picture, stillToCome, tune, title, allIn, bytes: server.sent() };
  } finally {
    await browser.close();
    await server.stop();
  }
}

const folders = process.argv.slice(2);
for (const folder of folders.length ? folders : [join(top, 'dist', 'web')]) {
  const visit = await firstVisit(folder);
  console.log(`${folder}: first contentful paint ${(visit.paint / 1000).toFixed(1)} s, first picture` +
              ` ${(visit.picture / 1000).toFixed(1)} s (${visit.stillToCome} bytes still to` +
              ` come), the title's tune in ${(visit.tune / 1000).toFixed(1)} s, title` +
              ` ${(visit.title / 1000).toFixed(1)} s,` +
              ` every file in ${(visit.allIn / 1000).toFixed(1)} s;` +
              ` ${visit.bytes} bytes sent in the visit`);
}
