// The page served from anywhere and kept for playing offline: a folder of a static host, packed
// for the way or not; after one visit the game loads and plays with the server gone; a new build
// shows at the next visit and replaces the old one whole, fetching only the files it changed.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync }
  from 'node:fs';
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

// The versions of a build's files, which its page and its worker ask for (NAME?v=VERSION, the
// start of the bytes' SHA-256), and its name, which the worker is asked for by
// (service-worker.js?build=NAME): as the worker lists them.
function versionsOf(folder) {
  const worker = readFileSync(join(folder, 'service-worker.js'), 'utf8');
  const build = JSON.parse(/var kBuild = (.*);/.exec(worker)[1]);
  const versions = {};
  for (const [name, file] of Object.entries(build.files)) {
    versions[name] = file.sha256.slice(0, 16);
  }
  return { id: build.id, versions };
}

// What was asked for that is not the build's: another version of a file, another build's worker.
function notOfTheBuild(asked, folder) {
  const { id, versions } = versionsOf(folder);
  return asked.filter((path) => {
    const url = new URL(path, 'http://host');
    const name = url.pathname.slice(kFolder.length);
    const version = url.searchParams.get('v');
    const build = url.searchParams.get('build');
    return (version !== null && versions[name] !== version) || (build !== null && build !== id);
  });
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
  { what: 'a folder of a plain host', options: {} },
  { what: 'a folder of a host that packs every file for the way', options: { compress: true } },
  { what: 'a folder of a host that sends the packed copies', options: { packedCopies: true },
    sends: ['poo.data', 'poo.js'] },
];

for (const host of kHosts) {
  test(`served from ${host.what}, the page plays and asks only for its own folder`, async () => {
    const server = await serve(site, { prefix: kFolder, ...host.options });
    try {
      await withBrowser([], async (browser) => {
        const page = await openGame(await browser.newContext(), '', null, server.address);
        await playsAGame(page);
        await page.waitForFunction(() => pooPage.bytesToCome === 0, null, { timeout: 20000 });
        assert.equal(await page.textContent('#notes'), '');
        assert.equal(await page.isVisible('#progress'), false);
        assert.deepEqual(server.asked.filter((path) => !path.startsWith(kFolder)), []);
        assert.deepEqual(notOfTheBuild(server.asked, site), [], 'files of another build');
        for (const name of host.sends || []) {
          const [sent] = server.bodies.filter((body) => body.path.startsWith(`${kFolder}${name}?`));
          const copies = ['.br', '.gz'].map((ending) => readFileSync(join(site, name + ending)).length);
          assert.ok(copies.includes(sent.bytes), `${name} came as ${sent.bytes} bytes, not packed`);
        }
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
      const tunes = readdirSync(join(site, 'music'))
                        .reduce((sum, name) => sum + statSync(join(site, 'music', name)).size, 0);
      assert.ok(await page.evaluate(() => pooPage.bytesToCome) >= tunes, 'the tunes came');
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

// A copy of the build served from a folder of a host, and a first visit to it done: every file in
// and kept offline; then `body` with the folder, the host and the browser's context of the visit.
function afterAVisitToACopy(body) {
  return copyOfTheBuild(async (folder) => {
    const server = await serve(folder, { prefix: kFolder });
    try {
      await withBrowser([], async (browser) => {
        const context = await browser.newContext();
        const first = await openGame(context, '', null, server.address);
        await startPlaying(first);
        await keptForOffline(first);
        await first.close();
        await body(folder, server, context);
      });
    } finally {
      await server.stop();
    }
  });
}

test('a new build shows at the next visit, whole, and is the one kept offline', async () => {
  await afterAVisitToACopy(async (folder, server, context) => {
    const oldBuild = versionsOf(folder).id;

    // The new build changes the page's title and is named anew, as tools/build-web.sh does.
    const index = join(folder, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('<title>Poo</title>',
                                                             '<title>Poo, again</title>'));
    execFileSync('python3', [join(top, 'tools', 'stamp-web-build.py'), folder]);
    server.asked.length = 0;
    const second = await openGame(context, '', null, server.address);
    await startPlaying(second);
    assert.equal(await second.title(), 'Poo, again');
    assert.notEqual(versionsOf(folder).id, oldBuild);
    assert.deepEqual(notOfTheBuild(server.asked, folder), [],
                     'the second visit asked for files of the old build');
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
});

test('a new build with one file changed: the next visit fetches that file, and of the others ' +
     'only the page and its worker, which name the new build', async () => {
  await afterAVisitToACopy(async (folder, server, context) => {
    // A tune with a few bytes more after its end, which its players pass over.
    const changed = 'music/highscore.mp3';
    writeFileSync(join(folder, changed), Buffer.concat([readFileSync(join(folder, changed)),
                                                        Buffer.alloc(100)]));
    execFileSync('python3', [join(top, 'tools', 'stamp-web-build.py'), folder]);
    server.bodies.length = 0;
    const second = await openGame(context, '', null, server.address);
    await startPlaying(second);
    await second.waitForFunction(() => pooPage.bytesToCome === 0, null, { timeout: 20000 });
    await waitForWorker(second, server.address, true);
    const { id, versions } = versionsOf(folder);
    const files = server.bodies.filter(
        (body) => !/\/(index\.html(\?v=\w+)?|service-worker\.js\?build=\w+)?$/.test(body.path));
    assert.deepEqual(files, [{ path: `${kFolder}${changed}?v=${versions[changed]}`,
                               bytes: readFileSync(join(folder, changed)).length }]);
    const page = server.bodies.filter((body) => !files.includes(body));
    assert.ok(page.some((body) => body.path.endsWith(`?build=${id}`)), 'no new worker');
    const bytes = server.bodies.reduce((sum, body) => sum + body.bytes, 0);
    console.log(`the visit after a new build with one changed file: ${bytes} bytes`);
    assert.deepEqual(second.errors, []);
  });
});
