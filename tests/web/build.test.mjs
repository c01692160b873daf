// The web build is the same bytes for the same sources: the sources copied into another folder and
// built there give the very dist/web the tests play, so that a returning player's browser finds
// every unchanged file of a new build already kept.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { test } from 'node:test';
import { top } from './page.mjs';

const site = process.env.POO_WEB_DIR || join(top, 'dist', 'web');

function filesOf(folder) {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
      .filter((entry) => entry.isFile())
      .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)))
      .sort();
}

test('the same sources built in another folder give the same dist/web, byte for byte', () => {
  const copy = mkdtempSync(join(tmpdir(), 'poo-sources-'));
  try {
    // The sources as they are in the work tree, changes not yet committed among them.
    const tracked = execFileSync('git', ['-C', top, 'ls-files', '-z'], { encoding: 'utf8' })
                        .split('\0').filter(Boolean);
    for (const name of tracked) {
      mkdirSync(dirname(join(copy, name)), { recursive: true });
      cpSync(join(top, name), join(copy, name));
    }
    execFileSync(join(copy, 'tools', 'build-web.sh'), { stdio: 'ignore' });
    const built = join(copy, 'dist', 'web');
    assert.deepEqual(filesOf(built), filesOf(site));
    const different = filesOf(site).filter(
        (name) => !readFileSync(join(site, name)).equals(readFileSync(join(built, name))));
    assert.deepEqual(different, [], 'these files differ between the two builds');
  } finally {
    rmSync(copy, { recursive: true, force: true });
  }
});
