// The page's shared state: its elements, the object the web backend reads and the tests watch
// (window.pooPage), and the notes that say on the page what the browser cannot do.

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
  // Typed text for the name entry: `textWanted` while the game takes it, and `typeText(string)`
  // hands it characters as if typed, '\b' erasing one. What is typed while the game takes none is
  // dropped. `nameAsked` while the card asks for a name (the page's 'poonameasked' event tells
  // each change), for which alone a phone's keyboard comes up.
  textWanted: false,
  nameAsked: false,
  typed: [],
  wantText: function(on) {
    page.textWanted = on;
    page.typed = [];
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
