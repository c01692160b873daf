// The web build in Debian's Chromium: served from dist/web on a free local port, played through
// the page as a player would, and watched through the canvas's own pixels.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.POO_WEB_DIR || join(top, 'dist', 'web');
const quietChromium = ['--disable-gpu', '--disable-quic', '--no-first-run',
                       '--disable-background-networking', '--disable-component-update',
                       '--disable-sync'];

// A 24-bit picture from resources/ as the game's 5-6-5 pixels, top row first.
function picture(number) {
  const bytes = readFileSync(join(top, 'resources', `${number}.bmp`));
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const height = bytes.readInt32LE(22);
  const rowBytes = (width * 3 + 3) & ~3;
  const pixels = new Uint16Array(width * height);
  for (let y = 0; y < height; ++y) {
    const row = offset + rowBytes * (height - 1 - y);
    for (let x = 0; x < width; ++x) {
      const [b, g, r] = bytes.subarray(row + 3 * x, row + 3 * x + 3);
      pixels[y * width + x] = (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
    }
  }
  return Array.from(pixels);
}
const kTitle = picture(114);
const kFloor = picture(102);
const kSidePanel = { left: 276, right: 320 };

let server;
let address;

before(async () => {
  server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                             '--directory', site], { stdio: ['ignore', 'pipe', 'ignore'] });
  address = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const port = /port (\d+)/.exec(chunk.toString());
      if (port) {
        resolve(`http://127.0.0.1:${port[1]}/`);
      }
    });
    server.on('exit', () => reject(new Error('the web server did not start')));
  });
});

after(() => server.kill());

async function withBrowser(flags, body) {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: [...quietChromium, ...flags] });
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

// A page of the game with every console error and uncaught exception collected.
async function openGame(context, query = '', before = null) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      page.errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => page.errors.push(error.message));
  if (before) {
    await page.addInitScript(before);
  }
  await page.goto(address + query);
  return page;
}

// Past the "Press a key to start" prompt, if the browser waits for a key before it plays sound.
async function startPlaying(page) {
  await page.waitForFunction(() => window.pooPage && pooPage.state !== 'loading');
  if (await page.evaluate(() => pooPage.state === 'waiting')) {
    assert.equal(await page.isVisible('#prompt'), true);
    await page.keyboard.press('Shift');
  }
  await page.waitForFunction(() => pooPage.state === 'running');
}

// The share of the canvas's pixels, in the given columns, that equal the picture's.
async function likeness(page, expected, columns = { left: 0, right: 320 }) {
  return page.evaluate(({ expected, columns }) => {
    const canvas = document.getElementById('picture');
    const rgba = canvas.getContext('2d').getImageData(0, 0, 320, 240).data;
    let same = 0;
    for (let y = 0; y < 240; ++y) {
      for (let x = columns.left; x < columns.right; ++x) {
        const i = 4 * (y * 320 + x);
        const pixel = (rgba[i] >> 3) << 11 | (rgba[i + 1] >> 2) << 5 | rgba[i + 2] >> 3;
        same += pixel === expected[y * 320 + x] ? 1 : 0;
      }
    }
    return same / (240 * (columns.right - columns.left));
  }, { expected, columns });
}

async function waitForLikeness(page, expected, columns, timeout) {
  const end = Date.now() + timeout;
  let share = 0;
  while (Date.now() < end) {
    share = await likeness(page, expected, columns);
    if (share > 0.75) {
      return share;
    }
    await page.waitForTimeout(100);
  }
  const shot = join(tmpdir(), `poo-web-${process.pid}-${Date.now()}.png`);
  await page.screenshot({ path: shot });
  assert.fail(`the picture did not show within ${timeout} ms (${Math.round(share * 100)}% alike;` +
              ` the page as it was: ${shot})`);
}

test('the title shows, Enter starts a game, Escape goes back to the menu', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext());
    const loaded = Date.now();
    await startPlaying(page);
    await waitForLikeness(page, kTitle, undefined, 10000 - (Date.now() - loaded));
    await page.keyboard.press('Enter');
    await waitForLikeness(page, kFloor, kSidePanel, 5000);
    // Escape counts once "Get ready" is over.
    const end = Date.now() + 15000;
    while (await likeness(page, kTitle) < 0.75 && Date.now() < end) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(250);
    }
    await waitForLikeness(page, kTitle, undefined, 1000);
    assert.deepEqual(page.errors, []);
  });
});

// A short game that makes a high score (the same game as the replay test's, from the same seed),
// played frame by frame through the page's own keys and passes.
function highScoreScript() {
  const names = { RETURN: 28, RIGHT: 205, LEFT: 203, UP: 200, DOWN: 208, LSHIFT: 42,
                  BACK: 14, ESCAPE: 1, SPACE: 57, LCONTROL: 29 };
  const frames = {};
  const text = readFileSync(join(top, 'tests', 'replay', 'high_score.keys'), 'utf8');
  for (const line of text.split('\n')) {
    const fields = line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (fields.length < 2) {
      continue;
    }
    const [from, to = from] = fields[0].split('-').map(Number);
    const codes = fields.slice(1).map((name) => names[name] ?? {
      A: 30, B: 48, C: 46, D: 32, E: 18, F: 33, G: 34, H: 35, I: 23, J: 36, K: 37, L: 38, M: 50,
      N: 49, O: 24, P: 25, Q: 16, R: 19, S: 31, T: 20, U: 22, V: 47, W: 17, X: 45, Y: 21, Z: 44,
    }[name]);
    assert.ok(codes.every(Boolean), `a key of the script is unknown: ${line}`);
    for (let frame = from; frame <= to; ++frame) {
      frames[frame] = (frames[frame] || []).concat(codes);
    }
  }
  return frames;
}

