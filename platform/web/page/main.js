// The page's start: every browser event wired to its part, the program's loader set up, and
// poo.js asked for.

function load() {
  readLayout();
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('keyup', onKeyUp);
  window.addEventListener('blur', function() {
    focusLost = true;
    page.held.fill(0);
  });
  window.addEventListener('focus', function() {
    focusLost = false;
  });
  // A hidden tab runs no frames and its sound holds; nothing races to catch up after. The
  // table is kept then, for the tab may be closed next.
  document.addEventListener('visibilitychange', function() {
    if (document.hidden) {
      keepTable();
    }
    updateSound();
  });
  // A page that goes for good (closed, reloaded) ends a name entry as a closed window does; one
  // kept for the Back button may come back to it.
  window.addEventListener('pagehide', function(event) {
    if (!event.persisted && page.state !== 'loading') {
      Module._PooWebPageClosed();
    }
    keepTable();
  });
  document.addEventListener('pointerdown', function(event) {
    if (event.pointerType === 'touch') {
      touch.show(true);
    }
    showFullScreenButton();
    if (page.state === 'waiting') {
      startSound();
    }
  });
  document.addEventListener('pointermove', showFullScreenButton);
  canvas.addEventListener('pointerdown', touchPicture);
  // A long press is no menu on a touch device.
  document.addEventListener('contextmenu', function(event) {
    if (touch.shown) {
      event.preventDefault();
    }
  });
  touch.onChange = function() {
    prompt.textContent = touch.shown ? 'Tap to start' : 'Press a key to start';
    fit();
  };
  touch.show(window.matchMedia('(pointer: coarse)').matches);
  fit();
  fullScreenButton.addEventListener('mousedown', function(event) {
    event.preventDefault();
  });
  fullScreenButton.addEventListener('click', toggleFullScreen);
  window.addEventListener('error', function(event) {
    note('The game stopped: ' + event.message);
  });

  if (typeof WebAssembly !== 'object') {
    note('This browser cannot run WebAssembly, which the game needs.');
    return;
  }
  if (typeof DecompressionStream !== 'function') {
    note('This browser is too old for the game: it cannot unpack it.');
    return;
  }
  openAudio();
  window.Module = {
    pooPage: page,
    print: function() {},
    printErr: note,
    locateFile: fileAddress,
    // The data file's loader tells how far it is as "... (bytes/total)".
    setStatus: function(status) {
      var bytes = /\((\d+)\/\d+\)/.exec(status);
      if (bytes) {
        showProgress('poo.data', Number(bytes[1]));
      }
    },
    instantiateWasm: instantiateProgram,
    onRuntimeInitialized: readStoredFiles,
    onAbort: function() {
      note('The game stopped with an error.');
    },
  };
  showProgress('poo.js', 0);
  var script = document.createElement('script');
  script.src = fileAddress('poo.js');
  script.onload = function() {
    showProgress('poo.js', sizeOf('poo.js'));
  };
  script.onerror = function() {
    note('The game could not be loaded.');
  };
  document.body.appendChild(script);
}

load();
