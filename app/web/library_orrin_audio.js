// The game's sound through Web Audio. Browsers start a page's audio only after the player's first
// gesture, so the context is resumed on the first pointer press or key. Clips are decoded once;
// each play is a buffer source through its own gain into the listener's gain.
var LibraryOrrinAudio = {
  $OrrinAudio: {
    context: null,
    listener: null,
    clips: [],
    // By source: the sounds it plays now.
    playing: null,
    gainOf: function(sound) {
      return sound.mix.muted ? 0 : Math.max(0, Math.min(1, sound.mix.volume * sound.scale));
    },
    apply: function(sound) {
      sound.gain.gain.value = OrrinAudio.gainOf(sound);
      sound.node.playbackRate.value = sound.mix.pitch > 0 ? sound.mix.pitch : 1;
    },
    start: function(clip, play) {
      var context = OrrinAudio.context;
      var node = context.createBufferSource();
      node.buffer = clip.buffer;
      node.loop = play.loop;
      var gain = context.createGain();
      node.connect(gain);
      gain.connect(OrrinAudio.listener);
      var sound = {node: node, gain: gain, oneShot: play.oneShot, scale: play.scale, mix: play.mix};
      OrrinAudio.apply(sound);
      var sounds = OrrinAudio.playing.get(play.source) || [];
      sounds.push(sound);
      OrrinAudio.playing.set(play.source, sounds);
      node.onended = function() {
        var left = (OrrinAudio.playing.get(play.source) || []).filter(function(s) { return s !== sound; });
        if (left.length) OrrinAudio.playing.set(play.source, left);
        else OrrinAudio.playing.delete(play.source);
      };
      node.start();
    },
  },

  orrin_audio_open__deps: ['$OrrinAudio'],
  orrin_audio_open: function() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context = OrrinAudio.context = new Context();
    OrrinAudio.playing = new Map();
    OrrinAudio.listener = context.createGain();
    OrrinAudio.listener.connect(context.destination);
    var resume = function() {
      if (context.state !== 'running') context.resume().catch(function() {});
    };
    ['pointerdown', 'keydown', 'touchend'].forEach(function(type) {
      window.addEventListener(type, resume, {capture: true, passive: true});
    });
    return 1;
  },

  // A handle for the clip's file; its decoding starts now.
  orrin_audio_load__deps: ['$OrrinAudio'],
  orrin_audio_load: function(fileName) {
    var clip = {buffer: null, failed: false, waiting: []};
    OrrinAudio.clips.push(clip);
    try {
      var bytes = FS.readFile(UTF8ToString(fileName));
      OrrinAudio.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length),
        function(buffer) {
          clip.buffer = buffer;
          clip.waiting.forEach(function(play) { OrrinAudio.start(clip, play); });
          clip.waiting = [];
        },
        function() { clip.failed = true; clip.waiting = []; });
    } catch (e) {
      clip.failed = true;
    }
    return OrrinAudio.clips.length - 1;
  },

  orrin_audio_failed__deps: ['$OrrinAudio'],
  orrin_audio_failed: function(clip) { return OrrinAudio.clips[clip].failed ? 1 : 0; },

  orrin_audio_play__deps: ['$OrrinAudio'],
  orrin_audio_play: function(source, handle, volume, pitch, muted, scale, loop, oneShot) {
    var clip = OrrinAudio.clips[handle];
    if (!clip || clip.failed) return;
    // A source's main clip replaces the one it played before.
    if (!oneShot) (OrrinAudio.playing.get(source) || []).forEach(function(sound) {
      if (!sound.oneShot) sound.node.stop();
    });
    var play = {source: source, loop: !!loop, oneShot: !!oneShot, scale: scale,
                mix: {volume: volume, pitch: pitch, muted: !!muted}};
    if (clip.buffer) OrrinAudio.start(clip, play);
    else clip.waiting.push(play);
  },

  orrin_audio_mix__deps: ['$OrrinAudio'],
  orrin_audio_mix: function(source, volume, pitch, muted) {
    (OrrinAudio.playing.get(source) || []).forEach(function(sound) {
      sound.mix = {volume: volume, pitch: pitch, muted: !!muted};
      OrrinAudio.apply(sound);
    });
  },

  orrin_audio_stop__deps: ['$OrrinAudio'],
  orrin_audio_stop: function(source) {
    (OrrinAudio.playing.get(source) || []).forEach(function(sound) { sound.node.stop(); });
    OrrinAudio.clips.forEach(function(clip) {
      clip.waiting = clip.waiting.filter(function(play) { return play.source !== source; });
    });
  },

  orrin_audio_listener__deps: ['$OrrinAudio'],
  orrin_audio_listener: function(volume) { OrrinAudio.listener.gain.value = Math.max(0, Math.min(1, volume)); },
};

mergeInto(LibraryManager.library, LibraryOrrinAudio);
