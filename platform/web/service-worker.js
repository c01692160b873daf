// Keeps every file of one build of the page, so that after one visit the game loads and plays with
// no network. Each build has a store of its own, named by its contents, filled only with files
// whose bytes are that build's; a page asks for its own build's files (?build=NAME) and gets
// exactly those. A new build's worker waits until no page of the old one is open, then takes over
// and drops the old store, so a page never mixes the files of two builds.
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
    return fetch(address(name) + '?build=' + kBuild.id, {cache: cacheMode}).then(function(response) {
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

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(kStore).then(function(store) {
    return Promise.all(Object.keys(kBuild.files).map(function(name) {
      return fetchChecked(name).then(function(response) {
        return store.put(address(name), response);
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

function kept(name) {
  return caches.open(kStore).then(function(store) {
    return store.match(address(name));
  });
}

// The page from the server when it answers (a new build shows at the next visit), else the
// kept one.
function openPage(request) {
  var fromStore = kept('index.html');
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
  var build = url.searchParams.get('build');
  var name = url.pathname.slice(new URL(scope).pathname.length);
  if (request.mode === 'navigate') {
    if (name === '' || name === 'index.html') {
      event.respondWith(openPage(request));
    }
    return;
  }
  // Another build's page came from the server; its files come from there too.
  if (!kBuild.files[name] || (build !== null && build !== kBuild.id)) {
    return;
  }
  event.respondWith(kept(name).then(function(response) {
    return response || fetch(request);
  }));
});
