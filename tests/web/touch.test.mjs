// The page on phones and on the desktop: the touch controls beside or below the picture and never
// on it, none at all without touch, and nothing of the page's own over the picture.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { highScoreScript, kTitle, openGame, picture, picturePixelsShown, playScript, startPlaying,
         tableOnScreen, waitForLikeness, withBrowser } from './page.mjs';

const kControls = ['Up', 'Down', 'Left', 'Right', 'Belch', 'Enter', 'Esc', 'Pause'];

const kPhones = [
  { what: 'a phone held upright', viewport: { width: 390, height: 844 } },
  { what: 'a phone held sideways', viewport: { width: 844, height: 390 } },
];

function phoneContext(browser, phone) {
  return browser.newContext({ viewport: phone.viewport, hasTouch: true, isMobile: true,
                              deviceScaleFactor: 2 });
}

function overlap(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Past the prompt by a tap, if the browser waits for one before it plays sound.
async function startByTouch(page) {
  await page.waitForFunction(() => window.pooPage && pooPage.state !== 'loading');
  if (await page.evaluate(() => pooPage.state === 'waiting')) {
    assert.equal(await page.textContent('#prompt'), 'Tap to start');
    await page.touchscreen.tap(2, 2);
  }
  await page.waitForFunction(() => pooPage.state === 'running');
}

for (const phone of kPhones) {
  test(`on ${phone.what} the controls show around the picture, none on it`, async () => {
    await withBrowser([], async (browser) => {
      const page = await openGame(await phoneContext(browser, phone));
      await startByTouch(page);
      const picture = await page.locator('#picture').boundingBox();
      const { scale, ratio, view } = await page.evaluate(
          () => ({ scale: pooPage.scale, ratio: devicePixelRatio,
                   view: { width: innerWidth, height: innerHeight } }));
      assert.equal(picture.width * ratio, 320 * scale, 'the picture is not at a whole scale');
      assert.equal(picture.height * ratio, 240 * scale, 'the picture is not at a whole scale');
      const around = [...kControls.map((name) => `[aria-label="${name}"]`), '#full-screen'];
      for (const selector of around) {
        const control = page.locator(selector);
        assert.ok(await control.isVisible(), `${selector} does not show`);
        const box = await control.boundingBox();
        assert.ok(!overlap(box, picture), `${selector} covers the picture`);
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= view.width &&
                  box.y + box.height <= view.height, `${selector} is off the screen`);
      }
      const side = phone.viewport.width > phone.viewport.height;
      const pad = await page.locator('#pad').boundingBox();
      const buttons = await page.locator('#buttons').boundingBox();
      if (side) {
        assert.ok(pad.x + pad.width <= picture.x && buttons.x >= picture.x + picture.width,
                  'the controls are not in the bars beside the picture');
      } else {
        assert.ok(pad.y >= picture.y + picture.height && buttons.y >= picture.y + picture.height,
                  'the controls are not below the picture');
      }
      // A finger on the picture neither zooms nor scrolls nor selects, and a long press opens no
      // menu.
      const finger = await page.evaluate(() => {
        const canvas = document.getElementById('picture');
        const style = getComputedStyle(canvas);
        const press = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
        return { action: style.touchAction, select: style.userSelect,
                 menu: canvas.dispatchEvent(press) };
      });
      assert.deepEqual(finger, { action: 'none', select: 'none', menu: false });
      assert.deepEqual(page.errors, []);
    });
  });
}

// Each control by its accessible name, and the key a finger on it holds.
const kControlKeys = [
  { what: 'Up', key: 200 }, { what: 'Down', key: 208 }, { what: 'Left', key: 203 },
  { what: 'Right', key: 205 }, { what: 'Belch', key: 29 }, { what: 'Enter', key: 28 },
  { what: 'Esc', key: 1 }, { what: 'Pause', key: 197 },
];

