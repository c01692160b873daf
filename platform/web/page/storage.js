// The stored files: the game's data folder kept in the browser's storage, by standing in for
// emscripten's file calls on that folder.

var kDataFolder = '/data';

// The data folder's files live in the browser's storage, an entry a file, read and written
// there at once, in the very pass in which the game reads or writes them: so the game reads the
// table again from storage before every save, as on the desktop, and merges what another tab
// saved meanwhile; a tab that entered nothing writes nothing.
var kStoredPrefix = 'poo:';
var kRefused = 'The browser refuses to store data: scores are lost when the page closes.';
var syncing = false;

function inDataFolder(path) {
  var absolute = path.charAt(0) === '/' ? path : Module.FS.cwd() + '/' + path;
  return absolute.indexOf(kDataFolder + '/') === 0 ? absolute : null;
}

// Storage keeps text: each byte is one character.
function asText(bytes) {
  var text = '';
  for (var i = 0; i < bytes.length; i += 4096) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
  }
  return text;
}

function asBytes(text) {
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i) {
    bytes[i] = text.charCodeAt(i);
  }
  return bytes;
}

function storedText(path) {
  try {
    return window.localStorage.getItem(kStoredPrefix + path);
  } catch (e) {
    return null;
  }
}

function isFile(path) {
  var file = Module.FS.analyzePath(path);
  return file.exists && Module.FS.isFile(file.object.mode);
}

// The file as storage has it now, before the game looks at it.
function readStored(name) {
  var path = inDataFolder(name);
  if (syncing || !path) {
    return;
  }
  var text = storedText(path);
  syncing = true;
  try {
    if (text !== null && (!isFile(path) || asText(Module.FS.readFile(path)) !== text)) {
      Module.FS.writeFile(path, asBytes(text));
    }
  } finally {
    syncing = false;
  }
}

function store(name) {
  var path = inDataFolder(name);
  if (syncing || !path || path.indexOf(kScreenshots) === 0) {
    return;
  }
  syncing = true;
  try {
    if (isFile(path)) {
      window.localStorage.setItem(kStoredPrefix + path, asText(Module.FS.readFile(path)));
    } else {
      window.localStorage.removeItem(kStoredPrefix + path);
    }
    ++page.saves;
  } catch (e) {
    note(kRefused);
  } finally {
    syncing = false;
  }
}

// F12's pictures are offered to the player as downloads, into the browser's own folder of them:
// storage would soon be full of them, and the player could never reach them there.
var kScreenshots = kDataFolder + '/screenshots/';
page.offered = [];
page.offerFile = function(path) {
  var name = path.substring(path.lastIndexOf('/') + 1);
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([Module.FS.readFile(path)], {type: 'image/png'}));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  window.setTimeout(function() {
    URL.revokeObjectURL(link.href);
  }, 60000);
  page.offered.push(name);
  return true;
};

// When the page goes away the game saves what it has not saved yet.
function keepTable() {
  if (page.state !== 'loading') {
    Module._PooWebKeepTable();
  }
}

function watchDataFolder() {
  var FS = Module.FS;
  [['stat', 0], ['lstat', 0], ['open', 0]].forEach(function(call) {
    var original = FS[call[0]];
    FS[call[0]] = function(path) {
      if (typeof path === 'string') {
        readStored(path);
      }
      return original.apply(FS, arguments);
    };
  });
  var close = FS.close;
  var rename = FS.rename;
  var unlink = FS.unlink;
  FS.close = function(stream) {
    var path = stream.path;
    close(stream);
    if (path && stream.flags & 3) {
      store(path);
    }
  };
  FS.rename = function(from, to) {
    rename(from, to);
    store(from);
    store(to);
  };
  FS.unlink = function(path) {
    unlink(path);
    store(path);
  };
}

// The files the page kept in the browser's database before are carried over into storage, once;
// what storage holds is the data folder from then on.
var kCarriedOver = kStoredPrefix + 'carried over';
function carryOverKeptFiles() {
  if (storedText(kCarriedOver) !== null) {
    return;
  }
  Module.FS.readdir(kDataFolder).forEach(function(name) {
    var path = kDataFolder + '/' + name;
    if (isFile(path) && storedText(path) === null) {
      store(path);
    }
  });
  try {
    window.localStorage.setItem(kCarriedOver, '');
  } catch (e) {
    note(kRefused);
  }
}
