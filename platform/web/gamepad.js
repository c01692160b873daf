// Gamepads on the page, any number, plugged in before or during the game: read once a frame, they
// hold the keys of the keyboard as the desktop build's pads do. The buttons are the browser's
// standard layout.
var PooGamepads = (function() {
  'use strict';

  // The desktop build's table (platform/sdl/gamepad.cpp) by the standard layout's button numbers:
  // the d-pad, A, Start, B and Back. tests/web holds each of the desktop's buttons here.
  var kButtons = [
    {button: 12, key: 'ArrowUp'},
    {button: 13, key: 'ArrowDown'},
    {button: 14, key: 'ArrowLeft'},
    {button: 15, key: 'ArrowRight'},
    {button: 0, key: 'ControlLeft'},
    {button: 9, key: 'Enter'},
    {button: 1, key: 'Escape'},
    {button: 8, key: 'Escape'},
  ];
  // Past a third of the way the stick counts as pushed, so a worn stick at rest is not: the
  // desktop's 11000 of 32767.
  var kStickPushed = 11000 / 32767;

  function pressed(pad, index) {
    var button = pad.buttons[index];
    return !!button && (typeof button === 'object' ? button.pressed : button > 0.5);
  }

  // Fills 'held' (256 bytes by scan code) from every pad now plugged in; true when any of their
  // buttons or sticks is in use.
  function read(scanCodes, held) {
    held.fill(0);
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var used = false;
    for (var i = 0; i < pads.length; ++i) {
      var pad = pads[i];
      if (!pad || !pad.connected) {
        continue;
      }
      kButtons.forEach(function(entry) {
        if (pressed(pad, entry.button)) {
          held[scanCodes[entry.key]] = 1;
          used = true;
        }
      });
      var x = pad.axes[0] || 0;
      var y = pad.axes[1] || 0;
      [[x <= -kStickPushed, 'ArrowLeft'], [x >= kStickPushed, 'ArrowRight'],
       [y <= -kStickPushed, 'ArrowUp'], [y >= kStickPushed, 'ArrowDown']].forEach(function(push) {
        if (push[0]) {
          held[scanCodes[push[1]]] = 1;
          used = true;
        }
      });
    }
    return used;
  }

  return {read: read};
})();
