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
