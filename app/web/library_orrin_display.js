// The page's canvas as the game's display: its size in device pixels (CSS pixels times the
// device's pixel ratio, so a phone at ratio 3 is drawn crisp) and the safe-area insets the page's
// shell reads from CSS.
var LibraryOrrinDisplay = {
  // Fills `out` with the canvas's width and height in device pixels, the pixel ratio, and the safe
  // area's top, right, bottom and left insets in device pixels; the canvas's pixels follow its size.
  orrin_display_measure: function(out) {
    var canvas = document.getElementById('canvas');
    var ratio = window.devicePixelRatio || 1;
    var width = canvas ? Math.round(canvas.clientWidth * ratio) : 0;
    var height = canvas ? Math.round(canvas.clientHeight * ratio) : 0;
    if (canvas && (canvas.width !== width || canvas.height !== height)) {
      canvas.width = width;
      canvas.height = height;
    }
    var insets = window.orrinShell && window.orrinShell.safeArea ? window.orrinShell.safeArea() : null;
    var values = [width, height, ratio, 0, 0, 0, 0];
    if (insets) values.splice(3, 4, insets.top * ratio, insets.right * ratio, insets.bottom * ratio, insets.left * ratio);
    for (var i = 0; i < values.length; i++) HEAPF32[(out >> 2) + i] = values[i] || 0;
  },
};

mergeInto(LibraryManager.library, LibraryOrrinDisplay);
