#!/usr/bin/env node
// Prints what Chromium's own Web Audio does to an 11025 Hz sound played in a page of another
// rate, as the game's page once played them: how much of a tone comes through and how far below
// it the mirror images stay (above 5.5 kHz; for 5 kHz, from 6 kHz up), rendered offline in
// Debian's Chromium. And whether a buffer at the page's own rate, as the game now hands it over,
// comes out sample for sample. With --render, it writes each sound of SOUND_FOLDER as the
// browser's own conversion plays it at 44,100 Hz into OUT_FOLDER, for tools/sound/recognise.py.
// A figure to read, not a test. Needs the web tests' driver (npm ci --prefix tests/web) and
// chromium.
//
//     node tools/sound/browser_resampling.mjs [--render SOUND_FOLDER OUT_FOLDER]
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const { chromium } = createRequire(join(top, 'tests', 'web', 'package.json'))('playwright-core');

function measure() {
  // Runs in the page.
  const recorded = 11025;
  async function render(rate, bufferRate, fill, frames) {
    const context = new OfflineAudioContext(1, Math.ceil(frames * rate / bufferRate), rate);
    const buffer = context.createBuffer(1, frames, bufferRate);
    fill(buffer.getChannelData(0));
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.start();
    return { input: buffer.getChannelData(0), output: (await context.startRendering()).getChannelData(0) };
  }
  function through(x, rate, tone) {
    const window = 4096;
    const start = Math.floor(x.length / 2 - window / 2);
    const shaped = new Float64Array(window);
    let sum = 0;
    for (let i = 0; i < window; ++i) {
      const a = 2 * Math.PI * i / (window - 1);
      const w = 0.35875 - 0.48829 * Math.cos(a) + 0.14128 * Math.cos(2 * a) - 0.01168 * Math.cos(3 * a);
      shaped[i] = x[start + i] * w;
      sum += w;
    }
    const at = (hertz) => {
      let re = 0, im = 0;
      for (let i = 0; i < window; ++i) {
        re += shaped[i] * Math.cos(-2 * Math.PI * hertz * i / rate);
        im += shaped[i] * Math.sin(-2 * Math.PI * hertz * i / rate);
      }
      return Math.hypot(re, im);
    };
    const bin = rate / window;
    const from = tone >= 5000 ? 6000 : recorded / 2;
    let image = 0;
    for (let k = 0; k <= window / 2; ++k) {
      if (k * bin >= from && Math.abs(k * bin - tone) >= 4 * bin) {
        image = Math.max(image, at(k * bin));
      }
    }
    const signal = at(tone);
    return { gain: 20 * Math.log10(signal / (0.8 * 127 / 128 * sum / 2)), images: 20 * Math.log10(signal / image) };
  }
  return (async () => {
    const rows = [];
    for (const rate of [44100, 48000]) {
      for (const tone of [1000, 2000, 3000, 4000, 4500, 5000]) {
        const { output } = await render(rate, recorded, (d) => {
          for (let i = 0; i < d.length; ++i) {
            d[i] = (Math.round(128 + 127 * 0.8 * Math.sin(2 * Math.PI * tone * i / recorded)) - 128) / 128;
          }
        }, Math.floor(recorded / 2));
        rows.push({ rate, tone, ...through(output, rate, tone) });
      }
    }
    let seed = 1;
    const { input, output } = await render(44100, 44100, (d) => {
      for (let i = 0; i < d.length; ++i) {
        seed = (seed * 214013 + 2531011) % 4294967296;
        d[i] = ((seed >>> 16) & 0x7fff) / 32768 - 0.5;
      }
    }, 44100);
    let differs = 0;
    for (let i = 0; i < input.length; ++i) {
      differs = Math.max(differs, Math.abs(input[i] - output[i]));
    }
    return { rows, differs };
  })();
}

// One of the game's sounds (8-bit mono, the plain 44-byte header) as the page once played it.
function render({ bytes, rate }) {
  const context = new OfflineAudioContext(1, Math.ceil(bytes.length * rate / 11025), rate);
  const buffer = context.createBuffer(1, bytes.length, 11025);
  const data = buffer.getChannelData(0);
  bytes.forEach((v, i) => { data[i] = (v - 128) / 128; });
  const source = context.createBufferSource();
  source.buffer = buffer;
  source.connect(context.destination);
  source.start();
  return context.startRendering().then((out) => Array.from(out.getChannelData(0)));
}

function wave(samples, rate) {
  const out = Buffer.alloc(44 + samples.length * 2);
  out.write('RIFF', 0);
  out.writeUInt32LE(36 + samples.length * 2, 4);
  out.write('WAVEfmt ', 8);
  out.writeUInt32LE(16, 16);
  out.writeUInt16LE(1, 20);
  out.writeUInt16LE(1, 22);
  out.writeUInt32LE(rate, 24);
  out.writeUInt32LE(rate * 2, 28);
  out.writeUInt16LE(2, 32);
  out.writeUInt16LE(16, 34);
  out.write('data', 36);
  out.writeUInt32LE(samples.length * 2, 40);
  samples.forEach((v, i) => out.writeInt16LE(Math.round(Math.max(-1, Math.min(1, v)) * 32767), 44 + 2 * i));
  return out;
}

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--disable-gpu'] });
try {
  const page = await browser.newPage();
  if (process.argv[2] === '--render') {
    const [from, to] = process.argv.slice(3);
    mkdirSync(to, { recursive: true });
    for (const name of readdirSync(from).filter((n) => n.endsWith('.wav'))) {
      const bytes = Array.from(readFileSync(join(from, name)).subarray(44));
      writeFileSync(join(to, name), wave(await page.evaluate(render, { bytes, rate: 44100 }), 44100));
    }
  } else {
    const { rows, differs } = await page.evaluate(measure);
    console.log(`Chromium ${browser.version()}, an 11025 Hz buffer played in a page at:`);
    console.log('tone Hz   44100 Hz gain / images     48000 Hz gain / images');
    for (const tone of [...new Set(rows.map((r) => r.tone))]) {
      const cells = rows.filter((r) => r.tone === tone)
        .map((r) => `${r.gain.toFixed(2).padStart(9)} dB / ${r.images.toFixed(1).padStart(5)} dB`);
      console.log(`${String(tone).padEnd(7)} ${cells.join('  ')}`);
    }
    console.log(`a buffer at the page's own rate: largest change of a sample ${differs}`);
  }
} finally {
  await browser.close();
}
