// The controls a phone or a tablet plays with: a direction pad that holds an arrow key while a
// finger rests on it (sliding turns), and buttons for belch, Enter, Escape and pause, each finger
// on its own, so Poo walks and belches at once. They sit beside the picture in landscape and below
// it in portrait, never on it. A name is typed on the device's own keyboard, through a text field
// in the pad's place that hands each character to the game.
var PooTouch = (function() {
  'use strict';

  // Free space around each group of controls, in CSS pixels, as they are laid out at ease and
  // packed tight.
  var kMargin = 8;
  var kTightMargin = 4;
  // A finger this near the pad's middle holds no direction.
  var kPadDeadZone = 0.2;

  // 'page' is the page's shared state (held keys by scan code in page.touchHeld, presses in
  // page.pressed); 'codes' the scan codes by key position.
  function create(page, codes) {
    var controls = document.getElementById('touch');
    var pad = document.getElementById('pad');
    var buttons = document.getElementById('buttons');
    var name = document.getElementById('name');
    var fingers = {};
    var margin = kMargin;
    var api = {shown: false, onChange: function() {}};

    function holdKeys() {
      page.touchHeld.fill(0);
      Object.keys(fingers).forEach(function(id) {
        var code = fingers[id];
        if (code) {
          page.touchHeld[code] = 1;
        }
      });
    }

    function setFinger(id, code) {
      if (code && fingers[id] !== code) {
        page.pressed[code] = 1;
      }
      fingers[id] = code;
      holdKeys();
    }

    function letGo(event) {
      delete fingers[event.pointerId];
      holdKeys();
    }

    // The direction of the finger from the pad's middle, snapped to the nearer axis.
    function padDirection(event) {
      var box = pad.getBoundingClientRect();
      var dx = (event.clientX - box.left) / box.width - 0.5;
      var dy = (event.clientY - box.top) / box.height - 0.5;
      if (Math.max(Math.abs(dx), Math.abs(dy)) < kPadDeadZone / 2) {
        return 0;
      }
      if (Math.abs(dx) > Math.abs(dy)) {
        return codes[dx < 0 ? 'ArrowLeft' : 'ArrowRight'];
      }
      return codes[dy < 0 ? 'ArrowUp' : 'ArrowDown'];
    }

    function follow(element, keyOf) {
      element.addEventListener('pointerdown', function(event) {
        event.preventDefault();
        element.setPointerCapture(event.pointerId);
        setFinger(event.pointerId, keyOf(event));
      });
      element.addEventListener('pointermove', function(event) {
        if (event.pointerId in fingers) {
          setFinger(event.pointerId, keyOf(event));
        }
      });
      element.addEventListener('pointerup', letGo);
      element.addEventListener('pointercancel', letGo);
      element.addEventListener('lostpointercapture', letGo);
    }

    follow(pad, padDirection);
    Array.prototype.forEach.call(controls.querySelectorAll('button[data-key]'), function(button) {
      var code = codes[button.dataset.key];
      follow(button, function() {
        return code;
      });
      // A screen reader's activation, which comes as a click with no pointer before it.
      button.addEventListener('click', function(event) {
        if (event.detail === 0) {
          page.pressed[code] = 1;
        }
      });
    });
    // The pad's arrows are one surface for the fingers; a screen reader still finds each by name.
    Array.prototype.forEach.call(pad.querySelectorAll('[data-arrow]'), function(arrow) {
      arrow.addEventListener('click', function(event) {
        if (event.detail === 0) {
          page.pressed[codes[arrow.dataset.arrow]] = 1;
        }
      });
    });
    // Each change of the field reaches the game as the whole name typed anew, so a sign the game
    // could not draw, or had no room for, never costs it a letter it kept; after the game's pass
    // the field shows the name the game kept, which is what the table will get (not while a word
    // is being composed, which the field's own keyboard still holds).
    var given = '';
    var composing = false;
    name.addEventListener('input', function() {
      page.typeText('\b'.repeat(given.length) + name.value);
      given = name.value;
    });
    name.addEventListener('compositionstart', function() {
      composing = true;
    });
    name.addEventListener('compositionend', function() {
      composing = false;
    });
    api.showName = function(kept) {
      if (!name.hidden && !composing && name.value !== kept) {
        name.value = kept;
        given = kept;
      }
    };
    name.addEventListener('keydown', function(event) {
      if (event.key === 'Enter') {
        event.preventDefault();
        page.pressed[codes.Enter] = 1;
      }
    });

    function followTyping() {
      var typing = api.shown && page.nameAsked;
      if (typing === !name.hidden) {
        return;
      }
      name.hidden = !typing;
      pad.style.visibility = typing ? 'hidden' : '';
      api.onChange();
      if (typing) {
        name.value = '';
        given = '';
        name.focus();
      } else {
        name.blur();
      }
    }
    document.addEventListener('poonameasked', followTyping);

    api.show = function(show) {
      if (show !== api.shown) {
        api.shown = show;
        controls.hidden = !show;
        fingers = {};
        holdKeys();
        api.onChange();
        followTyping();
      }
    };

    // The controls at ease, or packed tight (smaller buttons, less space between).
    api.pack = function(tight) {
      controls.classList.toggle('compact', tight);
      margin = tight ? kTightMargin : kMargin;
    };

    // Where the picture may go in a window of that size, leaving the controls their room: a bar
    // on each side, or a panel below.
    api.room = function(width, height) {
      if (!api.shown) {
        return {left: 0, top: 0, width: width, height: height};
      }
      if (width > height) {
        var bar = Math.max(pad.offsetWidth, buttons.offsetWidth) + 2 * margin;
        return {left: bar, top: 0, width: width - 2 * bar, height: height};
      }
      var panel = Math.max(pad.offsetHeight, buttons.offsetHeight) + 2 * margin;
      return {left: 0, top: 0, width: width, height: height - panel};
    };

    // The controls around the picture's place: each group in the middle of a bar beside it, or
    // side by side in what is left below it.
    api.place = function(picture, width, height) {
      var beside = width > height;
      var spaces = beside ? [
        {left: 0, top: 0, width: picture.left, height: height},
        {left: picture.left + picture.width, top: 0,
         width: width - picture.left - picture.width, height: height},
      ] : [
        {left: 0, top: picture.top + picture.height, width: width / 2,
         height: height - picture.top - picture.height},
        {left: width / 2, top: picture.top + picture.height, width: width / 2,
         height: height - picture.top - picture.height},
      ];
      [[pad, spaces[0]], [buttons, spaces[1]], [name, spaces[0]]].forEach(function(pair) {
        var group = pair[0];
        var space = pair[1];
        group.style.left = Math.round(space.left + (space.width - group.offsetWidth) / 2) + 'px';
        group.style.top = Math.round(space.top + (space.height - group.offsetHeight) / 2) + 'px';
      });
    };

    return api;
  }

  return {create: create};
})();
