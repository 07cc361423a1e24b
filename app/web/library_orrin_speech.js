// Reading aloud through Web Speech. A new line cuts short the one being said; the voice is the
// browser's default one for the line's language ("en", "es"), else its first one, else the
// browser's own choice for the utterance's lang. Voices arrive late in some browsers, so they are
// looked up at each line.
var LibraryOrrinSpeech = {
  $OrrinSpeech: {
    // "en" matches "en", "en-US" and "en_GB" (some browsers write an underscore).
    speaks: function(voice, language) {
      return String(voice.lang || '').toLowerCase().split(/[-_]/)[0] === language;
    },
    voiceFor: function(language) {
      var voices = window.speechSynthesis.getVoices() || [];
      var matching = voices.filter(function(voice) { return OrrinSpeech.speaks(voice, language); });
      return matching.filter(function(voice) { return voice['default']; })[0] || matching[0] || null;
    },
  },

  orrin_speech_open: function() {
    return window.speechSynthesis && window.SpeechSynthesisUtterance ? 1 : 0;
  },

  orrin_speech_say__deps: ['$OrrinSpeech'],
  orrin_speech_say: function(text, language) {
    var lang = UTF8ToString(language);
    var utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.lang = lang;
    var voice = OrrinSpeech.voiceFor(lang);
    if (voice) utterance.voice = voice;
    window.speechSynthesis.cancel();
    window.speechSynthesis.speak(utterance);
  },

  orrin_speech_stop: function() { window.speechSynthesis.cancel(); },
};

mergeInto(LibraryManager.library, LibraryOrrinSpeech);
