// The keys, as the browser's key positions made scan codes: which are the game's and which the
// browser's, what the player's layout prints on them, what they type; and a touch on the title's
// entries, walked to by arrow presses.

// What a US keyboard prints on the keys, until the browser tells the player's own layout.
var kUsLayout = {
  Minus: '-', Equal: '=', BracketLeft: '[', BracketRight: ']', Semicolon: ';', Quote: "'",
  Backquote: '`', Backslash: '\\', Comma: ',', Period: '.', Slash: '/', Space: ' ',
};
// Keys left to the browser: reloading and its own shortcuts. F12 is the game's, which offers the
// picture as a download (the browser's tools open with Control+Shift+I as well).
var kBrowserKeys = {F5: true, MetaLeft: true, MetaRight: true};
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

// A touch on a title entry walks the star there, one arrow press every other pass (the menu
// moves once per press), then chooses it with Enter.
var menuTarget = -1;
var steered = false;
function touchPicture(event) {
  if (page.state !== 'running') {
    return;
  }
  // A tap or a click on the picture ends the title's demo, as a key does: one the title ignores.
  if (Module._PooWebDemoPlaying() === 1) {
    page.pressed[kScanCodes.Space] = 1;
    return;
  }
  if (event.pointerType !== 'touch') {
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
