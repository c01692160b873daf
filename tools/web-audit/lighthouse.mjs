// Prints Lighthouse's scores of the web build, served by the web tests' own host on a free local
// port and audited in Debian's Chromium: performance and accessibility as a phone sees the page
// (Lighthouse's mobile settings: a mid-range phone, a slow 4G line, simulated), the layout shift
// on the desktop, and every audit that fails. Give it one or more built folders (dist/web by
// default) to measure them side by side in one run.
//   npm ci --prefix tools/web-audit && node tools/web-audit/lighthouse.mjs [FOLDER...]
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { serve } from '../../tests/web/server.mjs';

const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const kMetrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
                  'cumulative-layout-shift', 'speed-index'];

async function audit(address, config) {
  const chrome = await chromeLauncher.launch({
    chromePath: '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-sync'],
  });
  try {
    const flags = { port: chrome.port, output: 'json', logLevel: 'error',
                    onlyCategories: ['performance', 'accessibility', 'best-practices'] };
    return (await lighthouse(address, flags, config)).lhr;
  } finally {
    await chrome.kill();
  }
}

function failing(report) {
  return Object.values(report.audits)
      .filter((item) => item.score !== null && item.score < 1 &&
                        item.scoreDisplayMode !== 'informative' &&
                        item.scoreDisplayMode !== 'manual' && item.scoreDisplayMode !== 'notApplicable')
      .map((item) => `${item.id} ${item.score}`);
}

const folders = process.argv.slice(2);
for (const folder of folders.length ? folders : [join(top, 'dist', 'web')]) {
  const server = await serve(folder, { packedCopies: true });
  try {
    const phone = await audit(server.address, undefined);
    const desktop = await audit(server.address, desktopConfig);
    const score = (report, name) => report.categories[name].score.toFixed(2);
    console.log(`${folder}:`);
    console.log(`  phone: performance ${score(phone, 'performance')}, accessibility` +
                ` ${score(phone, 'accessibility')}, best practices ${score(phone, 'best-practices')}`);
    console.log(`  phone: ${kMetrics.map((id) => `${id} ${phone.audits[id].displayValue}`)
                                .join(', ')}`);
    console.log(`  desktop: performance ${score(desktop, 'performance')}, layout shift` +
                ` ${desktop.audits['cumulative-layout-shift'].displayValue}`);
    console.log(`  phone, below full marks: ${failing(phone).join(', ') || 'none'}`);
  } finally {
    await server.stop();
  }
}