async function playScript(page, frames, until) {
  await page.evaluate(({ frames, until }) => {
    pooPage.state = 'scripted';
    while (pooPage.steps <= until) {
      pooPage.held.fill(0);
      for (const code of frames[pooPage.steps] || []) {
        pooPage.held[code] = 1;
      }
      pooPage.pass();
    }
    pooPage.held.fill(0);
  }, { frames, until });
}

// The names and scores of the table on the canvas: where its white letters are (the cast and the
// rows' colours around them move).
async function tableOnScreen(page) {
  return page.evaluate(() => {
    const rgba = document.getElementById('picture').getContext('2d')
                     .getImageData(80, 55, 190, 165).data;
    let letters = '';
    for (let i = 0; i < rgba.length; i += 4) {
      letters += rgba[i] + rgba[i + 1] + rgba[i + 2] > 360 ? '#' : '.';
    }
    return letters;
  });
}

// The table is kept when the player quits from the menu, and when the page is just left.
const kWaysToLeave = [
  { name: 'after Quit', quits: true },
  { name: 'when the page is left without quitting', quits: false },
];

for (const way of kWaysToLeave) {
  test(`a score entered in the table is still there after a reload, ${way.name}`, async () => {
    await withBrowser([], async (browser) => {
      const page = await openGame(await browser.newContext(), '?seed=3');
      await startPlaying(page);
      const savesBefore = await page.evaluate(() => pooPage.saves);
      await playScript(page, highScoreScript(), 4650);
      // Enter leaves the table for the menu; there Down and Enter show the table again.
      await playScript(page, { 4651: [28], 4700: [208], 4705: [28] }, 4760);
      const table = await tableOnScreen(page);
      if (way.quits) {
        // Enter goes back to the menu, and Escape there quits.
        await playScript(page, { 4761: [28], 4800: [1] }, 4860);
        await page.waitForFunction((count) => pooPage.saves > count, savesBefore);
      }

      await page.reload();
      await startPlaying(page);
      const stored = await page.evaluate(
          () => new TextDecoder().decode(Module.FS.readFile('/data/HIGHSCORE.DAT')));
      assert.match(stored, /Zorp/);
      // Down to "High Scores" once the intro is over, then Enter.
      await waitForLikeness(page, kTitle, undefined, 10000);
      const start = await page.evaluate(() => pooPage.steps);
      await playScript(page, { [start + 1]: [208], [start + 5]: [28] }, start + 60);
      assert.ok(table.includes('#'), 'no table was on the screen after the game');
      assert.ok(await tableOnScreen(page) === table, 'the table after the reload is another');
      assert.deepEqual(page.errors, []);
    });
  });
}

// Logic passes a second, read from the page over five seconds of play.
async function stepsPerSecond(flags) {
  return withBrowser(flags, async (browser) => {
    const page = await openGame(await browser.newContext());
    await startPlaying(page);
    const [steps0, time0] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    await page.waitForTimeout(5000);
    const [steps1, time1] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    return (steps1 - steps0) * 1000 / (time1 - time0);
  });
}

for (const [name, flags] of [['at the default frame rate', []],
                             ['with the frame rate unlimited',
                              ['--disable-frame-rate-limit', '--disable-gpu-vsync']]]) {
  test(`the game runs 60 steps a second ${name}`, async () => {
    const rate = await stepsPerSecond(flags);
    console.log(`steps per second ${name}: ${rate.toFixed(2)}`);
    assert.ok(rate > 57 && rate < 61.5, `${rate} steps a second`);
  });
}

// A hidden tab runs no frames: the next one comes seconds later. The page's clock is moved on by
// three seconds at once, as that frame sees it; the game then goes on at its pace.
test('after a hidden spell the game goes on at 60 steps a second, not racing', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext(), '', () => {
      const now = performance.now.bind(performance);
      let away = 0;
      performance.now = () => now() + away;
      window.pooGoAway = (milliseconds) => {
        away += milliseconds;
      };
    });
    await startPlaying(page);
    const [steps0, time0] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    await page.evaluate(() => pooGoAway(3000));
    await page.waitForTimeout(1000);
    const [steps1, time1] = await page.evaluate(() => [pooPage.steps, performance.now()]);
    const rate = (steps1 - steps0) * 1000 / (time1 - time0 - 3000);
    assert.ok(rate > 50 && rate < 70, `${rate} steps a second after coming back`);
  });
});

const kBadConditions = [
  { name: 'no WebAssembly', hide: 'WebAssembly', line: /cannot run WebAssembly/, plays: false },
  { name: 'no audio', hide: 'AudioContext', line: /plays silent/, plays: true },
  { name: 'storage refused', hide: 'indexedDB', line: /refuses to store data/, plays: true },
];

for (const condition of kBadConditions) {
  test(`${condition.name}: a line on the page says so`, async () => {
    await withBrowser([], async (browser) => {
      const page = await openGame(await browser.newContext(), '', `delete window.${condition.hide};`);
      await page.waitForFunction((line) => new RegExp(line).test(
          document.getElementById('notes').textContent), condition.line.source);
      if (condition.plays) {
        await startPlaying(page);
        await waitForLikeness(page, kTitle, undefined, 10000);
      }
    });
  });
}
