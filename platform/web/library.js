// The JavaScript half of the web backend: the picture onto the page's canvas, the keys the page
// collected (keyboard, touch controls and gamepads), and the sound voices and music through the page's Web Audio context. The page
// (page/state.js) hands over its browser objects as Module.pooPage.
var LibraryPooWeb = {
  $PooWeb: {
    context: null,
    image: null,
    pixels: null,
    colours: null,
    audio: null,
    voices: [],
    music: null,
    underSpeech: null,  // the tune's level under speech: gain, and the ramps' seconds
    out: null,          // where everything goes on its way to the speakers: the mix's ceiling

    blank: false,  // the canvas lost what it showed

    page: function() {
      return Module['pooPage'];
    },

    // Every 5-6-5 colour as the canvas's 8-bit RGBA, one look-up per pixel.
    buildColours: function() {
      var colours = new Uint32Array(65536);
      for (var c = 0; c < 65536; ++c) {
        var r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
        colours[c] = 0xff000000 | ((b << 3 | b >> 2) << 16) | ((g << 2 | g >> 4) << 8) |
                     (r << 3 | r >> 2);
      }
      return colours;
    },

    // The tune plays over and over by itself, so that a restart at its end leaves no gap: the
    // game still learns of each end as it asks (turns round the end, counted by the clock of
    // sound). Each start, stop and change fades through a gain of the source's own.
    fadeSeconds: 0.015,
    sceneEndSeconds: 0.12,  // a tune let go for another

    // The first moment a change of the sound is heard whole: the browser works the sound out a
    // buffer ahead, and on a busy machine another after it to catch up, so a fade set for the
    // present moment may find part of itself gone already, which is heard as a click.
    soon: function() {
      var audio = PooWeb.audio;
      return audio.currentTime + 2 * (audio.baseLatency || 0.02) + 0.01;
    },

    // A gain of ours moves only by ramps each set to begin once the one before has ended: a ramp
    // cancelled while under way would leave its start's level standing up to the cancel, and the
    // jump from there is heard as a click. The moment the ramp begins is returned.
    rampGain: function(param, to, seconds) {
      var at = Math.max(PooWeb.soon(), param.pooUntil || 0);
      param.setValueAtTime(param.pooTo === undefined ? param.value : param.pooTo, at);
      param.linearRampToValueAtTime(to, at + seconds);
      param.pooTo = to;
      param.pooUntil = at + seconds;
      return at;
    },

    startTune: function(tune) {
      var audio = PooWeb.audio;
      var source = audio.createBufferSource();
      var fade = audio.createGain();
      source.buffer = tune.buffer;
      source.loop = true;
      source.connect(fade);
      fade.connect(tune.gain);
      fade.gain.value = 0;
      var now = PooWeb.rampGain(fade.gain, 1, PooWeb.fadeSeconds);
      source.start(now, tune.offset);
      tune.startedAt = now - tune.offset;
      tune.seenTurns = 0;
      tune.source = source;
      tune.fade = fade;
    },

    // None until the tune is heard, which is a moment after it was started.
    turns: function(tune) {
      return Math.max(0, Math.floor((PooWeb.audio.currentTime - tune.startedAt) /
                                    tune.buffer.duration));
    },

    // The tune fades out over the seconds given, and goes on from where the fade ended.
    stopTune: function(tune, seconds) {
      if (tune.source) {
        var now = PooWeb.rampGain(tune.fade.gain, 0, seconds);
        tune.source.stop(now + seconds);
        var fade = tune.fade;
        tune.source.onended = function() {
          fade.disconnect();
        };
        tune.offset = (now + seconds - tune.startedAt) % tune.buffer.duration;
        tune.source = null;
        tune.fade = null;
      }
    },

    // A voice is in the mix only while it plays: the browser's sound works through every node
    // joined to its speakers a hundred times a second and more, silent or not.
    joinMix: function(voice) {
      if (!voice.joined) {
        voice.gain.connect(PooWeb.out);
        voice.joined = true;
      }
    },

    leaveMix: function(voice) {
      if (voice.joined) {
        voice.gain.disconnect();
        voice.joined = false;
      }
    },

    stopVoice: function(voice) {
      if (voice && voice.source) {
        voice.source.onended = null;
        voice.source.stop();
        voice.source = null;
        PooWeb.leaveMix(voice);
        PooWeb.followSpeech();
      }
    },

    // The tune steps down while a voice that speaks plays, and back up once none does.
    followSpeech: function() {
      var under = PooWeb.underSpeech;
      if (!under) {
        return;
      }
      var speaking = PooWeb.voices.some(function(voice) {
        return voice && voice.speech && voice.source;
      });
      if (speaking === under.speaking) {
        return;
      }
      under.speaking = speaking;
      PooWeb.rampGain(under.node.gain, speaking ? under.gain : 1,
                      speaking ? under.down : under.up);
    },
  },

  poo_web_open_canvas: function() {
    var canvas = PooWeb.page().canvas;
    // Every picture is opaque: the browser then lays the canvas on the page without blending it
    // over what lies beneath. The game's first picture comes in the same pass, before the page
    // shows anything, so the blank opaque canvas never hides the curtain beneath it.
    PooWeb.context = canvas.getContext('2d', {alpha: false});
    if (!PooWeb.context) {
      return 0;
    }
    PooWeb.image = PooWeb.context.createImageData(320, 240);
    // A canvas the browser gave back after losing it is blank: the next picture is put whole.
    canvas.addEventListener('contextrestored', function() {
      PooWeb.blank = true;
    });
    PooWeb.pixels = new Uint32Array(PooWeb.image.data.buffer);
    if (!PooWeb.colours) {
      PooWeb.colours = PooWeb.buildColours();
    }
    return 1;
  },

  // The rectangle of the picture that changed, converted and put on the canvas.
  poo_web_present: function(pixels, left, top, right, bottom) {
    if (!PooWeb.context) {
      return;
    }
    var from = HEAPU16.subarray(pixels >> 1, (pixels >> 1) + 320 * 240);
    var out = PooWeb.pixels, colours = PooWeb.colours;
    for (var y = top; y < bottom; ++y) {
      for (var i = y * 320 + left, end = y * 320 + right; i < end; ++i) {
        out[i] = colours[from[i]];
      }
    }
    PooWeb.context.putImageData(PooWeb.image, 0, 0, left, top, right - left, bottom - top);
  },

  poo_web_canvas_blank: function() {
    var blank = PooWeb.blank;
    PooWeb.blank = false;
    return blank ? 1 : 0;
  },

  poo_web_page_active: function() {
    return PooWeb.page().active() ? 1 : 0;
  },

  poo_web_full_screen: function() {
    return document.fullscreenElement ? 1 : 0;
  },

  poo_web_picture_scale: function() {
    return PooWeb.page().scale;
  },

  poo_web_offer_file: function(path) {
    return PooWeb.page().offerFile(UTF8ToString(path)) ? 1 : 0;
  },

  poo_web_game_clock: function() {
    return PooWeb.page().clock;
  },

  poo_web_calendar_time: function() {
    var seed = PooWeb.page().seed;
    return seed !== null ? seed : Math.floor(Date.now() / 1000);
  },

  poo_web_read_keys: function(keys) {
    var page = PooWeb.page();
    for (var code = 0; code < 256; ++code) {
      HEAPU8[keys + code] = page.keyDown(code) ? 0x80 : 0;
    }
    page.pressed.fill(0);
  },

  poo_web_pad_count: function() {
    return PooWeb.page().pads.length;
  },

  poo_web_pad_button: function(pad, button) {
    return PooWeb.page().pads[pad].buttons[button] ? 1 : 0;
  },

  poo_web_pad_axis: function(pad, axis) {
    var place = PooWeb.page().pads[pad].axes[axis] || 0;
    return Math.max(-32768, Math.min(32767, Math.round(place * 32767)));
  },

  poo_web_layout_key: function(code) {
    return PooWeb.page().layout[code] || 0;
  },

  poo_web_text_input: function(on) {
    PooWeb.page().wantText(on !== 0);
  },

  poo_web_take_typed: function() {
    var typed = PooWeb.page().typed;
    return typed.length ? typed.shift() : 0;
  },

  poo_web_audio_open: function(musicUnderSpeech, downSeconds, upSeconds, ceiling, count) {
    var audio = PooWeb.page().audio;
    PooWeb.audio = audio;
    if (!audio) {
      return 0;
    }
    var shaper = audio.createWaveShaper();
    shaper.curve = new Float32Array(HEAPF32.subarray(ceiling >> 2, (ceiling >> 2) + count));
    shaper.connect(audio.destination);
    PooWeb.out = shaper;
    var node = audio.createGain();
    node.connect(shaper);
    PooWeb.underSpeech = {node: node, gain: musicUnderSpeech, down: downSeconds, up: upSeconds,
                          speaking: false};
    return 1;
  },

  poo_web_audio_close__deps: ['poo_web_music_close'],
  poo_web_audio_close: function() {
    if (PooWeb.music) {
      _poo_web_music_close();
    }
    PooWeb.voices.forEach(PooWeb.stopVoice);
    PooWeb.voices = [];
    if (PooWeb.underSpeech) {
      PooWeb.underSpeech.node.disconnect();
      PooWeb.underSpeech = null;
      PooWeb.out.disconnect();
      PooWeb.out = null;
    }
    PooWeb.audio = null;
    PooWeb.page().holdSound(false);
  },

  poo_web_audio_hold: function(hold) {
    PooWeb.page().holdSound(hold !== 0);
  },

  poo_web_audio_rate: function() {
    return PooWeb.audio ? PooWeb.audio.sampleRate : 0;
  },

  poo_web_voice_create__deps: ['poo_web_voice_destroy'],
  poo_web_voice_create: function(slot, frames, count, rate) {
    var audio = PooWeb.audio;
    if (!audio) {
      return 0;
    }
    _poo_web_voice_destroy(slot);
    var buffer = audio.createBuffer(1, count, rate);
    var data = buffer.getChannelData(0);
    for (var i = 0; i < count; ++i) {
      data[i] = HEAP16[(frames >> 1) + i] / 32768;
    }
    PooWeb.voices[slot] = {buffer: buffer, gain: audio.createGain(), joined: false, rate: 1,
                           source: null, speech: false};
    return 1;
  },

  poo_web_voice_destroy: function(slot) {
    var voice = PooWeb.voices[slot];
    if (voice) {
      PooWeb.stopVoice(voice);
      PooWeb.voices[slot] = null;
    }
  },

  poo_web_voice_play: function(slot) {
    var voice = PooWeb.voices[slot];
    if (!voice) {
      return 0;
    }
    PooWeb.stopVoice(voice);
    var source = PooWeb.audio.createBufferSource();
    source.buffer = voice.buffer;
    source.playbackRate.value = voice.rate;
    source.connect(voice.gain);
    PooWeb.joinMix(voice);
    source.onended = function() {
      if (voice.source === source) {
        voice.source = null;
        PooWeb.leaveMix(voice);
        PooWeb.followSpeech();
      }
    };
    source.start();
    voice.source = source;
    PooWeb.followSpeech();
    return 1;
  },

  poo_web_voice_stop: function(slot) {
    PooWeb.stopVoice(PooWeb.voices[slot]);
  },

  poo_web_voice_gain: function(slot, gain) {
    PooWeb.voices[slot].gain.gain.value = gain;
  },

  poo_web_voice_rate: function(slot, rate) {
    PooWeb.voices[slot].rate = rate;
  },

  poo_web_voice_speech: function(slot, speech) {
    PooWeb.voices[slot].speech = speech !== 0;
  },

  poo_web_voice_is_playing: function(slot) {
    var voice = PooWeb.voices[slot];
    return voice ? (voice.source ? 1 : 0) : -1;
  },

  // The tune is decoded by the browser while the game goes on; a tune asked to play before it is
  // ready starts as soon as it is. A tune still on its way from the server is decoded when it
  // arrives.
  poo_web_music_open__deps: ['poo_web_music_close', '$FS'],
  poo_web_music_open: function(path) {
    _poo_web_music_close();
    var audio = PooWeb.audio;
    if (!audio) {
      return 0;
    }
    var name = UTF8ToString(path);
    var tune = {buffer: null, gain: audio.createGain(), source: null, fade: null, started: false,
                paused: false, ended: false, playingOn: false, heldAtEnd: false, offset: 0,
                startedAt: 0, seenTurns: 0};
    function decode(bytes) {
      audio.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length))
          .then(function(buffer) {
            tune.buffer = buffer;
            if (PooWeb.music === tune && tune.started && !tune.paused && !tune.heldAtEnd) {
              PooWeb.startTune(tune);
            }
          }, function() {});
    }
    var bytes = null;
    try {
      bytes = FS.readFile(name);
    } catch (e) {
      if (!PooWeb.page().awaitTune(name, decode)) {
        return 0;
      }
    }
    tune.gain.connect(PooWeb.underSpeech.node);
    PooWeb.music = tune;
    if (bytes) {
      decode(bytes);
    }
    return 1;
  },

  poo_web_music_is_open: function() {
    return PooWeb.music ? 1 : 0;
  },

  // The tune given up fades out as its scene ends, then lets go of the mixer.
  poo_web_music_close: function() {
    var tune = PooWeb.music;
    if (tune) {
      var gain = tune.gain;
      if (tune.source) {
        var source = tune.source;
        PooWeb.stopTune(tune, PooWeb.sceneEndSeconds);
        source.onended = function() {
          gain.disconnect();
        };
      } else {
        gain.disconnect();
      }
      PooWeb.music = null;
    }
  },

  // A tune held at its end stays there, so it reports its end again rather than starting over.
  poo_web_music_play: function() {
    var tune = PooWeb.music;
    tune.paused = false;
    tune.started = true;
    if (tune.buffer && !tune.source && !tune.heldAtEnd) {
      PooWeb.startTune(tune);
    }
  },

  poo_web_music_pause: function() {
    PooWeb.stopTune(PooWeb.music, PooWeb.fadeSeconds);
    PooWeb.music.paused = true;
  },

  // A restart right at the end keeps the start the tune is already playing; anywhere else the
  // tune goes back to its beginning, fading in as where it was fades out.
  poo_web_music_rewind: function() {
    var tune = PooWeb.music;
    tune.ended = false;
    if (tune.playingOn) {
      tune.playingOn = false;
      tune.seenTurns = PooWeb.turns(tune);
      return;
    }
    var playing = !!tune.source;
    PooWeb.stopTune(tune, PooWeb.fadeSeconds);
    tune.offset = 0;
    tune.heldAtEnd = false;
    if (playing) {
      PooWeb.startTune(tune);
    } else {
      tune.started = false;
    }
  },

  poo_web_music_gain: function(gain) {
    PooWeb.music.gain.gain.value = gain;
  },

  // Told of the end once and still not restarted: the start it went on into is not wanted.
  poo_web_music_reached_end: function() {
    var tune = PooWeb.music;
    if (!tune) {
      return -1;
    }
    if (!tune.started || tune.paused) {
      return 0;
    }
    if (!tune.ended && tune.source) {
      var turns = PooWeb.turns(tune);
      tune.ended = tune.playingOn = turns > tune.seenTurns;
      tune.seenTurns = turns;
    } else if (tune.playingOn) {
      PooWeb.stopTune(tune, PooWeb.fadeSeconds);
      tune.heldAtEnd = true;
      tune.playingOn = false;
    }
    return tune.ended ? 1 : 0;
  },
};

autoAddDeps(LibraryPooWeb, '$PooWeb');
mergeInto(LibraryManager.library, LibraryPooWeb);
