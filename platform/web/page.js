// The page around the game: fits the picture to the window (and the touch controls beside it),
// reads the stored scores before the game starts, schedules one game pass per 60 Hz step, collects
// the keys, the touches and the gamepads, starts sound on the first key or touch, fetches the
// tunes once the game shows, keeps the page for playing offline, and says on the page what the
// browser cannot do.
(function() {
  'use strict';

  // Every file of this build with its size, and the build's name, written in by the build; a
  // page asks for its own build's files only, so that it never mixes two.
  var kBuild = {id: 'unbuilt', files: {}};
  var kTunes = ['music/theme.mp3', 'music/cooking.mp3', 'music/gameover.mp3',
                'music/highscore.mp3'];

  var kStepMs = 1000 / 60;
  // Early by up to a quarter step still counts as on time, so a 60 Hz display's jitter never
  // drops a step; further behind than this (a hidden tab, a stall) the clock starts afresh.
  var kEarlyMs = kStepMs / 4;
  var kStepsBehindBeforeResync = 6;
  var kMostStepsPerFrame = 2;
  var kDataFolder = '/data';

  // The keys the game knows, by the browser's key position, as set-1 scan codes (extended keys
  // as 0x80 + code): the table of platform/scan_codes.h, which a test holds this copy to.
  var kScanCodes = {
    Escape: 1, Digit1: 2, Digit2: 3, Digit3: 4, Digit4: 5, Digit5: 6, Digit6: 7, Digit7: 8,
    Digit8: 9, Digit9: 10, Digit0: 11, Minus: 12, Equal: 13, Backspace: 14, Tab: 15, KeyQ: 16,
    KeyW: 17, KeyE: 18, KeyR: 19, KeyT: 20, KeyY: 21, KeyU: 22, KeyI: 23, KeyO: 24, KeyP: 25,
    BracketLeft: 26, BracketRight: 27, Enter: 28, ControlLeft: 29, KeyA: 30, KeyS: 31, KeyD: 32,
    KeyF: 33, KeyG: 34, KeyH: 35, KeyJ: 36, KeyK: 37, KeyL: 38, Semicolon: 39, Quote: 40,
    Backquote: 41, ShiftLeft: 42, Backslash: 43, KeyZ: 44, KeyX: 45, KeyC: 46, KeyV: 47,
    KeyB: 48, KeyN: 49, KeyM: 50, Comma: 51, Period: 52, Slash: 53, ShiftRight: 54,
    NumpadMultiply: 55, AltLeft: 56, Space: 57, CapsLock: 58, F1: 59, F2: 60, F3: 61, F4: 62,
    F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68, NumLock: 69, ScrollLock: 70, Numpad7: 71,
    Numpad8: 72, Numpad9: 73, NumpadSubtract: 74, Numpad4: 75, Numpad5: 76, Numpad6: 77,
    NumpadAdd: 78, Numpad1: 79, Numpad2: 80, Numpad3: 81, Numpad0: 82, NumpadDecimal: 83,
    IntlBackslash: 86, F11: 87, F12: 88, NumpadEnter: 156, ControlRight: 157, NumpadDivide: 181,
    PrintScreen: 183, AltRight: 184, Pause: 197, Home: 199, ArrowUp: 200, PageUp: 201,
    ArrowLeft: 203, ArrowRight: 205, End: 207, ArrowDown: 208, PageDown: 209, Insert: 210,
    Delete: 211, MetaLeft: 219, MetaRight: 220, ContextMenu: 221,
  };
  // What a US keyboard prints on the keys, until the browser tells the player's own layout.
  var kUsLayout = {
    Minus: '-', Equal: '=', BracketLeft: '[', BracketRight: ']', Semicolon: ';', Quote: "'",
    Backquote: '`', Backslash: '\\', Comma: ',', Period: '.', Slash: '/', Space: ' ',
  };
  // Keys left to the browser: reloading, its tools, and its own shortcuts.
  var kBrowserKeys = {F5: true, F12: true, MetaLeft: true, MetaRight: true};
  // With Control held only the keys of a belch on the move are the game's, with Alt or the
  // system key none but those keys themselves: the rest are the browser's shortcuts (find, zoom,
  // back).
  var kModifierKeys = {
    ControlLeft: true, ControlRight: true, AltLeft: true, AltRight: true, ShiftLeft: true,
    ShiftRight: true, MetaLeft: true, MetaRight: true,
  };
  var kGameKeysWithControl = Object.assign({
    ArrowUp: true, ArrowDown: true, ArrowLeft: true, ArrowRight: true, Enter: true,
    NumpadEnter: true, Escape: true,
  }, kModifierKeys);

  function leftToBrowser(event) {
    if (kBrowserKeys[event.code]) {
      return true;
    }
    if ((event.altKey || event.metaKey) && !kModifierKeys[event.code]) {
      return true;
    }
    return event.ctrlKey && !kGameKeysWithControl[event.code];
  }

  var canvas = document.getElementById('picture');
  var prompt = document.getElementById('prompt');
  var notes = document.getElementById('notes');
  var progress = document.getElementById('progress');

  // What the web backend reads and what the tests watch: `steps` game passes run so far,
  // `saves` writes of the stored files finished, `state` loading, waiting (for a key) or running
  // (any other state leaves the passes to whoever calls `pass`), `bytesToCome` of the build's
  // files, `soundHeld` while the game holds its sound (a pause). The address may fix the random
  // seed (?seed=3) for a game that plays the same every time.
  var seed = /[?&]seed=(\d+)/.exec(window.location.search);
  var page = {
    canvas: canvas,
    audio: null,
    clock: 0,
    scale: 1,
    bytesToCome: null,
    seed: seed ? Number(seed[1]) : null,
    held: new Uint8Array(256),
    touchHeld: new Uint8Array(256),
    pads: [],
    layout: new Int32Array(256),
    pressed: new Uint8Array(256),
    steps: 0,
    saves: 0,
    state: 'loading',
    pass: runPass,
    // The key of that scan code as the page hands it to the game: held on the keyboard or on the
    // touch controls, or pressed since the last read. The gamepads' keys are added to it.
    keyDown: function(code) {
      return !!(page.held[code] || page.pressed[code] || page.touchHeld[code]);
    },
    active: function() {
      return !document.hidden && !focusLost;
    },
    soundHeld: false,
    holdSound: function(hold) {
      page.soundHeld = hold;
      updateSound();
    },
    // Typed text for the name entry: `textWanted` while the game takes it (the page's
    // 'pootextwanted' event tells each change), and `typeText(string)` hands it characters as if
    // typed, '\b' erasing one. What is typed while the game takes none is dropped.
    textWanted: false,
    typed: [],
    wantText: function(on) {
      page.textWanted = on;
      page.typed = [];
      document.dispatchEvent(new Event('pootextwanted'));
    },
    typeText: function(text) {
      if (page.textWanted) {
        Array.from(String(text)).forEach(function(character) {
          page.typed.push(character.codePointAt(0));
        });
      }
    },
  };
  window.pooPage = page;

  var shownNotes = {};
  function note(text) {
    if (shownNotes[text]) {
      return;
    }
    shownNotes[text] = true;
    var line = document.createElement('div');
    line.textContent = text;
    notes.appendChild(line);
  }

  var touch = PooTouch.create(page, kScanCodes);
  var fullScreenButton = document.getElementById('full-screen');
  var nameField = document.getElementById('name');

  // The shortest step of the page's lengths that is a whole number of screen pixels and that
  // browsers lay out exactly (they count in 64ths or 60ths of a page pixel): a picture placed on
  // it starts on a screen pixel's edge, so that no row or column of game pixels comes out thinner.
  function screenPixelGrid(ratio) {
    for (var pixels = 1; pixels <= 256; ++pixels) {
      var step = pixels / ratio;
      if (Math.abs(step * 64 - Math.round(step * 64)) < 1e-6 &&
          Math.abs(step * 60 - Math.round(step * 60)) < 1e-6) {
        return step;
      }
    }
    return 1 / ratio;
  }

  // The largest whole scale that fits the window beside the touch controls, in the screen's own
  // pixels, so that every game pixel is the same square of them at any zoom, and the picture
  // starts on a whole screen pixel; where not even the picture's own size fits, it shrinks to
  // what there is.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var width = window.innerWidth;
    var height = window.innerHeight;
    var room = touch.room(width, height);
    var fits = Math.min(room.width * ratio / 320, room.height * ratio / 240);
    var scale = Math.floor(fits);
    page.scale = Math.max(1, scale);
    var shown = (scale >= 1 ? scale : Math.max(fits, 0.25)) / ratio;
    var picture = {width: 320 * shown, height: 240 * shown};
    var grid = screenPixelGrid(ratio);
    picture.left = Math.floor((room.left + (room.width - picture.width) / 2) / grid) * grid;
    picture.top = Math.floor((room.top + (room.height - picture.height) / 2) / grid) * grid;
    canvas.style.left = picture.left + 'px';
    canvas.style.top = picture.top + 'px';
    // Scaled by a transform, which the browser keeps exact, not by a size, which it rounds.
    canvas.style.transform = 'scale(' + shown + ')';
    if (touch.shown) {
      touch.place(picture, width, height);
    }
    placeFullScreenButton(picture);
  }

  // The full-screen button stays where it covers nothing; over the picture or the controls it
  // shows only while the pointer moves.
  var kButtonShownMs = 3000;
  var buttonCovers = false;
  var buttonTimer = null;
  function overlaps(a, b) {
    return a.left < b.left + b.width && b.left < a.left + a.width &&
           a.top < b.top + b.height && b.top < a.top + a.height;
  }

  function placeFullScreenButton(picture) {
    var button = fullScreenButton.getBoundingClientRect();
    var covered = [picture];
    if (touch.shown) {
      covered.push(document.getElementById('pad').getBoundingClientRect(),
                   document.getElementById('buttons').getBoundingClientRect());
    }
    buttonCovers = covered.some(function(rect) {
      return overlaps(button, rect);
    });
    showFullScreenButton();
  }

  function showFullScreenButton() {
    fullScreenButton.classList.remove('resting');
    clearTimeout(buttonTimer);
    if (buttonCovers) {
      buttonTimer = setTimeout(function() {
        fullScreenButton.classList.add('resting');
      }, kButtonShownMs);
    }
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function() {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function() {
        note('This browser does not allow full screen here.');
      });
    }
  }

  function openAudio() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
      note('This browser has no sound for pages: the game plays silent.');
      return;
    }
    try {
      page.audio = new Context();
    } catch (e) {
      note('The browser found no sound device: the game plays silent.');
    }
  }

  // The sound runs once a key or a click let it (or the browser did from the start), while the tab
  // is shown and the game holds it not.
  var soundAllowed = false;
  function updateSound() {
    if (!page.audio || !soundAllowed) {
      return;
    }
    if (!document.hidden && !page.soundHeld) {
      page.audio.resume().catch(function() {
        note('The browser did not let the sound start: the game plays silent.');
      });
    } else {
      page.audio.suspend();
    }
  }

  function startSound() {
    page.state = 'running';
    prompt.hidden = true;
    soundAllowed = true;
    updateSound();
  }

  // The game pauses while the player is elsewhere: the tab hidden, or the focus taken after it
  // was had (a page that never had the focus is still played).
  var focusLost = false;

  function learnLayout(position, character) {
    var code = kScanCodes[position];
    if (code && character && character.length === 1) {
      page.layout[code] = character.codePointAt(0);
    }
  }

  // The US layout first, then what the browser's layout map says, then every unshifted key
  // pressed, which is what the player's keyboard really prints.
  function readLayout() {
    Object.keys(kScanCodes).forEach(function(position) {
      var letterOrDigit = /^(Key|Digit)(.)$/.exec(position);
      learnLayout(position, letterOrDigit ? letterOrDigit[2].toLowerCase() : kUsLayout[position]);
    });
    if (navigator.keyboard && navigator.keyboard.getLayoutMap) {
      navigator.keyboard.getLayoutMap().then(function(map) {
        map.forEach(function(character, position) {
          learnLayout(position, character);
        });
      }, function() {});
    }
  }

  function onKeyDown(event) {
    // The device's keyboard types into the touch controls' name field, which hands on the text.
    if (event.target === nameField) {
      return;
    }
    touch.show(false);
    if (!event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey) {
      learnLayout(event.code, event.key);
    }
    if (leftToBrowser(event)) {
      return;
    }
    event.preventDefault();
    if (event.code === 'F11') {
      if (!event.repeat) {
        toggleFullScreen();
      }
      return;
    }
    if (page.state === 'waiting') {
      startSound();
      return;
    }
    if (page.state !== 'running') {
      return;
    }
    var code = kScanCodes[event.code];
    if (code) {
      page.held[code] = 1;
      if (!event.repeat) {
        page.pressed[code] = 1;
      }
    }
    if (!event.repeat) {
      typeKey(event);
    }
  }

  // What the key typed, as the browser made it from the layout (Shift, AltGr, a dead key before);
  // a key held types once.
  function typeKey(event) {
    if (event.code === 'Backspace') {
      page.typeText('\b');
    } else if (Array.from(event.key).length === 1 && !event.isComposing && !event.metaKey &&
               !(event.ctrlKey && !event.altKey)) {
      page.typeText(event.key);
    }
  }

  function onKeyUp(event) {
    var code = kScanCodes[event.code];
    if (code) {
      page.held[code] = 0;
      event.preventDefault();
    }
  }

  // One game pass per 60 Hz step, whatever the display's refresh: a faster display runs no pass
  // in some of its frames, a slower one two in some. The game's clock moves by the steps only.
  var nextStep = null;
  function onAnimationFrame() {
    window.requestAnimationFrame(onAnimationFrame);
    if (page.state !== 'running') {
      return;
    }
    var gamepads = PooGamepads.read();
    page.pads = gamepads.pads;
    if (gamepads.used) {
      touch.show(false);
    }
    var now = performance.now();
    if (nextStep === null || now - nextStep > kStepsBehindBeforeResync * kStepMs) {
      nextStep = now;
    }
    for (var n = 0; n < kMostStepsPerFrame && now + kEarlyMs >= nextStep; ++n) {
      runPass();
      nextStep += kStepMs;
    }
    keepAwake();
  }

  // A touch on a title entry walks the star there, one arrow press every other pass (the menu
  // moves once per press), then chooses it with Enter.
  var menuTarget = -1;
  var steered = false;
  function touchPicture(event) {
    if (event.pointerType !== 'touch' || page.state !== 'running') {
      return;
    }
    var box = canvas.getBoundingClientRect();
    menuTarget = Module._PooWebMenuEntryAt(Math.floor((event.clientX - box.left) * 320 / box.width),
                                           Math.floor((event.clientY - box.top) * 240 / box.height));
  }

  function steerMenu() {
    var item = menuTarget < 0 ? -1 : Module._PooWebMenuItem();
    if (item < 0 || steered) {
      menuTarget = item < 0 ? -1 : menuTarget;
      steered = false;
      return;
    }
    if (item === menuTarget) {
      page.pressed[kScanCodes.Enter] = 1;
      menuTarget = -1;
    } else {
      page.pressed[kScanCodes[item < menuTarget ? 'ArrowDown' : 'ArrowUp']] = 1;
      steered = true;
    }
  }

  // While a game is played on a touch device the screen stays on, where the browser can.
  var wakeLock = null;
  function keepAwake() {
    var wanted = touch.shown && !document.hidden && Module._PooWebInPlay() === 1;
    if (wanted && !wakeLock && navigator.wakeLock) {
      wakeLock = navigator.wakeLock.request('screen');
      wakeLock.then(function(lock) {
        lock.addEventListener('release', function() {
          wakeLock = null;
        });
      }, function() {});
    } else if (!wanted && wakeLock) {
      var held = wakeLock;
      wakeLock = null;
      held.then(function(lock) {
        lock.release();
      }, function() {});
    }
  }

  function runPass() {
    steerMenu();
    page.clock = Math.floor(page.steps * kStepMs);
    Module._PooWebPass();
    ++page.steps;
  }


  // The data folder's files live in the browser's storage, an entry a file, read and written
  // there at once, in the very pass in which the game reads or writes them: so the game reads the
  // table again from storage before every save, as on the desktop, and merges what another tab
  // saved meanwhile; a tab that entered nothing writes nothing.
  var kStoredPrefix = 'poo:';
  var kRefused = 'The browser refuses to store data: scores are lost when the page closes.';
  var syncing = false;

  function inDataFolder(path) {
    var absolute = path.charAt(0) === '/' ? path : Module.FS.cwd() + '/' + path;
    return absolute.indexOf(kDataFolder + '/') === 0 ? absolute : null;
  }

  // Storage keeps text: each byte is one character.
  function asText(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 4096) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
    }
    return text;
  }

  function asBytes(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }

  function storedText(path) {
    try {
      return window.localStorage.getItem(kStoredPrefix + path);
    } catch (e) {
      return null;
    }
  }

  function isFile(path) {
    var file = Module.FS.analyzePath(path);
    return file.exists && Module.FS.isFile(file.object.mode);
  }

  // The file as storage has it now, before the game looks at it.
  function readStored(name) {
    var path = inDataFolder(name);
    if (syncing || !path) {
      return;
    }
    var text = storedText(path);
    syncing = true;
    try {
      if (text !== null && (!isFile(path) || asText(Module.FS.readFile(path)) !== text)) {
        Module.FS.writeFile(path, asBytes(text));
      }
    } finally {
      syncing = false;
    }
  }

  function store(name) {
    var path = inDataFolder(name);
    if (syncing || !path) {
      return;
    }
    syncing = true;
    try {
      if (isFile(path)) {
        window.localStorage.setItem(kStoredPrefix + path, asText(Module.FS.readFile(path)));
      } else {
        window.localStorage.removeItem(kStoredPrefix + path);
      }
      ++page.saves;
    } catch (e) {
      note(kRefused);
    } finally {
      syncing = false;
    }
  }

  // When the page goes away the game saves what it has not saved yet.
  function keepTable() {
    if (page.state !== 'loading') {
      Module._PooWebKeepTable();
    }
  }

  function watchDataFolder() {
    var FS = Module.FS;
    [['stat', 0], ['lstat', 0], ['open', 0]].forEach(function(call) {
      var original = FS[call[0]];
      FS[call[0]] = function(path) {
        if (typeof path === 'string') {
          readStored(path);
        }
        return original.apply(FS, arguments);
      };
    });
    var close = FS.close;
    var rename = FS.rename;
    var unlink = FS.unlink;
    FS.close = function(stream) {
      var path = stream.path;
      close(stream);
      if (path && stream.flags & 3) {
        store(path);
      }
    };
    FS.rename = function(from, to) {
      rename(from, to);
      store(from);
      store(to);
    };
    FS.unlink = function(path) {
      unlink(path);
      store(path);
    };
  }

  // The files the page kept in the browser's database before are carried over into storage, once;
  // what storage holds is the data folder from then on.
  var kCarriedOver = kStoredPrefix + 'carried over';
  function carryOverKeptFiles() {
    if (storedText(kCarriedOver) !== null) {
      return;
    }
    Module.FS.readdir(kDataFolder).forEach(function(name) {
      var path = kDataFolder + '/' + name;
      if (isFile(path) && storedText(path) === null) {
        store(path);
      }
    });
    try {
      window.localStorage.setItem(kCarriedOver, '');
    } catch (e) {
      note(kRefused);
    }
  }

  function startGame() {
    Module.FS.chdir(kDataFolder);
    watchDataFolder();
    if (!Module._PooWebStart()) {
      note('The game could not start in this browser.');
      return;
    }
    runPass();
    if (page.audio && page.audio.state !== 'running') {
      page.state = 'waiting';
      prompt.hidden = false;
    } else {
      page.state = 'running';
      soundAllowed = true;
      updateSound();
    }
    window.requestAnimationFrame(onAnimationFrame);
    fetchTunes();
  }

  // The stored files are read before the game starts, so the table it loads is the kept one.
  function readStoredFiles() {
    showProgress('poo.data', kBuild.files['poo.data'] || 0);
    Module.FS.mkdir(kDataFolder);
    Module.FS.mount(Module.FS.filesystems.IDBFS, {}, kDataFolder);
    Module.FS.syncfs(true, function() {
      carryOverKeptFiles();
      startGame();
    });
  }

  // A file of this build, under the page's own folder wherever the page is served from.
  function fileAddress(name) {
    return name + '?build=' + kBuild.id;
  }

  // The bytes still to come, shown as a bar under the picture until every file is here.
  var received = {};
  function showProgress(name, bytes) {
    received[name] = bytes;
    var total = 0;
    var arrived = 0;
    Object.keys(kBuild.files).forEach(function(file) {
      if (file === 'poo.js' || file === 'poo.wasm.gz' || file === 'poo.data' ||
          kTunes.indexOf(file) >= 0) {
        total += kBuild.files[file];
        arrived += Math.min(received[file] || 0, kBuild.files[file]);
      }
    });
    page.bytesToCome = total - arrived;
    progress.hidden = page.bytesToCome <= 0;
    progress.firstElementChild.style.width = (total ? 100 * arrived / total : 100) + '%';
  }

  // A file's bytes, counted as they come. A server that packs the file itself for the way
  // (Content-Encoding) hands over more bytes than it sent: the count is of what the page gets.
  function fetchFile(name) {
    return fetch(fileAddress(name)).then(function(response) {
      if (!response.ok) {
        throw new Error(name + ': ' + response.status);
      }
      if (!response.body) {
        return response.arrayBuffer();
      }
      var reader = response.body.getReader();
      var parts = [];
      var length = 0;
      function readPart() {
        return reader.read().then(function(part) {
          if (part.done) {
            var bytes = new Uint8Array(length);
            var at = 0;
            parts.forEach(function(piece) {
              bytes.set(piece, at);
              at += piece.length;
            });
            return bytes.buffer;
          }
          parts.push(part.value);
          length += part.value.length;
          showProgress(name, length);
          return readPart();
        });
      }
      return readPart();
    }).then(function(bytes) {
      showProgress(name, bytes.byteLength);
      return bytes;
    });
  }

  // The tunes come after the game shows, one after the other in the order they are played; the
  // web backend waits for a tune asked for before it is here.
  var tunesWaited = {};
  var tunesComing = {};
  page.awaitTune = function(path, arrived) {
    if (!tunesComing[path]) {
      return false;
    }
    tunesWaited[path] = arrived;
    return true;
  };

  function fetchTunes() {
    kTunes.forEach(function(name) {
      tunesComing['/' + name] = true;
    });
    Module.FS.mkdirTree('/music');
    kTunes.reduce(function(before, name) {
      return before.then(function() {
        return fetchFile(name);
      }).then(function(bytes) {
        var path = '/' + name;
        var tune = new Uint8Array(bytes);
        Module.FS.writeFile(path, tune);
        delete tunesComing[path];
        if (tunesWaited[path]) {
          tunesWaited[path](tune);
          delete tunesWaited[path];
        }
      });
    }, Promise.resolve()).then(keepForOffline, function(error) {
      note('The tunes could not be loaded (' + error.message + '): the game plays without them.');
    });
  }

  // The program comes gzipped, a tenth of its size (most of it is the pictures), and is unpacked
  // here, whatever the server says of it.
  function fetchProgram() {
    return fetchFile('poo.wasm.gz').then(function(bytes) {
      var head = new Uint8Array(bytes, 0, 2);
      if (head[0] !== 0x1f || head[1] !== 0x8b) {
        return bytes;
      }
      var unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
      return new Response(unpacked).arrayBuffer();
    });
  }

  function instantiateProgram(imports, receiveInstance) {
    fetchProgram().then(function(bytes) {
      return WebAssembly.instantiate(bytes, imports);
    }).then(function(result) {
      receiveInstance(result.instance, result.module);
    }, function(error) {
      note('The game could not be loaded: ' + error.message);
    });
    return {};
  }

  // After one visit the page plays with no network: a service worker keeps this build's files.
  // It is asked for once every file is here, so that it finds them in the browser's cache; each
  // build asks for its own, so that a new build is kept at once for the next visit.
  function keepForOffline() {
    if (!navigator.serviceWorker || kBuild.id === 'unbuilt') {
      return;
    }
    navigator.serviceWorker.register(fileAddress('service-worker.js')).catch(function() {
      note('This browser does not keep the game for playing offline here.');
    });
  }

  function load() {
    readLayout();
    window.addEventListener('resize', fit);
    document.addEventListener('fullscreenchange', fit);
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('keyup', onKeyUp);
    window.addEventListener('blur', function() {
      focusLost = true;
      page.held.fill(0);
    });
    window.addEventListener('focus', function() {
      focusLost = false;
    });
    // A hidden tab runs no frames and its sound holds; nothing races to catch up after. The
    // table is kept then, for the tab may be closed next.
    document.addEventListener('visibilitychange', function() {
      if (document.hidden) {
        keepTable();
      }
      updateSound();
    });
    // A page that goes for good (closed, reloaded) ends a name entry as a closed window does; one
    // kept for the Back button may come back to it.
    window.addEventListener('pagehide', function(event) {
      if (!event.persisted && page.state !== 'loading') {
        Module._PooWebPageClosed();
      }
      keepTable();
    });
    document.addEventListener('pointerdown', function(event) {
      if (event.pointerType === 'touch') {
        touch.show(true);
      }
      showFullScreenButton();
      if (page.state === 'waiting') {
        startSound();
      }
    });
    document.addEventListener('pointermove', showFullScreenButton);
    canvas.addEventListener('pointerdown', touchPicture);
    // A long press is no menu on a touch device.
    document.addEventListener('contextmenu', function(event) {
      if (touch.shown) {
        event.preventDefault();
      }
    });
    touch.onChange = function() {
      prompt.textContent = touch.shown ? 'Tap to start' : 'Press a key to start';
      fit();
    };
    touch.show(window.matchMedia('(pointer: coarse)').matches);
    fit();
    fullScreenButton.addEventListener('mousedown', function(event) {
      event.preventDefault();
    });
    fullScreenButton.addEventListener('click', toggleFullScreen);
    window.addEventListener('error', function(event) {
      note('The game stopped: ' + event.message);
    });

    if (typeof WebAssembly !== 'object') {
      note('This browser cannot run WebAssembly, which the game needs.');
      return;
    }
    if (typeof DecompressionStream !== 'function') {
      note('This browser is too old for the game: it cannot unpack it.');
      return;
    }
    openAudio();
    window.Module = {
      pooPage: page,
      print: function() {},
      printErr: note,
      locateFile: fileAddress,
      // The data file's loader tells how far it is as "... (bytes/total)".
      setStatus: function(status) {
        var bytes = /\((\d+)\/\d+\)/.exec(status);
        if (bytes) {
          showProgress('poo.data', Number(bytes[1]));
        }
      },
      instantiateWasm: instantiateProgram,
      onRuntimeInitialized: readStoredFiles,
      onAbort: function() {
        note('The game stopped with an error.');
      },
    };
    showProgress('poo.js', 0);
    var script = document.createElement('script');
    script.src = fileAddress('poo.js');
    script.onload = function() {
      showProgress('poo.js', kBuild.files['poo.js'] || 0);
    };
    script.onerror = function() {
      note('The game could not be loaded.');
    };
    document.body.appendChild(script);
  }

  load();
})();
