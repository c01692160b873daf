// The game's own pictures and the canvas held to them, for the web tests and the figures scripts
// alike: this module starts nothing, so a script that only prints figures can use it.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// A 24-bit picture from resources/ as the game's 5-6-5 pixels, top row first.
export function picture(number) {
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
export const kTitle = picture(114);
export const kFloor = picture(102);
export const kSidePanel = { left: 276, right: 320 };

// The share of the canvas's pixels, in the given columns, that equal the picture's.
export async function likeness(page, expected, columns = { left: 0, right: 320 }) {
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
