// The page's pointers and keys as the game's input. Pointer events cover the mouse, pens and
// touches alike; positions go to the module in CSS pixels from the canvas's top left corner.
var LibraryOrrinInput = {
  orrin_input_open: function() {
    var canvas = document.getElementById('canvas');
    if (!canvas) return 0;
    var send = function(phase, event) {
      var rect = canvas.getBoundingClientRect();
      Module['_orrin_input_pointer'](phase, event.pointerId, event.pointerType === 'mouse' ? 1 : 0,
                                     event.clientX - rect.left, event.clientY - rect.top);
    };
    canvas.addEventListener('pointerdown', function(event) {
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      // The release belongs to the canvas even when it comes off it, as a window's does.
      if (canvas.setPointerCapture) canvas.setPointerCapture(event.pointerId);
      send(0, event);
      event.preventDefault();
    });
    canvas.addEventListener('pointermove', function(event) { send(1, event); });
    canvas.addEventListener('pointerup', function(event) {
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      send(2, event);
      event.preventDefault();
    });
    canvas.addEventListener('pointercancel', function(event) { send(3, event); });
    canvas.addEventListener('pointerleave', function(event) {
      if (event.pointerType === 'mouse') send(4, event);
    });
    canvas.addEventListener('wheel', function(event) {
      var rect = canvas.getBoundingClientRect();
      // A line is about three notches of a desktop wheel's 100 pixels; the window counts notches.
      var scale = event.deltaMode === 1 ? 1 / 3 : event.deltaMode === 2 ? 3 : 1 / 100;
      Module['_orrin_input_wheel'](event.clientX - rect.left, event.clientY - rect.top,
                                   -event.deltaX * scale, -event.deltaY * scale);
      event.preventDefault();
    }, {passive: false});
    window.addEventListener('keydown', function(event) {
      if (event.isComposing || event.metaKey || event.altKey) return;
      var key = stringToNewUTF8(event.key);
      var handled = Module['_orrin_input_key'](key, event.ctrlKey ? 1 : 0, event.shiftKey ? 1 : 0,
                                               event.repeat ? 1 : 0);
      _free(key);
      if (handled) event.preventDefault();
    });
    window.addEventListener('paste', function(event) {
      var text = event.clipboardData ? event.clipboardData.getData('text') : '';
      if (!text) return;
      var pasted = stringToNewUTF8(text);
      if (Module['_orrin_input_paste'](pasted)) event.preventDefault();
      _free(pasted);
    });
    return 1;
  },
  orrin_input_open__deps: ['$stringToNewUTF8', 'free'],
};

mergeInto(LibraryManager.library, LibraryOrrinInput);
