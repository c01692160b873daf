// Prints the page's CPU time per second beside a bare page that only converts and draws a 320x240
// picture each frame, on the title and in a game, on a desktop window and on a phone's screen,
// with the touch controls shown and without, and the program's memory on each. Each page runs in a
// browser of its own, whose every process is counted; the pages take turns, so that the machine's
// other load falls on them alike.
// Usage: node tests/web/cpu.mjs [rounds] (after tools/build-web.sh and npm ci in tests/web)
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.POO_WEB_DIR || join(top, 'dist', 'web');
const rounds = Number(process.argv[2] || 3);
const kMeasureMs = 5000;
const kClockTicks = 100;

// The bare page: the game's 5-6-5 to RGBA look-up and one putImageData a frame, of a picture
// that moves a row every frame, at the scale the game's page would show it.
const kBarePage = `<!DOCTYPE html><html><head><meta name="viewport" content="width=device-width">
<style>html, body { margin: 0; height: 100%; background: #000; overflow: hidden; }
canvas { position: fixed; image-rendering: pixelated; }</style></head><body>
<canvas width="320" height="240"></canvas><script>
const canvas = document.querySelector('canvas');
const ratio = devicePixelRatio;
const scale = Math.max(1, Math.floor(Math.min(innerWidth * ratio / 320, innerHeight * ratio / 240)));
canvas.style.width = 320 * scale / ratio + 'px';
canvas.style.height = 240 * scale / ratio + 'px';
const context = canvas.getContext('2d');
const image = context.createImageData(320, 240);
const out = new Uint32Array(image.data.buffer);
const colours = new Uint32Array(65536);
for (let c = 0; c < 65536; ++c) {
  const r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
  colours[c] = 0xff000000 | ((b << 3 | b >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (r << 3 | r >> 2);
}
const pixels = new Uint16Array(2 * 320 * 240);
for (let i = 0; i < pixels.length; ++i) {
  pixels[i] = i * 2654435761 >>> 16;
}
let frame = 0;
function draw() {
  requestAnimationFrame(draw);
  const from = pixels.subarray(320 * (frame++ % 240));
  for (let i = 0; i < 320 * 240; ++i) {
    out[i] = colours[from[i]];
  }
  context.putImageData(image, 0, 0);
}
requestAnimationFrame(draw);
</script></body></html>`;

const kDesktop = { viewport: { width: 960, height: 720 } };
const kPhone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true,
                 deviceScaleFactor: 3 };
// The phone's screen without touch: the same picture, no controls.
const kPhoneScreen = { viewport: kPhone.viewport, deviceScaleFactor: 3 };

// CPU seconds of every process started from this one (the browser and its children), but for
// the web server.
function browserSeconds() {
  const root = String(process.pid);
  const parents = {};
  const times = {};
  for (const name of readdirSync('/proc').filter((entry) => /^\d+$/.test(entry))) {
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents[name] = fields[1];
      times[name] = (Number(fields[11]) + Number(fields[12])) / kClockTicks;
    } catch {
      // A process that ended while the list was read.
    }
  }
  let total = 0;
  for (const pid of Object.keys(times).filter((pid) => pid !== String(server.pid))) {
    for (let up = parents[pid]; up; up = parents[up]) {
      if (up === root) {
        total += times[pid];
        break;
      }
    }
  }
  return total;
}

// The program's memory (its heap, stack and statics), kept as the page instantiates it.
function keepProgramMemory() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function(...args) {
    const result = await instantiate.apply(this, args);
    window.pooMemory = Object.values(result.instance.exports)
                           .find((value) => value instanceof WebAssembly.Memory);
    return result;
  };
}

async function startGame(page, device) {
  await page.waitForFunction(() => window.pooPage && pooPage.state !== 'loading');
  if (device === kPhone) {
    await page.touchscreen.tap(2, 2);
  } else {
    await page.keyboard.press('Shift');
  }
  await page.waitForFunction(() => pooPage.state === 'running');
}

async function enterPlay(page, device) {
  if (device === kPhone) {
    const box = await page.locator('[aria-label="Enter"]').boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  } else {
    await page.keyboard.press('Enter');
  }
  await page.waitForFunction(() => Module._PooWebInPlay() === 1);
}

const subjects = [
  { name: 'bare page, desktop', device: kDesktop, bare: true },
  { name: 'title, desktop', device: kDesktop },
  { name: 'play, desktop', device: kDesktop, play: true },
  { name: 'bare page, phone', device: kPhone, bare: true },
  { name: 'title, phone screen, no controls', device: kPhoneScreen },
  { name: 'play, phone screen, no controls', device: kPhoneScreen, play: true },
  { name: 'title, phone with touch controls', device: kPhone },
  { name: 'play, phone with touch controls', device: kPhone, play: true },
];

async function measure(address, subject) {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: ['--disable-gpu', '--no-first-run',
                                                 '--disable-background-networking'] });
  try {
    const page = await (await browser.newContext(subject.device)).newPage();
    await page.addInitScript(keepProgramMemory);
    if (subject.bare) {
      await page.route('**/bare.html', (route) => route.fulfill({ body: kBarePage,
                                                                 contentType: 'text/html' }));
      await page.goto(address + 'bare.html');
    } else {
      await page.goto(address);
      await startGame(page, subject.device);
      if (subject.play) {
        await enterPlay(page, subject.device);
      }
    }
    // Past the start (the title's curtain, play's "Get ready"), then the measure.
    await page.waitForTimeout(3000);
    const [cpu0, wall0] = [browserSeconds(), Date.now()];
    await page.waitForTimeout(kMeasureMs);
    const cpu = (browserSeconds() - cpu0) * 1000 / (Date.now() - wall0);
    const heap = await page.evaluate(() => window.pooMemory ? pooMemory.buffer.byteLength : 0);
    return { cpu, heap };
  } finally {
    await browser.close();
  }
}

const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                 '--directory', site], { stdio: ['ignore', 'pipe', 'ignore'] });
try {
  const address = await new Promise((resolve) => {
    server.stdout.on('data', (chunk) => {
      const port = /port (\d+)/.exec(chunk.toString());
      if (port) {
        resolve(`http://127.0.0.1:${port[1]}/`);
      }
    });
  });
  const figures = subjects.map(() => []);
  for (let round = 0; round < rounds; ++round) {
    for (const [i, subject] of subjects.entries()) {
      figures[i].push(await measure(address, subject));
    }
  }
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const cpu = (i) => median(figures[i].map((figure) => figure.cpu));
  const bare = { [kDesktop.viewport.width]: cpu(0), [kPhone.viewport.width]: cpu(3) };
  console.log('CPU seconds per second, all of the browser\'s processes (median of ' +
              `${rounds} rounds), and the ratio to the bare page on the same screen:`);
  for (const [i, subject] of subjects.entries()) {
    const value = cpu(i);
    const ratio = value / bare[subject.device.viewport.width];
    const heap = Math.max(...figures[i].map((figure) => figure.heap)) / 1048576;
    console.log(`  ${subject.name.padEnd(36)} ${value.toFixed(3)}  x${ratio.toFixed(2)}` +
                (heap ? `  program memory ${heap.toFixed(1)} MB` : ''));
  }
} finally {
  server.kill();
}
