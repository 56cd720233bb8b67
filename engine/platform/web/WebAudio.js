// Web Audio for WebAudioEngine: one context, made on the page's first touch
// or key (browsers keep a page silent until then), suspended while the page
// is hidden. Decoded files are kept by path. The music is one looping or
// one-shot source that a pause stops and a resume restarts where it was.
mergeInto(LibraryManager.library, {
  $drupelleAudio__deps: ['$FS'],
  $drupelleAudio: {
    context: null,
    decoded: {},  // path -> Promise of an AudioBuffer, or of null when it cannot be decoded
    effects: {},  // id -> {source, stopped}
    effectsStarted: 0,
    music: {file: null, loop: false, wanted: false, paused: false, ended: false,
            source: null, startedAt: 0, offset: 0, generation: 0},

    unlock: function() {
      if (drupelleAudio.context) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      drupelleAudio.context = new Context();
      drupelleAudio.context.resume();
      var music = drupelleAudio.music;
      if (music.wanted && !music.paused && !music.ended) drupelleAudio.startMusicSource();
    },

    buffer: function(file) {
      if (!drupelleAudio.decoded[file]) {
        var bytes = FS.readFile(file);
        drupelleAudio.decoded[file] = drupelleAudio.context.decodeAudioData(bytes.buffer).catch(function(e) {
          err('error: cannot decode sound ' + file + ': ' + e);
          return null;
        });
      }
      return drupelleAudio.decoded[file];
    },

    startMusicSource: function() {
      var music = drupelleAudio.music, context = drupelleAudio.context;
      var generation = ++music.generation;
      drupelleAudio.buffer(music.file).then(function(buffer) {
        if (generation !== music.generation || !buffer) return;
        var source = context.createBufferSource();
        source.buffer = buffer;
        source.loop = music.loop;
        source.connect(context.destination);
        var offset = music.offset % buffer.duration;
        source.start(0, offset);
        music.startedAt = context.currentTime - offset;
        music.source = source;
        source.onended = function() {
          if (music.source === source && !music.loop) music.ended = true;
        };
      });
    },

    stopMusicSource: function() {
      var music = drupelleAudio.music;
      ++music.generation;
      if (music.source) {
        music.source.onended = null;
        music.source.stop();
        music.source = null;
      }
    },
  },

  drupelle_audio_attach__deps: ['$drupelleAudio'],
  drupelle_audio_attach: function() {
    function first() {
      ['pointerdown', 'touchend', 'keydown'].forEach(function(name) {
        document.removeEventListener(name, first, true);
      });
      drupelleAudio.unlock();
    }
    ['pointerdown', 'touchend', 'keydown'].forEach(function(name) {
      document.addEventListener(name, first, true);
    });
    document.addEventListener('visibilitychange', function() {
      var context = drupelleAudio.context;
      if (!context) return;
      if (document.hidden) context.suspend(); else context.resume();
    });
    // What the page's tests read: the context's state and what played.
    Module['audioState'] = function() {
      var music = drupelleAudio.music;
      return {context: drupelleAudio.context ? drupelleAudio.context.state : 'locked',
              music: music.source ? music.file : null,
              effectsStarted: drupelleAudio.effectsStarted};
    };
  },

  drupelle_audio_play_music__deps: ['$drupelleAudio'],
  drupelle_audio_play_music: function(file, loop) {
    var music = drupelleAudio.music;
    drupelleAudio.stopMusicSource();
    music.file = UTF8ToString(file);
    music.loop = loop !== 0;
    music.wanted = true;
    music.ended = false;
    music.offset = 0;
    if (drupelleAudio.context && !music.paused) drupelleAudio.startMusicSource();
  },

  drupelle_audio_stop_music__deps: ['$drupelleAudio'],
  drupelle_audio_stop_music: function() {
    drupelleAudio.stopMusicSource();
    drupelleAudio.music.wanted = false;
  },

  drupelle_audio_pause_music__deps: ['$drupelleAudio'],
  drupelle_audio_pause_music: function(paused) {
    var music = drupelleAudio.music, context = drupelleAudio.context;
    if ((paused !== 0) === music.paused) return;
    music.paused = paused !== 0;
    if (music.paused) {
      if (music.source) music.offset = context.currentTime - music.startedAt;
      drupelleAudio.stopMusicSource();
    } else if (music.wanted && !music.ended && context) {
      drupelleAudio.startMusicSource();
    }
  },

  drupelle_audio_music_playing__deps: ['$drupelleAudio'],
  drupelle_audio_music_playing: function() {
    var music = drupelleAudio.music;
    return music.wanted && !music.ended ? 1 : 0;
  },

  drupelle_audio_play_effect__deps: ['$drupelleAudio'],
  drupelle_audio_play_effect: function(id, file, loop, pitch, pan, gain) {
    var context = drupelleAudio.context;
    if (!context) return;
    var effect = {source: null, stopped: false};
    drupelleAudio.effects[id] = effect;
    drupelleAudio.buffer(UTF8ToString(file)).then(function(buffer) {
      if (!buffer || effect.stopped) {
        delete drupelleAudio.effects[id];
        return;
      }
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop !== 0;
      source.playbackRate.value = pitch;
      var panner = context.createStereoPanner();
      panner.pan.value = Math.max(-1, Math.min(1, pan));
      var volume = context.createGain();
      volume.gain.value = Math.max(0, Math.min(1, gain));
      source.connect(panner).connect(volume).connect(context.destination);
      source.onended = function() { delete drupelleAudio.effects[id]; };
      source.start();
      effect.source = source;
      ++drupelleAudio.effectsStarted;
    });
  },

  drupelle_audio_stop_effect__deps: ['$drupelleAudio'],
  drupelle_audio_stop_effect: function(id) {
    var effect = drupelleAudio.effects[id];
    if (!effect) return;
    effect.stopped = true;
    if (effect.source) effect.source.stop();
    delete drupelleAudio.effects[id];
  },

  drupelle_audio_stop_all_effects__deps: ['$drupelleAudio', 'drupelle_audio_stop_effect'],
  drupelle_audio_stop_all_effects: function() {
    Object.keys(drupelleAudio.effects).forEach(function(id) { _drupelle_audio_stop_effect(id); });
  },
});
