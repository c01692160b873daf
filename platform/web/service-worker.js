// Keeps every file of one build of the page, so that after one visit the game loads and plays with
// no network. Each build has a store of its own, named by its contents, filled only with files
// whose bytes are that build's, each under the address of its bytes (NAME?v=VERSION) that the
// page asks for: a file a new build did not change is taken over from the store of the build
// before, not fetched again. A new build's worker waits until no page of the old one is open, then
// takes over and drops the old store, so a page never mixes the files of two builds.
'use strict';

var kBuild = {id: 'unbuilt', files: {}};
var kStore = 'poo-' + kBuild.id;
// On a line that does not answer, the kept page is shown rather than a blank one.
var kPageWaitMs = 4000;
var kTypes = {
  html: 'text/html', js: 'text/javascript', gz: 'application/gzip', data: 'application/octet-stream',
  mp3: 'audio/mpeg', png: 'image/png', webmanifest: 'application/manifest+json',
};

function address(name) {
  return new URL(name, self.registration.scope).href;
}

// The address of this build's bytes of the file.
function versioned(name) {
  return address(name) + '?v=' + kBuild.files[name].sha256.slice(0, 16);
}

function hex(digest) {
  return Array.from(new Uint8Array(digest), function(byte) {
    return byte.toString(16).padStart(2, '0');
  }).join('');
}

// The file as this build has it: the browser's cache may hold another build's, and then the
// server is asked again; a server that has moved on to yet another build fails the install, and
// the build kept so far stays.
function fetchChecked(name) {
  var want = kBuild.files[name];
  function attempt(cacheMode) {
    return fetch(versioned(name), {cache: cacheMode}).then(function(response) {
      if (!response.ok) {
        throw new Error(name + ': ' + response.status);
      }
      return response.arrayBuffer();
    }).then(function(bytes) {
      return crypto.subtle.digest('SHA-256', bytes).then(function(digest) {
        return bytes.byteLength === want.size && hex(digest) === want.sha256 ? bytes : null;
      });
    });
  }
  return attempt('default').then(function(bytes) {
    return bytes || attempt('reload');
  }).then(function(bytes) {
    if (!bytes) {
      throw new Error(name + ' is not the file of build ' + kBuild.id);
    }
    var type = kTypes[name.split('.').pop()] || 'application/octet-stream';
    return new Response(bytes, {headers: {'Content-Type': type}});
  });
}

// The file as a store of an earlier build keeps it, when its bytes are this build's too; else from
// the server.
function fromAnyStore(name) {
  return caches.match(versioned(name)).then(function(response) {
    return response || fetchChecked(name);
  });
}

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(kStore).then(function(store) {
    return Promise.all(Object.keys(kBuild.files).map(function(name) {
      return fromAnyStore(name).then(function(response) {
        return store.put(versioned(name), response);
      });
    }));
  }).catch(function(error) {
    return caches.delete(kStore).then(function() {
      throw error;
    });
  }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf('poo-') === 0 && name !== kStore;
    }).map(function(name) {
      return caches.delete(name);
    }));
  }).then(function() {
    return self.clients.claim();
  }));
});

function kept(address) {
  return caches.open(kStore).then(function(store) {
    return store.match(address);
  });
}

// The page from the server when it answers (a new build shows at the next visit), else the
// kept one.
function openPage(request) {
  var fromStore = kept(versioned('index.html'));
  return new Promise(function(resolve, reject) {
    function fallBack(error) {
      fromStore.then(function(page) {
        if (page) {
          resolve(page);
        } else if (error) {
          reject(error);
        }
      });
    }
    var timer = setTimeout(fallBack, kPageWaitMs);
    fetch(request).then(function(response) {
      if (!response.ok) {
        throw new Error('the page: ' + response.status);
      }
      clearTimeout(timer);
      resolve(response);
    }).catch(function(error) {
      clearTimeout(timer);
      fallBack(error);
    });
  });
}

self.addEventListener('fetch', function(event) {
  var request = event.request;
  var url = new URL(request.url);
  var scope = self.registration.scope;
  if (request.method !== 'GET' || url.href.indexOf(scope) !== 0) {
    return;
  }
  var version = url.searchParams.get('v');
  var name = url.pathname.slice(new URL(scope).pathname.length);
  if (request.mode === 'navigate') {
    if (name === '' || name === 'index.html') {
      event.respondWith(openPage(request));
    }
    return;
  }
  if (version !== null) {
    // A file asked for by its bytes: from whichever build's store keeps them, else the server.
    event.respondWith(caches.match(address(name) + '?v=' + version).then(function(response) {
      return response || fetch(request);
    }));
  } else if (kBuild.files[name]) {
    // The manifest and the icons, asked for by name.
    event.respondWith(kept(versioned(name)).then(function(response) {
      return response || fetch(request);
    }));
  }
});
