// The page's sound: one Web Audio context, running once a key or a touch let it, while the tab is
// shown and the game does not hold it.

// The sound is worked out 20 ms ahead, the desktop mixer's buffer (1024 frames at 44.1 kHz is
// 23 ms): half the wake-ups of the browser's lowest latency, still heard within two frames of
// the picture.
var kSoundAheadSeconds = 0.02;

function openAudio() {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) {
    note('This browser has no sound for pages: the game plays silent.');
    return;
  }
  try {
    page.audio = new Context({latencyHint: kSoundAheadSeconds});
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
