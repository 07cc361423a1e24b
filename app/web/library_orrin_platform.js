// What the page's tests read of the platform's overlay beside `window.orrin`: a label's text.
var LibraryOrrinPlatform = {
  orrin_platform_expose__deps: ['$stringToNewUTF8', 'free'],
  orrin_platform_expose: function() {
    if (!window.orrin) return;
    // The text shown by the label at `path`, or null while it is not shown.
    window.orrin.text = function(path) {
      var copy = stringToNewUTF8(String(path));
      try {
        var text = Module['_orrin_page_text'](copy);
        return text ? UTF8ToString(text) : null;
      } finally {
        _free(copy);
      }
    };
  },
};

mergeInto(LibraryManager.library, LibraryOrrinPlatform);