test('a finger on each control holds its key while it rests there', async () => {
  await withBrowser([], async (browser) => {
    const context = await phoneContext(browser, kPhones[1]);
    const page = await openGame(context);
    const touchscreen = await context.newCDPSession(page);
    await startByTouch(page);
    await page.evaluate(() => {
      pooPage.state = 'scripted';
    });
    const keysAfterPasses = (passes) => page.evaluate((passes) => {
      for (let n = 0; n < passes; ++n) {
        pooPage.pass();
      }
      return Array.from({ length: 256 }, (_, code) => code)
          .filter((code) => Module._PooWebKeyDown(code));
    }, passes);
    for (const control of kControlKeys) {
      const box = await page.locator(`[aria-label="${control.what}"]`).boundingBox();
      await touchscreen.send('Input.dispatchTouchEvent', {
        type: 'touchStart',
        touchPoints: [{ id: 1, x: box.x + box.width / 2, y: box.y + box.height / 2 }],
      });
      await page.waitForFunction(() => pooPage.touchHeld.some(Boolean));
      assert.deepEqual(await keysAfterPasses(3), [control.key], control.what);
      await touchscreen.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await page.waitForFunction(() => !pooPage.touchHeld.some(Boolean));
      assert.deepEqual(await keysAfterPasses(1), [], `${control.what} let go`);
    }
    assert.deepEqual(page.errors, []);
  });
});

test('a touch on a title entry walks the star there and chooses it', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await phoneContext(browser, kPhones[0]));
    await startByTouch(page);
    await waitForLikeness(page, kTitle, undefined, 10000);
    const box = await page.locator('#picture').boundingBox();
    const scale = box.width / 320;
    // "High Scores", the second entry: the star walks down one and Enter shows the table.
    await page.touchscreen.tap(box.x + 230 * scale, box.y + 160 * scale);
    await waitForLikeness(page, picture(110), { left: 0, right: 80 }, 3000);
    assert.deepEqual(page.errors, []);
  });
});

test('a key or a gamepad hides the touch controls, and the next touch shows them again',
     async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await phoneContext(browser, kPhones[0]), '', () => {
      window.pooTestPads = [];
      navigator.getGamepads = () => window.pooTestPads;
    });
    await startByTouch(page);
    assert.ok(await page.isVisible('#pad'));
    await page.keyboard.press('Shift');
    await page.waitForFunction(() => document.getElementById('touch').hidden);
    const picture = await page.locator('#picture').boundingBox();
    assert.ok(picture.y + picture.height / 2 > 844 / 2 - 1, 'the picture did not take the room back');
    await page.touchscreen.tap(2, 2);
    await page.waitForFunction(() => !document.getElementById('touch').hidden);
    await page.evaluate(() => {
      pooTestPads.push({ connected: true, axes: [0, 0], buttons: [{ pressed: true, value: 1 }] });
    });
    await page.waitForFunction(() => document.getElementById('touch').hidden);
  });
});

test('on the desktop no controls show, and nothing covers the picture', async () => {
  await withBrowser([], async (browser) => {
    // A 4:3 window, where the picture fills it to the corners.
    const page = await openGame(await browser.newContext({ viewport: { width: 960, height: 720 } }));
    await page.waitForFunction(() => window.pooPage && pooPage.state !== 'loading');
    await page.mouse.move(480, 360);
    await page.keyboard.press('Shift');
    await page.waitForFunction(() => pooPage.state === 'running');
    for (const name of kControls) {
      assert.equal(await page.isVisible(`[aria-label="${name}"]`), false, `${name} shows`);
    }
    // The full-screen button, over the picture here, rests once the mouse does.
    await page.waitForFunction(
        () => getComputedStyle(document.getElementById('full-screen')).visibility === 'hidden',
        null, { timeout: 10000 });
    await page.evaluate(() => {
      pooPage.state = 'held';
    });
    const shown = await picturePixelsShown(page);
    assert.equal(shown.width, 960);
    assert.equal(shown.different, 0, `${shown.different} pixels of the picture are not the game's`);
    await page.mouse.move(500, 300);
    assert.ok(await page.isVisible('#full-screen'), 'the button did not come back on a move');
    assert.deepEqual(page.errors, []);
  });
});

// The high-score game of the replays, with Poo belching as he turns left, in scan codes by frame.
function belchingGame() {
  const frames = highScoreScript();
  for (let frame = 1650; frame <= 1700; ++frame) {
    frames[frame] = frame <= 1655 ? [203, 29] : [203];
  }
  return frames;
}

const kTouchable = [1, 28, 29, 200, 203, 205, 208];

