// Gamepads on the page, any number, plugged in before or during the game: read once a frame into
// what the game takes from them (platform/web/gamepad.cpp gives them their keys, as on the
// desktop).
var PooGamepads = (function() {
  'use strict';

  // A pad counts as in use, and the touch controls give way, once a button is down or a stick is
  // pushed this far.
  var kInUse = 0.5;

  function pressed(button) {
    return typeof button === 'object' ? button.pressed : button > 0.5;
  }

  // The pads plugged in now: for each, its buttons by their standard place (true: down) and its
  // axes; and whether any is in use.
  function read() {
    var found = navigator.getGamepads ? navigator.getGamepads() : [];
    var pads = [];
    var used = false;
    for (var i = 0; i < found.length; ++i) {
      var pad = found[i];
      if (!pad || !pad.connected) {
        continue;
      }
      var buttons = Array.prototype.map.call(pad.buttons, pressed);
      var axes = Array.prototype.slice.call(pad.axes, 0, 2);
      used = used || buttons.some(Boolean) || axes.some(function(place) {
        return Math.abs(place) >= kInUse;
      });
      pads.push({buttons: buttons, axes: axes});
    }
    return {pads: pads, used: used};
  }

  return {read: read};
})();
