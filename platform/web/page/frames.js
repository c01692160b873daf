// The frame scheduler: one game pass per 60 Hz step, the gamepads read once a frame, the screen
// kept awake during play on a touch device, and the name the game asks for followed.

var kStepMs = 1000 / 60;
// Early by up to a quarter step still counts as on time, so a 60 Hz display's jitter never
// drops a step; further behind than this (a hidden tab, a stall) the clock starts afresh.
var kEarlyMs = kStepMs / 4;
var kStepsBehindBeforeResync = 6;
var kMostStepsPerFrame = 2;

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
  followName();
}

// What the game says of the name after each pass: whether the card asks for it, and the name as
// the table will get it, which the touch controls' field shows.
function followName() {
  var asked = Module._PooWebNameAsked() === 1;
  if (asked !== page.nameAsked) {
    page.nameAsked = asked;
    document.dispatchEvent(new Event('poonameasked'));
  }
  if (asked) {
    touch.showName(Module.UTF8ToString(Module._PooWebName()));
  }
}
