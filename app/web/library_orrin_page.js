// The page around the game: its query flags, the shell it starts in, and `window.orrin`, through
// which tests and tools look at the running game.
var LibraryOrrinPage = {
  orrin_page_flag: function(name) {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    return value !== null && value !== '0' && value !== 'false' ? 1 : 0;
  },

  orrin_page_expose__deps: ['$stringToNewUTF8', 'free'],
  orrin_page_expose: function() {
    var withPath = function(call) {
      return function(path) {
        var text = stringToNewUTF8(String(path));
        try {
          return call(text);
        } finally {
          _free(text);
        }
      };
    };
    var json = function(pointer) {
      return pointer ? JSON.parse(UTF8ToString(pointer)) : null;
    };
    window.orrin = {
      // The active scene's name.
      scene: function() { return UTF8ToString(Module['_orrin_page_scene']()); },
      // The centre of the object at `path` on the page in CSS pixels, or null while it is not shown.
      where: withPath(function(path) { return json(Module['_orrin_page_where'](path)); }),
      // Its rectangle on the page in CSS pixels, {x, y, w, h} from its top left, or null.
      rect: withPath(function(path) { return json(Module['_orrin_page_rect'](path)); }),
      // Null when a tap on the object would be heard now, else why not.
      ready: withPath(function(path) { return json(Module['_orrin_page_ready'](path)); }),
      // The path of the text box a tap reads on, or null.
      textBox: function() { return json(Module['_orrin_page_text_box']()); },
    };
  },

  // Once, when the first frame is on the canvas.
  orrin_page_started: function() {
    if (window.performance && performance.mark) performance.mark('orrin-first-frame');
    if (window.orrinShell && window.orrinShell.started) window.orrinShell.started();
  },

  // Suspends the module until the next animation frame: the autoplay's long run, step by step.
  orrin_page_next_frame__sig: 'v',
  orrin_page_next_frame: function() {
    return Asyncify.handleSleep(function(wakeUp) { requestAnimationFrame(function() { wakeUp(); }); });
  },
};

mergeInto(LibraryManager.library, LibraryOrrinPage);
