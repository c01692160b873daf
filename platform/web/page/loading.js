// Loading: the build's files fetched with a bar of the bytes still to come, the program unpacked,
// the stored files read before the game starts, the tunes after it shows, and the build kept for
// playing offline.

// The build's name, and every file the page fetches with its size and the version of its bytes,
// written into the page by the build (tools/stamp-web-build.py): a page asks for each file by the
// address of its own bytes, so that it never mixes two builds and a browser that kept a file from
// another build finds it there.
var kBuild = JSON.parse(document.getElementById('build').textContent);
var kTunes = ['music/theme.mp3', 'music/cooking.mp3', 'music/gameover.mp3',
              'music/highscore.mp3'];

function startGame() {
  Module.FS.chdir(kDataFolder);
  watchDataFolder();
  if (!Module._PooWebStart()) {
    note('The game could not start in this browser.');
    return;
  }
  runPass();
  if (page.audio && page.audio.state !== 'running') {
    page.state = 'waiting';
    prompt.hidden = false;
  } else {
    page.state = 'running';
    soundAllowed = true;
    updateSound();
  }
  window.requestAnimationFrame(onAnimationFrame);
  fetchTunes();
  setUpSharing();
}

// The stored files are read before the game starts, so the table it loads is the kept one.
function readStoredFiles() {
  showProgress('poo.data', sizeOf('poo.data'));
  Module.FS.mkdir(kDataFolder);
  Module.FS.mount(Module.FS.filesystems.IDBFS, {}, kDataFolder);
  Module.FS.syncfs(true, function() {
    carryOverKeptFiles();
    restoreKeptReplays();
    startGame();
  });
}

function sizeOf(name) {
  return kBuild.files[name] ? kBuild.files[name].size : 0;
}

// A file of this build, under the page's own folder wherever the page is served from.
function fileAddress(name) {
  var file = kBuild.files[name];
  return name + '?v=' + (file ? file.version : kBuild.id);
}

// The bytes still to come, shown as a bar under the picture until every file is here.
var received = {};
function showProgress(name, bytes) {
  received[name] = bytes;
  var total = 0;
  var arrived = 0;
  Object.keys(kBuild.files).forEach(function(file) {
    total += sizeOf(file);
    arrived += Math.min(received[file] || 0, sizeOf(file));
  });
  page.bytesToCome = total - arrived;
  progress.hidden = page.bytesToCome <= 0;
  progress.firstElementChild.style.width = (total ? 100 * arrived / total : 100) + '%';
}

// A file's bytes, counted as they come. A server that packs the file itself for the way
// (Content-Encoding) hands over more bytes than it sent: the count is of what the page gets.
function fetchFile(name) {
  return fetch(fileAddress(name)).then(function(response) {
    if (!response.ok) {
      throw new Error(name + ': ' + response.status);
    }
    if (!response.body) {
      return response.arrayBuffer();
    }
    var reader = response.body.getReader();
    var parts = [];
    var length = 0;
    function readPart() {
      return reader.read().then(function(part) {
        if (part.done) {
          var bytes = new Uint8Array(length);
          var at = 0;
          parts.forEach(function(piece) {
            bytes.set(piece, at);
            at += piece.length;
          });
          return bytes.buffer;
        }
        parts.push(part.value);
        length += part.value.length;
        showProgress(name, length);
        return readPart();
      });
    }
    return readPart();
  }).then(function(bytes) {
    showProgress(name, bytes.byteLength);
    return bytes;
  });
}

// The tunes come after the game shows, one after the other in the order they are played, the
// title's first; the web backend waits for a tune asked for before it is here. They are on their
// way from the start: the game's first pass, before they are asked for, opens the title's.
var tunesWaited = {};
var tunesComing = {};
kTunes.forEach(function(name) {
  tunesComing['/' + name] = true;
});
page.awaitTune = function(path, arrived) {
  if (!tunesComing[path]) {
    return false;
  }
  tunesWaited[path] = arrived;
  return true;
};

function fetchTunes() {
  Module.FS.mkdirTree('/music');
  kTunes.reduce(function(before, name) {
    return before.then(function() {
      return fetchFile(name);
    }).then(function(bytes) {
      var path = '/' + name;
      var tune = new Uint8Array(bytes);
      Module.FS.writeFile(path, tune);
      delete tunesComing[path];
      if (tunesWaited[path]) {
        tunesWaited[path](tune);
        delete tunesWaited[path];
      }
    });
  }, Promise.resolve()).then(keepForOffline, function(error) {
    note('The tunes could not be loaded (' + error.message + '): the game plays without them.');
  });
}

// The program comes gzipped, a tenth of its size (most of it is the pictures), and is unpacked
// here, whatever the server says of it.
function fetchProgram() {
  return fetchFile('poo.wasm.gz').then(function(bytes) {
    var head = new Uint8Array(bytes, 0, 2);
    if (head[0] !== 0x1f || head[1] !== 0x8b) {
      return bytes;
    }
    var unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(unpacked).arrayBuffer();
  });
}

function instantiateProgram(imports, receiveInstance) {
  fetchProgram().then(function(bytes) {
    return WebAssembly.instantiate(bytes, imports);
  }).then(function(result) {
    receiveInstance(result.instance, result.module);
  }, function(error) {
    note('The game could not be loaded: ' + error.message);
  });
  return {};
}

// After one visit the page plays with no network: a service worker keeps this build's files.
// It is asked for once every file is here, so that it finds them in the browser's cache; each
// build asks for its own, so that a new build is kept at once for the next visit.
function keepForOffline() {
  if (!navigator.serviceWorker || kBuild.id === 'unbuilt') {
    return;
  }
  navigator.serviceWorker.register('service-worker.js?build=' + kBuild.id).catch(function() {
    note('This browser does not keep the game for playing offline here.');
  });
}
