// The page's sound: the voices reach Web Audio already at the page's own rate, through the
// game's own converter, and while a spoken line plays the tune steps down and comes back after;
// a sound that does not speak leaves it where it is.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, startPlaying, withBrowser } from './page.mjs';

const kSpeaking = 'PooWeb.voices.some((voice) => voice && voice.speech && voice.source)';
const kTuneGain = 'PooWeb.underSpeech.node.gain.value';

test('the title greeting steps the tune down and back up, and a beep leaves it alone', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext());
    await startPlaying(page);
    await page.waitForFunction(() => PooWeb.voices.filter(Boolean).length === 28);
    assert.equal(await page.evaluate(() => PooWeb.voices.filter(Boolean).every(
        (voice) => voice.buffer.sampleRate === PooWeb.audio.sampleRate)), true);
    // The title greets the player a moment after it opens.
    await page.waitForFunction(`${kTuneGain} < 0.55`);
    await page.waitForFunction(`${kTuneGain} === 1 && !${kSpeaking}`);
    // The menu's beep, played by the backend as the game plays it, while nobody speaks.
    const lowest = await page.evaluate(`(async () => {
      _poo_web_voice_play(0);
      let lowest = 1;
      while (PooWeb.voices[0].source) {
        if (!${kSpeaking}) {
          lowest = Math.min(lowest, ${kTuneGain});
        }
        await new Promise((resolve) => setTimeout(resolve, 5));
      }
      return lowest;
    })()`);
    assert.equal(lowest, 1);
    assert.deepEqual(page.errors, []);
  });
});

// The title's tune is asked for by the game's first pass, before the page has fetched it: it plays
// once it has come.
test('the title plays its tune, which comes after the game has asked for it', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext());
    await startPlaying(page);
    await page.waitForFunction(() => PooWeb.music !== null && PooWeb.music.source !== null, null,
                               { timeout: 30000 });
    assert.deepEqual(page.errors, []);
  });
});

// Everything the page sends to its speakers, recorded on the way by the page's clock of sound.
function recordTheSpeakers() {
  const connect = AudioNode.prototype.connect;
  window.pooRecorded = { chunks: [], rate: 0 };
  const recorder = `registerProcessor('recorder', class extends AudioWorkletProcessor {
    process(inputs) {
      const input = inputs[0][0];  // none while nothing plays
      this.port.postMessage({ frame: currentFrame, data: input ? input.slice() : new Float32Array(128) });
      return true;
    }
  });`;
  AudioNode.prototype.connect = function(target, ...rest) {
    if (!(target instanceof AudioDestinationNode)) {
      return connect.call(this, target, ...rest);
    }
    const audio = target.context;
    if (!audio.pooBus) {
      audio.pooBus = audio.createGain();
      connect.call(audio.pooBus, target);
      pooRecorded.rate = audio.sampleRate;
      const url = URL.createObjectURL(new Blob([recorder], { type: 'text/javascript' }));
      audio.audioWorklet.addModule(url).then(() => {
        const node = new AudioWorkletNode(audio, 'recorder');
        node.port.onmessage = (event) => pooRecorded.chunks.push(event.data);
        connect.call(audio.pooBus, node);
      });
    }
    return connect.call(this, audio.pooBus, ...rest);
  };
}

// The largest step between two samples of the recording, from the moment the moves begin, against the root mean square of the
// steps within 10 ms of it (leaving out the 1 ms beside it), as tools/sound/steps.py measures
// the desktop's.
const kLargestStep = `(() => {
  const chunks = pooRecorded.chunks, rate = pooRecorded.rate, first = chunks[0].frame;
  const x = new Float64Array(chunks.at(-1).frame + 128 - first);
  chunks.forEach((c) => x.set(c.data, c.frame - first));
  const power = new Float64Array(x.length);
  for (let i = 1; i < x.length; ++i) {
    power[i] = power[i - 1] + (x[i] - x[i - 1]) ** 2;
  }
  const wide = Math.round(0.010 * rate), near = Math.round(0.001 * rate);
  let worst = 0, at = 0;
  const from = Math.max(wide + 1, Math.round(pooRecorded.from * rate) - first);
  for (let i = from; i < x.length - wide - 1; ++i) {
    const around = power[i + wide] - power[i + near] + power[i - near - 1] - power[i - wide - 1];
    const local = Math.max(Math.sqrt(around / (2 * (wide - near))), 1 / 32768);
    const step = Math.abs(x[i] - x[i - 1]) / local;
    if (step > worst) {
      worst = step;
      at = (i + first) / rate - pooRecorded.from;
    }
  }
  return { worst, at };
})()`;

// A steady tone in place of a tune, starting at its crest as a tune cut mid-waveform does: its
// steps never pass 1.5 times their neighbours, so anything larger is a move of the tune heard as
// a click. The tune is driven as the game drives it: it starts, stops and goes on, is restarted
// half-way, and is given up for another, which is paused; the voices are kept quiet.
const kTheTunesMoves = `(async () => {
  PooWeb.voices.forEach((voice) => voice && (voice.gain.gain.value = 0));
  const audio = PooWeb.audio;
  function tone(hertz) {
    const buffer = audio.createBuffer(1, 10 * audio.sampleRate, audio.sampleRate);
    const data = buffer.getChannelData(0);
    for (let i = 0; i < data.length; ++i) {
      data[i] = 0.5 * Math.cos(2 * Math.PI * hertz * i / audio.sampleRate);
    }
    return buffer;
  }
  function open(name, hertz) {
    Module.FS.writeFile('/music/' + name, new Uint8Array(1));  // no tune: the tone stands in
    _poo_web_music_open(allocateUTF8('/music/' + name));
    PooWeb.music.buffer = tone(hertz);
    _poo_web_music_gain(1);
  }
  const later = (seconds) => new Promise((resolve) => {
    const until = audio.currentTime + seconds;
    const wait = () => (audio.currentTime >= until ? resolve() : setTimeout(wait, 10));
    wait();
  });
  await later(0.05);  // past whatever the muted voices were playing
  pooRecorded.from = audio.currentTime;
  open('first.mp3', 440);
  for (const move of [_poo_web_music_play, _poo_web_music_pause, _poo_web_music_play,
                      _poo_web_music_rewind, () => open('second.mp3', 587.33),
                      _poo_web_music_play, _poo_web_music_pause]) {
    move();
    await later(0.4);
  }
})()`;

test('the tune fades where it starts, stops, goes on, is restarted and changes', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await browser.newContext(), '', recordTheSpeakers);
    await startPlaying(page);
    await page.waitForFunction(() => PooWeb.voices.filter(Boolean).length === 28 &&
                                     pooRecorded.chunks.length > 0);
    await page.evaluate(kTheTunesMoves);
    const step = await page.evaluate(kLargestStep);
    assert.ok(step.worst < 4, `a step ${step.worst.toFixed(1)} times its neighbours, ${step.at.toFixed(3)} s into the moves`);
    assert.deepEqual(page.errors, []);
  });
});
