// Sharing a game: after a game, a link with its replay in the fragment (which a browser never
// sends to a server) that opens the page and plays it; and a replay file dropped on the page, or
// chosen, played in the page as on the desktop. The replay is the very file the desktop keeps.

var kReplayFragment = '#replay=';
var kSharedReplay = '/shared.replay';
var kKeptReplays = kStoredPrefix + kDataFolder + '/replays/';

// The stored replays' files are put back in their folder at the start, so that the game finds
// them all when it looks for the best of them, or the oldest to let go.
function restoreKeptReplays() {
  Module.FS.mkdirTree(kDataFolder + '/replays');
  keptReplayKeys().forEach(function(key) {
    var text = storedText(key.substring(kStoredPrefix.length));
    if (text !== null) {
      syncing = true;
      try {
        Module.FS.writeFile(key.substring(kStoredPrefix.length), asBytes(text));
      } finally {
        syncing = false;
      }
    }
  });
}

function keptReplayKeys() {
  var keys = [];
  try {
    for (var i = 0; i < window.localStorage.length; ++i) {
      var key = window.localStorage.key(i);
      if (key.indexOf(kKeptReplays) === 0 && /\.replay$/.test(key)) {
        keys.push(key);
      }
    }
  } catch (e) {
    return keys;
  }
  return keys.sort();
}

// The URL's own alphabet, without the padding.
function toLinkText(text) {
  return window.btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromLinkText(encoded) {
  var base64 = encoded.replace(/-/g, '+').replace(/_/g, '/');
  return window.atob(base64 + '===='.substring(base64.length % 4 || 4));
}

function watchReplay(text) {
  Module.FS.writeFile(kSharedReplay, asBytes(text));
  Module._PooWebWatchReplay();
}

var shareButton = null;
var shareLink = null;
var newestSeen = '';

function newestReplay() {
  var keys = keptReplayKeys();
  return keys.length ? keys[keys.length - 1] : '';
}

// The newest replay, once a game has ended in this page: the one to share.
function followGames() {
  var newest = newestReplay();
  if (newest && newest !== newestSeen && Module._PooWebInPlay() === 0) {
    newestSeen = newest;
    shareButton.hidden = false;
    shareLink.hidden = true;
    showFullScreenButton();
  }
}

function shareGame() {
  var text = storedText(newestSeen.substring(kStoredPrefix.length));
  if (text === null) {
    return;
  }
  var address = window.location.href.split('#')[0];
  page.sharedLink = address + kReplayFragment + toLinkText(text);
  shareLink.value = page.sharedLink;
  shareLink.hidden = false;
  shareLink.select();
  if (navigator.clipboard) {
    navigator.clipboard.writeText(page.sharedLink).catch(function() {});
  }
}

function readDroppedReplay(file) {
  var reader = new FileReader();
  reader.onload = function() {
    watchReplay(String(reader.result));
  };
  reader.readAsBinaryString(file);
}

function setUpSharing() {
  var bar = document.createElement('div');
  bar.id = 'share';
  shareButton = document.createElement('button');
  shareButton.textContent = 'Share this game';
  shareButton.hidden = true;
  shareButton.addEventListener('click', shareGame);
  shareLink = document.createElement('input');
  shareLink.readOnly = true;
  shareLink.hidden = true;
  shareLink.setAttribute('aria-label', 'The link that plays this game');
  var watch = document.createElement('label');
  watch.textContent = 'Watch a replay';
  var chooser = document.createElement('input');
  chooser.type = 'file';
  chooser.accept = '.replay';
  chooser.hidden = true;
  watch.appendChild(chooser);
  chooser.addEventListener('change', function() {
    if (chooser.files.length) {
      readDroppedReplay(chooser.files[0]);
    }
  });
  bar.append(shareButton, shareLink, watch);
  document.querySelector('main').appendChild(bar);
  showFullScreenButton();
  document.addEventListener('dragover', function(event) {
    event.preventDefault();
  });
  document.addEventListener('drop', function(event) {
    event.preventDefault();
    if (event.dataTransfer.files.length) {
      readDroppedReplay(event.dataTransfer.files[0]);
    }
  });
  newestSeen = newestReplay();
  window.setInterval(followGames, 500);
  var fragment = window.location.hash;
  if (fragment.indexOf(kReplayFragment) === 0) {
    try {
      watchReplay(fromLinkText(fragment.substring(kReplayFragment.length)));
    } catch (e) {
      note('The link holds no replay that can be read.');
    }
  }
}
