// The picture on the page: fitted to the window at a whole scale of screen pixels (or filling its
// room, where a whole scale would leave a phone a stamp), beside the touch controls, and the prompt
// and the full-screen button that cover nothing.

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

// The picture's size in a room of the window: the largest whole scale in the screen's own pixels,
// so that every game pixel is the same square of them at any zoom, or else (`smooth`, or where
// not even the picture's own size fits) the largest size there is.
function pictureSize(room, ratio, smooth) {
  var fits = Math.min(room.width * ratio / 320, room.height * ratio / 240);
  var scale = Math.floor(fits);
  var shown = (smooth || scale < 1 ? Math.max(fits, 0.25) : scale) / ratio;
  return {scale: Math.max(1, scale), shown: shown, width: 320 * shown, height: 240 * shown};
}

// Beside the touch controls a whole scale holds where it leaves the picture two thirds of the
// screen's height (held sideways) or width (upright); below that the picture fills its room
// smoothly, for a stamp-sized game is hard to read on a phone. The controls pack tight wherever
// that makes the picture larger.
var kLeastWholeShare = 2 / 3;
function besideControls(width, height, ratio) {
  touch.pack(false);
  var room = touch.room(width, height);
  var size = pictureSize(room, ratio, false);
  touch.pack(true);
  var tightRoom = touch.room(width, height);
  var tight = pictureSize(tightRoom, ratio, false);
  if ((width > height ? tight.height / height : tight.width / width) < kLeastWholeShare) {
    return {room: tightRoom, size: pictureSize(tightRoom, ratio, true)};
  }
  if (tight.shown > size.shown) {
    return {room: tightRoom, size: tight};
  }
  touch.pack(false);
  return {room: room, size: size};
}

// The picture fitted to the window, beside the touch controls where they show, starting on a whole
// screen pixel; then the controls, the prompt and the full-screen button around it.
function fit() {
  var ratio = window.devicePixelRatio || 1;
  var width = window.innerWidth;
  var height = window.innerHeight;
  var room = touch.room(width, height);
  var layout = touch.shown ? besideControls(width, height, ratio)
                           : {room: room, size: pictureSize(room, ratio, false)};
  room = layout.room;
  page.scale = layout.size.scale;
  var picture = {width: layout.size.width, height: layout.size.height};
  var grid = screenPixelGrid(ratio);
  picture.left = Math.floor((room.left + (room.width - picture.width) / 2) / grid) * grid;
  picture.top = Math.floor((room.top + (room.height - picture.height) / 2) / grid) * grid;
  canvas.style.left = picture.left + 'px';
  canvas.style.top = picture.top + 'px';
  // Scaled by a transform, which the browser keeps exact, not by a size, which it rounds.
  canvas.style.transform = 'scale(' + layout.size.shown + ')';
  // Shown once in its place, so that nothing on the page moves after the first paint.
  canvas.style.visibility = 'visible';
  if (touch.shown) {
    touch.place(picture, width, height);
  }
  placePrompt(picture, room);
  placeFullScreenButton(picture);
}

// The prompt to start goes where it covers neither the picture nor a control: in the picture's
// columns of its room, below the picture, or above it where there is more room there.
var kPromptLine = 20;  // the prompt's line height (index.html)
function placePrompt(picture, room) {
  var below = room.top + room.height - picture.top - picture.height;
  var above = picture.top - room.top;
  var top = below >= kPromptLine || below >= above ?
                picture.top + picture.height + (below - kPromptLine) / 2 :
                room.top + (above - kPromptLine) / 2;
  prompt.style.left = picture.left + 'px';
  prompt.style.width = picture.width + 'px';
  prompt.style.top = Math.max(0, top) + 'px';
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
