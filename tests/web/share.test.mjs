// Sharing a game on the page: a game played there gives a link with its replay in the fragment;
// the replay is the desktop's very format, which poo-sim plays to the same score; the link opens
// the page and plays the game; a replay file chosen plays too, and a broken one is named in one
// line. Nothing watched is kept.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { address, highScoreScript, openGame, playScript, startPlaying, top, withBrowser }
    from './page.mjs';

const kSim = process.env.POO_SIM || join(top, 'build', 'test', 'poo-sim');
const kEscape = 1;

function keptReplays(page) {
  return page.evaluate(() => Object.keys(localStorage).filter((key) => key.includes('/replays/')));
}

async function watchUntilTheTitle(page) {
  await page.waitForFunction(() => Module._PooWebWatching() === 1);
  const start = await page.evaluate(() => pooPage.steps);
  await playScript(page, { [start + 200]: [kEscape] }, start + 210);
  assert.equal(await page.evaluate(() => Module._PooWebWatching()), 0, 'Escape left it playing');
  assert.ok(await page.evaluate(() => Module._PooWebMenuItem()) >= 0, 'not back on the title');
}

test('a game shared by its link plays again on the page and to its score in poo-sim', async () => {
  await withBrowser([], async (browser) => {
    const player = await openGame(await browser.newContext(), '?seed=3');
    await startPlaying(player);
    await playScript(player, highScoreScript(), 4650);
    await player.waitForFunction(() => !document.querySelector('#share button').hidden);
    await player.click('#share button');
    const link = await player.evaluate(() => pooPage.sharedLink);
    const [kept] = await keptReplays(player);
    const stored = await player.evaluate((key) => localStorage.getItem(key), kept);
    const fragment = new URL(link).hash;
    assert.match(fragment, /^#replay=[A-Za-z0-9_-]+$/);
    const text = Buffer.from(fragment.slice('#replay='.length), 'base64url').toString('latin1');
    assert.equal(text, stored, 'the link does not hold the kept replay');
    assert.match(text, /^poo-replay 1\n[^]*\nname Zorp\nscore 140\n/);

    const folder = mkdtempSync(join(tmpdir(), 'poo-share-'));
    writeFileSync(join(folder, 'shared.replay'), text, 'latin1');
    const sim = spawnSync(kSim, ['--replay', join(folder, 'shared.replay'), '--dir', folder]);
    assert.equal(sim.status, 0, `poo-sim --replay: ${sim.stderr}`);
    assert.equal(sim.stdout.toString(), 'score 140\n');

    const watcher = await openGame(await browser.newContext(), link.slice(address.length));
    await startPlaying(watcher);
    await watchUntilTheTitle(watcher);
    assert.deepEqual(await keptReplays(watcher), [], 'watching kept a replay');
    assert.deepEqual(player.errors, []);
    assert.deepEqual(watcher.errors, []);

    const chooser = await openGame(await browser.newContext());
    await startPlaying(chooser);
    const broken = join(folder, 'broken.replay');
    writeFileSync(broken, text.slice(0, text.length / 2), 'latin1');
    await chooser.setInputFiles('#share input[type=file]', broken);
    await chooser.waitForFunction(() => /replay given cannot be played: .*cut|line/.test(
        document.getElementById('notes').textContent));
    assert.equal(await chooser.evaluate(() => Module._PooWebWatching()), 0);
    await chooser.setInputFiles('#share input[type=file]', join(folder, 'shared.replay'));
    await watchUntilTheTitle(chooser);
  });
});
