// The picture on the page: fitted to the window at a whole scale of screen pixels, beside the
// touch controls, and the full-screen button that covers nothing.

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

// The share bar in the other top corner rests with it.
function restButtons(resting) {
  fullScreenButton.classList.toggle('resting', resting);
  var share = document.getElementById('share');
  if (share) {
    share.classList.toggle('resting', resting);
  }
}

function showFullScreenButton() {
  restButtons(false);
  clearTimeout(buttonTimer);
  if (buttonCovers) {
    buttonTimer = setTimeout(function() {
      restButtons(true);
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