// Where a finger goes for each key the controls hold: the pad's finger (one for every arrow, so
// it slides from one to the next) and one finger for each button.
async function fingerPlaces(page) {
  const middle = async (selector) => {
    const box = await page.locator(selector).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2, reach: box.width * 0.35 };
  };
  const pad = await middle('#pad');
  return {
    200: { id: 1, x: pad.x, y: pad.y - pad.reach }, 208: { id: 1, x: pad.x, y: pad.y + pad.reach },
    203: { id: 1, x: pad.x - pad.reach, y: pad.y }, 205: { id: 1, x: pad.x + pad.reach, y: pad.y },
    29: { id: 2, ...(await middle('[aria-label="Belch"]')) },
    28: { id: 3, ...(await middle('[aria-label="Enter"]')) },
    1: { id: 4, ...(await middle('[aria-label="Esc"]')) },
  };
}

// Plays frames through the touch controls, frame by frame: before each pass the fingers on the
// screen are those of the keys the frame holds.
async function touchPlayer(page, touchscreen) {
  const places = await fingerPlaces(page);
  let down = [];
  return (frames, until) => playByTouch(page, touchscreen, places, frames, until, down,
                                        (fingers) => {
                                          down = fingers;
                                        });
}

async function playByTouch(page, touchscreen, places, frames, until, down, fingersDown) {
  const fingersAt = (frame) => (frames[frame] || []).filter((code) => kTouchable.includes(code))
                                   .map((code) => places[code]).sort((a, b) => a.id - b.id);
  const key = (fingers) => JSON.stringify(fingers);
  await page.evaluate(() => {
    pooPage.state = 'scripted';
  });
  let frame = await page.evaluate(() => pooPage.steps);
  while (frame <= until) {
    const fingers = fingersAt(frame);
    if (key(fingers) !== key(down)) {
      // A finger lifts only with all the others (the browser's touch emulation knows no other
      // way); those that stay are put down again in the same gap between two passes.
      if (down.some((old) => !fingers.some((finger) => finger.id === old.id))) {
        await touchscreen.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        down = [];
      }
      if (fingers.length > 0) {
        const added = fingers.some((finger) => !down.some((old) => old.id === finger.id));
        await touchscreen.send('Input.dispatchTouchEvent', {
          type: added ? 'touchStart' : 'touchMove',
          touchPoints: fingers.map(({ id, x, y }) => ({ id, x, y })),
        });
      }
      down = fingers;
      fingersDown(fingers);
      // Moves reach the page with its next frame: the pass waits for them.
      const codes = (frames[frame] || []).filter((code) => kTouchable.includes(code));
      await page.waitForFunction((codes) => pooPage.touchHeld.every(
          (held, code) => !!held === codes.includes(code)), codes);
    }
    let next = frame + 1;
    while (next <= until && key(fingersAt(next)) === key(fingers)) {
      ++next;
    }
    await page.evaluate((next) => {
      while (pooPage.steps < next) {
        pooPage.pass();
      }
    }, next);
    frame = next;
  }
}

// The canvas's pixels as they are.
function canvasPixels(page) {
  return page.evaluate(() => Array.from(document.getElementById('picture').getContext('2d')
                                            .getImageData(0, 0, 320, 240).data));
}

test('a game played by touch, walking and belching at once, ends in the table with a name ' +
     'typed on the device keyboard', async () => {
  await withBrowser([], async (browser) => {
    const frames = belchingGame();
    // The same game on the keyboard, for what the touch game must show.
    const keys = await openGame(await browser.newContext(), '?seed=3');
    await startPlaying(keys);
    await playScript(keys, frames, 1670);
    const belching = await canvasPixels(keys);
    // Its name is typed by the script's keys, "Zorb", Backspace, "p".
    await playScript(keys, frames, 4650);
    const table = await tableOnScreen(keys);

    const context = await phoneContext(browser, kPhones[0]);
    const page = await openGame(context, '?seed=3');
    const touchscreen = await context.newCDPSession(page);
    await startByTouch(page);
    const play = await touchPlayer(page, touchscreen);
    await play(frames, 1655);
    assert.ok(await page.evaluate(() => pooPage.keyDown(203) && pooPage.keyDown(29)),
              'the pad and the belch button are not held together');
    await play(frames, 1670);
    assert.deepEqual(await canvasPixels(page), belching, 'the touch game is another game');
    await play(frames, 4545);
    // The card at rest asks for the name, and the field opens that the device's keyboard types
    // into.
    assert.ok(await page.isVisible('#name'), 'no field to type the name into');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'name');
    const field = await page.locator('#name').boundingBox();
    const shown = await page.locator('#picture').boundingBox();
    assert.ok(!overlap(field, shown), 'the name field covers the picture');
    // A sign the font cannot draw, rubbed out again, costs the name none of its letters.
    await page.keyboard.type('Zorb\u2603');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('p');
    await play(frames, 4650);
    assert.equal(await page.isVisible('#name'), false, 'the field stays after the name entry');
    assert.ok(table.includes('#'), 'no table on the keyboard game\'s screen');
    assert.equal(await tableOnScreen(page), table, 'the table is not the keyboard game\'s');
    assert.ok(await page.isVisible('#pad'), 'the touch controls went');
    assert.deepEqual(page.errors, []);
  });
});

