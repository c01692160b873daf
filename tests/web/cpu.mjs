// Prints the page's CPU time per second beside a bare page that only converts and draws a 320x240
// picture each frame, on a desktop window and on a phone's screen, with the touch controls shown
// and without, and the program's memory on each. The title is measured twice: while its curtain
// rises (3 to 8 s after the start, where the picture changes most) and once it stands still (the
// five seconds after the curtain is gone, as a player idle on the title sees it until the demo
// starts). Each page runs in a browser of its own, whose every thread is counted and sorted by
// what it does; the pages take turns, so that the machine's other load falls on them alike.
// Given another build's folder too, each of its pages takes its turn beside ours, in one run.
// Usage: node tests/web/cpu.mjs [rounds] [another dist/web] (after tools/build-web.sh and npm ci
// in tests/web)
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.POO_WEB_DIR || join(top, 'dist', 'web');
const otherSite = process.argv[3];
const rounds = Number(process.argv[2] || 3);
const kMeasureMs = 5000;
// The curtain is gone and the menu's panel has settled by this step; the demo starts after
// attract_seconds (30 s) on the idle title, well after the measure ends.
const kStillTitleStep = 720;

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

// What each of the browser's threads does, by its name: a renderer's main thread runs the page.
const kThreadKinds = [
  ['sound', /^Audio/],
  ['gamepads', /^Gamepad/],
  ['compositor', /^Compositor$/],
  ['screen', /^VizCompositor/],
];

function threadKind(process, name) {
  if (name === 'chromium' || name === 'CrRendererMain') {
    return process === 'renderer' ? 'page' : 'other';
  }
  const kind = kThreadKinds.find(([, pattern]) => pattern.test(name));
  return kind ? kind[0] : 'other';
}

// CPU seconds of every thread of the processes started from this one (the browser and its
// children, but for the web servers), by kind: the kernel's own count in nanoseconds.
function browserSeconds() {
  const root = String(process.pid);
  const parents = {};
  for (const name of readdirSync('/proc').filter((entry) => /^\d+$/.test(entry))) {
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parents[name] = stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1];
    } catch {
      // A process that ended while the list was read.
    }
  }
  const seconds = { total: 0 };
  for (const pid of Object.keys(parents).filter((pid) => !servers.includes(pid))) {
    let up = parents[pid];
    while (up && up !== root) {
      up = parents[up];
    }
    if (up) {
      addThreads(pid, seconds);
    }
  }
  return seconds;
}

function addThreads(pid, seconds) {
  try {
    const type = /--type=([a-z-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
    for (const task of readdirSync(`/proc/${pid}/task`)) {
      const name = readFileSync(`/proc/${pid}/task/${task}/comm`, 'utf8').trim();
      const used = Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8')
                              .split(' ')[0]) / 1e9;
      const kind = threadKind(type ? type[1] : 'browser', name);
      seconds[kind] = (seconds[kind] || 0) + used;
      seconds.total += used;
    }
  } catch {
    // A process or a thread that ended while it was read.
  }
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

// Past the start (play's "Get ready"), then the measure; the still title waits for its step.
const kScenes = [
  { name: 'title, curtain rising', wait: 3000 },
  { name: 'title, still', step: kStillTitleStep },
  { name: 'play', play: true, wait: 3000 },
];
const kDevices = [
  { name: 'desktop', device: kDesktop },
  { name: 'phone screen, no controls', device: kPhoneScreen },
  { name: 'phone with touch controls', device: kPhone },
];
const subjects = [];
for (const { name, device } of kDevices) {
  if (device !== kPhoneScreen) {
    subjects.push({ name: `bare page, ${name.replace(/ with .*/, '')}`, device, bare: true });
  }
  for (const scene of kScenes) {
    subjects.push({ ...scene, name: `${scene.name}, ${name}`, device });
  }
}
const sites = otherSite ? [site, otherSite] : [site];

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
    if (subject.step) {
      await page.waitForFunction((step) => pooPage.steps >= step, subject.step,
                                 { timeout: 120000 });
    } else {
      await page.waitForTimeout(subject.bare ? 3000 : subject.wait);
    }
    const [cpu0, wall0] = [browserSeconds(), Date.now()];
    await page.waitForTimeout(kMeasureMs);
    const cpu1 = browserSeconds();
    const wall = (Date.now() - wall0) / 1000;
    const cpu = {};
    for (const kind of Object.keys(cpu1)) {
      cpu[kind] = (cpu1[kind] - (cpu0[kind] || 0)) / wall;
    }
    const heap = await page.evaluate(() => window.pooMemory ? pooMemory.buffer.byteLength : 0);
    return { cpu, heap };
  } finally {
    await browser.close();
  }
}

function serve(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                   '--directory', folder], { stdio: ['ignore', 'pipe', 'ignore'] });
  const address = new Promise((resolve) => {
    server.stdout.on('data', (chunk) => {
      const port = /port (\d+)/.exec(chunk.toString());
      if (port) {
        resolve(`http://127.0.0.1:${port[1]}/`);
      }
    });
  });
  return { server, address };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function report(figures) {
  const bare = {};
  for (const [i, subject] of subjects.entries()) {
    if (subject.bare) {
      bare[subject.device.viewport.width] = median(figures[0][i].map((figure) => figure.cpu.total));
    }
  }
  console.log('CPU seconds per second, all of the browser\'s threads (median of ' +
              `${rounds} rounds), and the ratio to the bare page on the same screen` +
              (otherSite ? `, ours | ${otherSite}:` : ':'));
  for (const [i, subject] of subjects.entries()) {
    const columns = (subject.bare ? [0] : sites.map((_, s) => s)).map((s) => {
      const value = median(figures[s][i].map((figure) => figure.cpu.total));
      return `${value.toFixed(3)}  x${(value / bare[subject.device.viewport.width]).toFixed(2)}`;
    });
    const heap = Math.max(...figures[0][i].map((figure) => figure.heap)) / 1048576;
    console.log(`  ${subject.name.padEnd(48)} ${columns.join('  |  ')}` +
                (heap ? `  program memory ${heap.toFixed(1)} MB` : ''));
  }
  console.log('Where it goes (medians, CPU seconds per second), ours' +
              (otherSite ? ' | the other:' : ':'));
  const kinds = ['page', 'compositor', 'screen', 'sound', 'gamepads', 'other'];
  for (const [i, subject] of subjects.entries()) {
    const columns = (subject.bare ? [0] : sites.map((_, s) => s)).map((s) => kinds.map(
        (kind) => `${kind} ${median(figures[s][i].map((figure) => figure.cpu[kind] || 0))
                                 .toFixed(3)}`).join(' '));
    console.log(`  ${subject.name.padEnd(48)} ${columns.join('  |  ')}`);
  }
}

const served = sites.map(serve);
const servers = served.map(({ server }) => String(server.pid));
try {
  const addresses = await Promise.all(served.map(({ address }) => address));
  const figures = sites.map(() => subjects.map(() => []));
  for (let round = 0; round < rounds; ++round) {
    for (const [i, subject] of subjects.entries()) {
      for (const [s, address] of addresses.entries()) {
        if (!subject.bare || s === 0) {
          figures[s][i].push(await measure(address, subject));
        }
      }
    }
  }
  report(figures);
} finally {
  served.forEach(({ server }) => server.kill());
}
