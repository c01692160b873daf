// What the web tests share: dist/web served on a free local port, Debian's Chromium and Firefox
// ESR, a page of the game with its console errors collected, and the canvas's own pixels compared
// with our pictures.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { likeness, top } from './pictures.mjs';

export * from './pictures.mjs';

const site = process.env.POO_WEB_DIR || join(top, 'dist', 'web');
const quietChromium = ['--disable-gpu', '--disable-quic', '--no-first-run',
                       '--disable-background-networking', '--disable-component-update',
                       '--disable-sync'];

let server;
export let address;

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

export async function withBrowser(flags, body) {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: [...quietChromium, ...flags] });
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

// Debian's Firefox ESR, driven over WebDriver BiDi; its browser makes pages as a Chromium context
// does, so the helpers below serve both.
// What it downloads (F12's pictures) goes into a folder of its own, removed after.
export async function withFirefox(body) {
  const downloads = mkdtempSync(join(tmpdir(), 'poo-downloads-'));
  const browser = await puppeteer.launch({ browser: 'firefox', headless: true,
                                           executablePath: '/usr/bin/firefox-esr',
                                           extraPrefsFirefox: {
                                             'browser.download.folderList': 2,
                                             'browser.download.dir': downloads,
                                           } });
  try {
    return await body(browser);
  } finally {
    await browser.close();
    rmSync(downloads, { recursive: true, force: true });
  }
}

// A page of the game (at the tests' own server unless another is given) with every console error
// and uncaught exception collected.
export async function openGame(context, query = '', before = null, site = address) {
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
  await page.goto(site + query);
  return page;
}

// Past the "Press a key to start" prompt, if the browser waits for a key before it plays sound;
// in either browser's driver.
export async function startPlaying(page) {
  await page.waitForFunction(() => window.pooPage && pooPage.state !== 'loading');
  if (await page.evaluate(() => pooPage.state === 'waiting')) {
    assert.equal(await page.evaluate(() => !document.getElementById('prompt').hidden), true);
    await page.keyboard.press('Shift');
  }
  await page.waitForFunction(() => pooPage.state === 'running');
}

export async function waitForLikeness(page, expected, columns, timeout) {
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

// The keys by the names the key scripts use, with their scan codes: the table the build makes
// the page's from (DIK_RETURN is RETURN).
const kKeyCodes = Object.fromEntries(
    Array.from(readFileSync(join(top, 'platform', 'scan_codes.h'), 'utf8')
                   .matchAll(/^\s*DIK_(\w+) = (\d+),/gm), ([, name, code]) => [name, Number(code)]));

// A short game that makes a high score (the same game as the replay test's, from the same seed),
// played frame by frame through the page's own keys and passes.
export function highScoreScript() {
  const frames = {};
  const text = readFileSync(join(top, 'tests', 'replay', 'high_score.keys'), 'utf8');
  for (const line of text.split('\n')) {
    const fields = line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (fields.length < 2) {
      continue;
    }
    const [from, to = from] = fields[0].split('-').map(Number);
    const codes = fields.slice(1).map((name) => kKeyCodes[name]);
    assert.ok(codes.every(Boolean), `a key of the script is unknown: ${line}`);
    for (let frame = from; frame <= to; ++frame) {
      frames[frame] = (frames[frame] || []).concat(codes);
    }
  }
  return frames;
}

// Each key held as the script says; a letter or Backspace going down types as a US keyboard's
// would.
export async function playScript(page, frames, until) {
  const typed = { [kKeyCodes.BACK]: '\b' };
  for (const letter of 'ABCDEFGHIJKLMNOPQRSTUVWXYZ') {
    typed[kKeyCodes[letter]] = letter;
  }
  await page.evaluate(({ frames, until, typed, shift }) => {
    pooPage.state = 'scripted';
    let before = [];
    while (pooPage.steps <= until) {
      const now = frames[pooPage.steps] || [];
      pooPage.held.fill(0);
      for (const code of now) {
        pooPage.held[code] = 1;
        if (typed[code] && !before.includes(code)) {
          pooPage.typeText(now.includes(shift) ? typed[code] : typed[code].toLowerCase());
        }
      }
      before = now;
      pooPage.pass();
    }
    pooPage.held.fill(0);
  }, { frames, until, typed, shift: kKeyCodes.LSHIFT });
}

// The names and scores of the table on the canvas: where its white letters are (the cast and the
// rows' colours around them move).
export async function tableOnScreen(page) {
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

// What the screen shows in the picture's rectangle, in screen pixels, against the canvas's own
// pixels each drawn as a square of `scale` of them; the game is held so the picture stands still.
export async function picturePixelsShown(page) {
  await page.evaluate(() => {
    pooPage.state = 'held';
  });
  const shot = await page.screenshot({ scale: 'device' });
  return page.evaluate(async (png) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const work = document.createElement('canvas');
    work.width = image.width;
    work.height = image.height;
    work.getContext('2d').drawImage(image, 0, 0);
    const box = document.getElementById('picture').getBoundingClientRect();
    const left = Math.round(box.left * devicePixelRatio);
    const top = Math.round(box.top * devicePixelRatio);
    const width = Math.round(box.width * devicePixelRatio);
    const height = Math.round(box.height * devicePixelRatio);
    const shown = work.getContext('2d').getImageData(left, top, width, height).data;
    const game = document.getElementById('picture').getContext('2d')
                     .getImageData(0, 0, 320, 240).data;
    const scale = pooPage.scale;
    let different = 0;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const s = 4 * (y * width + x);
        const g = 4 * (Math.floor(y / scale) * 320 + Math.floor(x / scale));
        different += shown[s] !== game[g] || shown[s + 1] !== game[g + 1] ||
                     shown[s + 2] !== game[g + 2] ? 1 : 0;
      }
    }
    return { different, width, height, scale };
  }, shot.toString('base64'));
}

// The share of black and the count of white pixels in the band below the restaurant's floor,
// rows 223 to 239, where F12's line shows.
export async function noticeBand(page) {
  return page.evaluate(() => {
    const rgba = document.getElementById('picture').getContext('2d')
                     .getImageData(0, 223, 320, 17).data;
    let black = 0;
    let white = 0;
    for (let i = 0; i < rgba.length; i += 4) {
      black += rgba[i] + rgba[i + 1] + rgba[i + 2] === 0 ? 1 : 0;
      white += Math.min(rgba[i], rgba[i + 1], rgba[i + 2]) > 200 ? 1 : 0;
    }
    return { black: black / (rgba.length / 4), white };
  });
}