// The browser's screen-awake lock, as a phone's page sees it, with what was asked of it kept.
const stubWakeLock = () => {
  window.pooWakeLocks = [];
  Object.defineProperty(navigator, 'wakeLock', { value: {
    request: async (type) => {
      const lock = new EventTarget();
      lock.type = type;
      lock.released = false;
      lock.release = async () => {
        lock.released = true;
      };
      window.pooWakeLocks.push(lock);
      return lock;
    },
  } });
};

test('on a phone the screen is kept awake while a game is played, and let go after', async () => {
  await withBrowser([], async (browser) => {
    const page = await openGame(await phoneContext(browser, kPhones[1]), '', stubWakeLock);
    await startByTouch(page);
    await page.waitForFunction(() => pooPage.steps > 30);
    assert.equal(await page.evaluate(() => pooWakeLocks.length), 0, 'awake on the title');
    const tap = async (name) => {
      const box = await page.locator(`[aria-label="${name}"]`).boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    await tap('Enter');
    await page.waitForFunction(() => pooWakeLocks.length === 1 && !pooWakeLocks[0].released);
    assert.equal(await page.evaluate(() => pooWakeLocks[0].type), 'screen');
    // Escape counts once "Get ready" is over.
    const end = Date.now() + 15000;
    while (!await page.evaluate(() => pooWakeLocks[0].released) && Date.now() < end) {
      await tap('Esc');
      await page.waitForTimeout(250);
    }
    await waitForLikeness(page, kTitle, undefined, 1000);
    assert.ok(await page.evaluate(() => pooWakeLocks[0].released), 'still awake on the title');
    assert.equal(await page.evaluate(() => pooWakeLocks.length), 1);
    assert.deepEqual(page.errors, []);
  });
});

// How a game on a phone ends: the field for the name (and with it the device's keyboard) shows
// and takes the focus only while the card asks for a name, and it shows the name as the table will
// get it, signs the font cannot draw left out.
const kEndings = [
  { what: 'without a high score', frames: { 100: [28], 1800: [28] }, until: 2500, asked: false },
  { what: 'with a high score', frames: highScoreScript(), until: 4560, asked: true,
    typed: 'Zo\u00eb 9', shows: 'Zo 9' },
];

for (const ending of kEndings) {
  test(`on a phone a game ${ending.what} shows the name field only while the card asks for a ` +
       'name', async () => {
    await withBrowser([], async (browser) => {
      const page = await openGame(await phoneContext(browser, kPhones[0]), '?seed=3');
      await startByTouch(page);
      const seen = await page.evaluate(({ frames, until }) => {
        pooPage.state = 'scripted';
        const field = document.getElementById('name');
        const wrong = [];
        let shown = 0;
        while (pooPage.steps <= until) {
          pooPage.held.fill(0);
          for (const code of frames[pooPage.steps] || []) {
            pooPage.held[code] = 1;
          }
          const step = pooPage.steps;
          pooPage.pass();
          const asked = Module._PooWebNameAsked() === 1;
          const visible = !field.hidden && field.offsetWidth > 0;
          if (visible !== asked || (document.activeElement === field) !== asked) {
            wrong.push(step);
          }
          shown += visible ? 1 : 0;
        }
        return { shown, wrong: wrong.slice(0, 5) };
      }, { frames: ending.frames, until: ending.until });
      assert.deepEqual(seen.wrong, [], 'the field does not follow the card');
      assert.equal(seen.shown > 0, ending.asked, `the field showed in ${seen.shown} passes`);
      if (ending.typed) {
        await page.keyboard.type(ending.typed);
        await page.evaluate(() => pooPage.pass());
        assert.equal(await page.inputValue('#name'), ending.shows);
        assert.equal(await page.evaluate(() => Module.UTF8ToString(Module._PooWebName())),
                     ending.shows);
      }
      assert.deepEqual(page.errors, []);
    });
  });
}
