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

// Files beside the table that other tabs make and take away: their entries waiting for a save,
// and those a save is putting in. A temporary stays this tab's own until it is in place.
var kBesideTable = kDataFolder + '/HIGHSCORE.DAT.';
function comesAndGoes(path) {
  return path.indexOf(kBesideTable) === 0 && !/\.tmp$/.test(path);
}

// The file as storage has it now, before the game looks at it; one beside the table that another
// tab took away is gone here too.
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
    } else if (text === null && comesAndGoes(path) && isFile(path)) {
      Module.FS.unlink(path);
    }
  } finally {
    syncing = false;
  }
}

// The data folder as storage has it, when the game lists it.
var listing = false;
function readStoredFolder(name) {
  var path = inDataFolder(name.replace(/\/+$/, '') + '/');
  if (syncing || listing || path !== kDataFolder + '/') {
    return;
  }
  listing = true;
  try {
    Module.FS.readdir(kDataFolder).forEach(function(file) {
      readStored(kDataFolder + '/' + file);
    });
  } finally {
    listing = false;
  }
  try {
    for (var i = 0; i < window.localStorage.length; ++i) {
      var key = window.localStorage.key(i);
      if (key.indexOf(kStoredPrefix + kBesideTable) === 0) {
        readStored(key.substring(kStoredPrefix.length));
      }
    }
  } catch (e) {
    note(kRefused);
  }
}

// The tabs of the page share its data folder. One at a time holds the table's lock (the
// browser's Web Locks), as one run of the desktop game holds its folder's, for as long as it is
// open; a tab without it keeps its new entries in a file of its own beside the table, which the
// tab with the lock puts in as soon as storage says the file is there. A browser without such
// locks reads the table again from storage just before every save.
var kTableLock = 'poo:/data/HIGHSCORE.DAT';
var kWaiting = /^poo:\/data\/HIGHSCORE\.DAT\.\d+-\d+\.wait$/;
var tableLock = window.navigator.locks ? 0 : -1;
page.tableLock = function() {
  return tableLock;
};

function takeTableLock() {
  if (!window.navigator.locks) {
    return;
  }
  window.navigator.locks.request(kTableLock, function() {
    tableLock = 1;
    keepTable();
    return new Promise(function() {});
  });
  window.addEventListener('storage', function(event) {
    if (tableLock === 1 && event.key && kWaiting.test(event.key) && event.newValue !== null) {
      keepTable();
    }
  });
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
  if (page.state !== 'loading' && Module._PooWebKeepTable) {
    Module._PooWebKeepTable();
  }
}

function watchDataFolder() {
  var FS = Module.FS;
  takeTableLock();
  var readdir = FS.readdir;
  FS.readdir = function(path) {
    if (typeof path === 'string') {
      readStoredFolder(path);
    }
    return readdir.apply(FS, arguments);
  };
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
