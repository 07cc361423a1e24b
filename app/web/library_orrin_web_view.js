// The in-app web view: a frame over the canvas, placed in CSS pixels by the module. What its page
// posts to the game (window.parent.postMessage) comes back as a message; a finished load as its
// address. A link in it to another site goes to a new tab of its own (noopener), never the frame.
var LibraryOrrinWebView = {
  $orrinWebViews: {
    frames: {},
    next: 1,
    send: function(id, kind, text) {
      var copy = stringToNewUTF8(text);
      Module['_orrin_web_view_event'](id, kind, copy);
      _free(copy);
    },
    // Only a page of our own origin can be looked into; another keeps its links to itself.
    keepLinksOut: function(frame) {
      var inner;
      try {
        inner = frame.contentDocument;
      } catch (error) {
        return;
      }
      if (!inner) return;
      inner.addEventListener('click', function(event) {
        var link = event.target && event.target.closest ? event.target.closest('a[href]') : null;
        if (!link) return;
        var address = new URL(link.href, inner.baseURI);
        if (address.origin === window.location.origin) return;
        event.preventDefault();
        window.open(address.href, '_blank', 'noopener,noreferrer');
      }, true);
    },
  },

  orrin_web_view_open__deps: ['$orrinWebViews', '$stringToNewUTF8', 'free'],
  orrin_web_view_open: function(transparent) {
    var id = orrinWebViews.next++;
    var frame = document.createElement('iframe');
    frame.className = 'orrin-web-view';
    frame.referrerPolicy = 'no-referrer';
    frame.style.cssText = 'position:fixed;border:0;margin:0;padding:0;display:none;z-index:3;' +
                          'background:' + (transparent ? 'transparent' : '#fff') + ';';
    // The address stays in memory only: a platform page's may carry the player's token.
    var kept = {frame: frame, address: ''};
    frame.addEventListener('load', function() {
      if (!kept.address) return;
      orrinWebViews.keepLinksOut(frame);
      orrinWebViews.send(id, 2, kept.address);
    });
    var listener = function(event) {
      if (event.source !== frame.contentWindow) return;
      orrinWebViews.send(id, 0, typeof event.data === 'string' ? event.data : JSON.stringify(event.data));
    };
    window.addEventListener('message', listener);
    kept.listener = listener;
    orrinWebViews.frames[id] = kept;
    document.body.appendChild(frame);
    return id;
  },

  orrin_web_view_close__deps: ['$orrinWebViews'],
  orrin_web_view_close: function(id) {
    var kept = orrinWebViews.frames[id];
    if (!kept) return;
    delete orrinWebViews.frames[id];
    window.removeEventListener('message', kept.listener);
    kept.frame.remove();
  },

  orrin_web_view_place__deps: ['$orrinWebViews'],
  orrin_web_view_place: function(id, x, y, width, height) {
    var kept = orrinWebViews.frames[id];
    if (!kept) return;
    var style = kept.frame.style;
    style.left = x + 'px';
    style.top = y + 'px';
    style.width = Math.max(0, width) + 'px';
    style.height = Math.max(0, height) + 'px';
  },

  orrin_web_view_show__deps: ['$orrinWebViews'],
  orrin_web_view_show: function(id, visible) {
    var kept = orrinWebViews.frames[id];
    if (kept) kept.frame.style.display = visible ? 'block' : 'none';
  },

  orrin_web_view_load__deps: ['$orrinWebViews'],
  orrin_web_view_load: function(id, url) {
    var kept = orrinWebViews.frames[id];
    if (!kept) return;
    kept.address = UTF8ToString(url);
    kept.frame.src = kept.address;
  },
};

mergeInto(LibraryManager.library, LibraryOrrinWebView);
