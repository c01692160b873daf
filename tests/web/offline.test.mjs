// The page served from anywhere and kept for playing offline: a folder of a static host, packed
// for the way or not; after one visit the game loads and plays with the server gone; a new build
// shows at the next visit and replaces the old one whole.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { chromium } from 'playwright-core';
import { kFloor, kSidePanel, kTitle, openGame, startPlaying, top, waitForLikeness, withBrowser }
  from './page.mjs';
import { serve } from './server.mjs';

const site = process.env.POO_WEB_DIR || join(top, 'dist', 'web');
const kFolder = '/games/poo/';

// A copy of the build that a test may change and serve.
function copyOfTheBuild(body) {
  const folder = mkdtempSync(join(tmpdir(), 'poo-web-'));
  cpSync(site, folder, { recursive: true });
  return body(folder).finally(() => rmSync(folder, { recursive: true, force: true }));
}

function buildOf(asked) {
  return new Set(asked.map((path) => new URL(path, 'http://host').searchParams.get('build'))
                      .filter(Boolean));
}

// Every file is in and the service worker keeps them all.
async function keptForOffline(page) {
  await page.waitForFunction(() => pooPage.bytesToCome === 0, null, { timeout: 20000 });
  await waitForWorker(page, '', false);
}

// Waits in the page until the service worker of the scope is in the state wanted: a new one
// waiting or not, and the one in charge activated.
async function waitForWorker(page, scope, waiting) {
  await page.evaluate(async ({ scope, waiting }) => {
    const end = Date.now() + 20000;
    for (;;) {
      const registration = await navigator.serviceWorker.getRegistration(scope);
      const now = registration ? { waiting: !!registration.waiting,
                                   active: registration.active && registration.active.state } : {};
      if (now.waiting === waiting && now.active === 'activated') {
        return;
      }
      if (Date.now() > end) {
        throw new Error(`the service worker stays ${JSON.stringify(now)}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }, { scope, waiting });
}

async function playsAGame(page) {
  await startPlaying(page);
  await waitForLikeness(page, kTitle, undefined, 10000);
  await page.keyboard.press('Enter');
  await waitForLikeness(page, kFloor, kSidePanel, 5000);
}

const kHosts = [
  { what: 'a folder of a plain host', compress: false },
  { what: 'a folder of a host that packs every file for the way', compress: true },
];

for (const host of kHosts) {
  test(`served from ${host.what}, the page plays and asks only for its own folder`, async () => {
    const server = await serve(site, { prefix: kFolder, compress: host.compress });
    try {
      await withBrowser([], async (browser) => {
        const page = await openGame(await browser.newContext(), '', null, server.address);
        await playsAGame(page);
        await page.waitForFunction(() => pooPage.bytesToCome === 0, null, { timeout: 20000 });
        assert.equal(await page.textContent('#notes'), '');
        assert.equal(await page.isVisible('#progress'), false);
        assert.deepEqual(server.asked.filter((path) => !path.startsWith(kFolder)), []);
        assert.equal(buildOf(server.asked).size, 1, `files of two builds: ${server.asked}`);
        assert.deepEqual(page.errors, []);
      });
    } finally {
      await server.stop();
    }
  });
}

// In a profile of its own, for a private window installs nothing.
async function withProfile(body) {
  const profile = mkdtempSync(join(tmpdir(), 'poo-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', args: ['--disable-gpu', '--no-first-run'] });
  try {
    return await body(context);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

test('the title shows before the tunes have come, with a bar of what is still to come',
     async () => {
  const server = await serve(site, { prefix: kFolder, holding: /\/music\// });
  try {
    await withBrowser([], async (browser) => {
      const page = await openGame(await browser.newContext(), '', null, server.address);
      await playsAGame(page);
      assert.ok(await page.evaluate(() => pooPage.bytesToCome) > 1000000, 'the tunes came');
      assert.equal(await page.isVisible('#progress'), true);
      server.release();
      await page.waitForFunction(() => pooPage.bytesToCome === 0, null, { timeout: 20000 });
      assert.equal(await page.isVisible('#progress'), false);
      assert.ok(await page.evaluate(() => Module.FS.readFile('/music/theme.mp3').length > 0));
      assert.deepEqual(page.errors, []);
    });
  } finally {
    server.release();
    await server.stop();
  }
});

test('the page can be installed, and after one visit it loads and plays with the server gone',
     async () => {
  const server = await serve(site, { prefix: kFolder });
  try {
    await withProfile(async (context) => {
      const page = await openGame(context, '', null, server.address);
      await startPlaying(page);
      await keptForOffline(page);
      const cdp = await context.newCDPSession(page);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      assert.match(manifest.data, /"display": "standalone"/);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      await server.stop();
      await page.reload();
      await playsAGame(page);
      assert.equal(await page.textContent('#notes'), '');
      assert.deepEqual(page.errors, []);
    });
  } finally {
    await server.stop();
  }
});

test('a new build shows at the next visit, whole, and is the one kept offline', async () => {
  await copyOfTheBuild(async (folder) => {
    const server = await serve(folder, { prefix: kFolder });
    try {
      await withBrowser([], async (browser) => {
        const context = await browser.newContext();
        const first = await openGame(context, '', null, server.address);
        await startPlaying(first);
        await keptForOffline(first);
        await first.close();
        const [oldBuild] = buildOf(server.asked);

        // The new build changes the page's title and is named anew, as tools/build-web.sh does.
        const index = join(folder, 'index.html');
        writeFileSync(index, readFileSync(index, 'utf8').replace('<title>Poo</title>',
                                                                 '<title>Poo, again</title>'));
        execFileSync('python3', [join(top, 'tools', 'stamp-web-build.py'), folder]);
        server.asked.length = 0;
        const second = await openGame(context, '', null, server.address);
        await startPlaying(second);
        assert.equal(await second.title(), 'Poo, again');
        const builds = buildOf(server.asked);
        assert.equal(builds.size, 1, `the second visit mixed builds: ${server.asked}`);
        assert.ok(!builds.has(oldBuild), 'the second visit asked for the old build');
        await second.waitForFunction(() => pooPage.bytesToCome === 0, null, { timeout: 20000 });
        await waitForWorker(second, server.address, true);
        await second.close();

        // From outside the game's folder, until the new worker has taken over.
        const outside = await context.newPage();
        await outside.goto(server.origin + '/outside.html');
        await waitForWorker(outside, server.address, false);
        await server.stop();
        const third = await openGame(context, '', null, server.address);
        assert.equal(await third.title(), 'Poo, again');
        await playsAGame(third);
        assert.deepEqual(third.errors, []);
      });
    } finally {
      await server.stop();
    }
  });
});
