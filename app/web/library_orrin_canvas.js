// The game's frame on the page's canvas, in its 2D context: pictures decoded and rasterised by the
// browser at the size they are shown, labels set in the labels' face from the bundle.
var LibraryOrrinCanvas = {
  $OrrinCanvas: {
    canvas: null,
    context: null,
    scratch: null,
    // By file; made when the canvas opens (a library's fields are written out as plain values).
    pictures: null,
    // Faces still loading.
    pending: 0,
    // Counts the frames drawn; a frame the same as the last is not drawn, and its pictures stay in use.
    frame: 0,
    lastSweep: 0,
    // A picture off the screen for this many seconds lets go of its raster, which it makes again from
    // its image at once when it is drawn again, and after longer of its image too, which takes a
    // frame or two to read again: rooms left behind do not hold their pictures.
    keepRasterSeconds: 5,
    keepImageSeconds: 30,
    face: 'OrrinLabels',
    box: [0, 0, 0, 0],
    ascents: null,
    // Drawing confined to the letterboxed screen, its origin at the screen's top left, and to
    // `clip` within it when given.
    enter: function(clip) {
      var context = OrrinCanvas.context, box = OrrinCanvas.box;
      context.save();
      context.translate(box[0], box[1]);
      context.beginPath();
      context.rect(0, 0, box[2], box[3]);
      context.clip();
      if (!clip) return;
      var x0 = Math.floor(clip[0]), y0 = Math.floor(clip[1]);
      context.beginPath();
      context.rect(x0, y0, Math.ceil(clip[0] + clip[2]) - x0, Math.ceil(clip[1] + clip[3]) - y0);
      context.clip();
    },
    ascent: function(context, pixelSize) {
      var ascent = OrrinCanvas.ascents.get(pixelSize);
      if (ascent === undefined) {
        ascent = context.measureText('Hg').fontBoundingBoxAscent;
        if (document.fonts.check(context.font)) OrrinCanvas.ascents.set(pixelSize, ascent);
      }
      return ascent;
    },
    cssColor: function(r, g, b) {
      return 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
    },
    load: function(file) {
      var entry = {image: null, failed: false, raster: null, rasterWidth: 0, rasterHeight: 0, frame: 0, seen: 0};
      OrrinCanvas.pictures.set(file, entry);
      var bytes;
      try {
        bytes = FS.readFile(file);
      } catch (e) {
        entry.failed = true;
        return entry;
      }
      var type = /\.svg$/i.test(file) ? 'image/svg+xml' : /\.jpe?g$/i.test(file) ? 'image/jpeg' : 'image/png';
      var url = URL.createObjectURL(new Blob([bytes], {type: type}));
      var image = new Image();
      image.onload = function() {
        entry.image = image;
        URL.revokeObjectURL(url);
      };
      image.onerror = function() {
        entry.failed = true;
        URL.revokeObjectURL(url);
      };
      image.src = url;
      return entry;
    },
    // The picture rasterised at least `width` x `height` pixels: an SVG drawn as large as it is shown
    // stays crisp on a dense screen, and is drawn again only when it is shown larger.
    raster: function(entry, width, height) {
      width = Math.min(Math.ceil(width), 4096);
      height = Math.min(Math.ceil(height), 4096);
      if (entry.raster && entry.rasterWidth >= width && entry.rasterHeight >= height) return entry.raster;
      width = Math.max(width, entry.rasterWidth, 1);
      height = Math.max(height, entry.rasterHeight, 1);
      var raster = document.createElement('canvas');
      raster.width = width;
      raster.height = height;
      raster.getContext('2d').drawImage(entry.image, 0, 0, width, height);
      entry.raster = raster;
      entry.rasterWidth = width;
      entry.rasterHeight = height;
      return raster;
    },
    forgetIdle: function(now) {
      OrrinCanvas.pictures.forEach(function(entry, file) {
        // On the canvas now.
        if (entry.frame === OrrinCanvas.frame) {
          entry.seen = now;
          return;
        }
        if (entry.raster && now - entry.seen > OrrinCanvas.keepRasterSeconds * 1000) {
          // A canvas's pixels go at once when it has none left.
          entry.raster.width = 0;
          entry.raster = null;
          entry.rasterWidth = entry.rasterHeight = 0;
        }
        if (now - entry.seen > OrrinCanvas.keepImageSeconds * 1000 && (entry.image || entry.failed))
          OrrinCanvas.pictures.delete(file);
      });
    },
    // `source` tinted by a colour other than white: multiplied, its own alpha kept.
    tinted: function(source, sx, sy, sw, sh, width, height, color) {
      var scratch = OrrinCanvas.scratch;
      if (!scratch) scratch = OrrinCanvas.scratch = document.createElement('canvas');
      width = Math.max(1, Math.ceil(width));
      height = Math.max(1, Math.ceil(height));
      if (scratch.width < width) scratch.width = width;
      if (scratch.height < height) scratch.height = height;
      var context = scratch.getContext('2d');
      context.clearRect(0, 0, width, height);
      context.globalCompositeOperation = 'source-over';
      context.drawImage(source, sx, sy, sw, sh, 0, 0, width, height);
      context.globalCompositeOperation = 'multiply';
      context.fillStyle = color;
      context.fillRect(0, 0, width, height);
      context.globalCompositeOperation = 'destination-in';
      context.drawImage(source, sx, sy, sw, sh, 0, 0, width, height);
      context.globalCompositeOperation = 'source-over';
      return scratch;
    },
  },

  orrin_canvas_open__deps: ['$OrrinCanvas'],
  orrin_canvas_open: function(fontFile) {
    var canvas = document.getElementById('canvas');
    if (!canvas) return 0;
    OrrinCanvas.canvas = canvas;
    OrrinCanvas.pictures = new Map();
    OrrinCanvas.ascents = new Map();
    OrrinCanvas.context = canvas.getContext('2d', {alpha: false});
    try {
      var face = new FontFace(OrrinCanvas.face, FS.readFile(UTF8ToString(fontFile)));
      document.fonts.add(face);
      OrrinCanvas.pending++;
      face.load().then(function() { OrrinCanvas.pending--; }, function() { OrrinCanvas.pending--; });
    } catch (e) {
      return 0;
    }
    return 1;
  },

  orrin_canvas_pending__deps: ['$OrrinCanvas'],
  orrin_canvas_pending: function() { return OrrinCanvas.pending; },

  orrin_canvas_begin__deps: ['$OrrinCanvas'],
  orrin_canvas_begin: function(x, y, width, height) {
    var canvas = OrrinCanvas.canvas, context = OrrinCanvas.context;
    OrrinCanvas.frame++;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    OrrinCanvas.box = [x, y, width, height];
    OrrinCanvas.enter(null);
  },

  orrin_canvas_end__deps: ['$OrrinCanvas'],
  orrin_canvas_end: function() { OrrinCanvas.context.restore(); },

  // Once a frame, drawn or not.
  orrin_canvas_sweep__deps: ['$OrrinCanvas'],
  orrin_canvas_sweep: function() {
    var now = performance.now();
    if (now - OrrinCanvas.lastSweep < 1000) return;
    OrrinCanvas.lastSweep = now;
    OrrinCanvas.forgetIdle(now);
  },

  orrin_canvas_clip__deps: ['$OrrinCanvas'],
  orrin_canvas_clip: function(on, x, y, width, height) {
    OrrinCanvas.context.restore();
    OrrinCanvas.enter(on ? [x, y, width, height] : null);
  },

  orrin_canvas_fill__deps: ['$OrrinCanvas'],
  orrin_canvas_fill: function(x, y, width, height, r, g, b, a) {
    var context = OrrinCanvas.context;
    context.globalAlpha = a;
    context.fillStyle = OrrinCanvas.cssColor(r, g, b);
    context.fillRect(x, y, width, height);
    context.globalAlpha = 1;
  },

  // 1 drawn, 0 not read yet, -1 unreadable.
  orrin_canvas_picture__deps: ['$OrrinCanvas'],
  orrin_canvas_picture: function(fileName, pictureWidth, pictureHeight, part, partX, partY, partWidth, partHeight,
                                 x, y, width, height, r, g, b, a, degrees, pivotX, pivotY, flipX, flipY) {
    var file = UTF8ToString(fileName);
    var entry = OrrinCanvas.pictures.get(file) || OrrinCanvas.load(file);
    entry.frame = OrrinCanvas.frame;
    entry.seen = performance.now();
    if (entry.failed) return -1;
    if (!entry.image) return 0;
    if (!part || pictureWidth <= 0 || pictureHeight <= 0) {
      partX = 0; partY = 0; partWidth = pictureWidth || entry.image.naturalWidth;
      partHeight = pictureHeight || entry.image.naturalHeight;
      pictureWidth = partWidth; pictureHeight = partHeight;
    }
    var scaleX = Math.abs(width) / Math.max(partWidth, 1), scaleY = Math.abs(height) / Math.max(partHeight, 1);
    var raster = OrrinCanvas.raster(entry, pictureWidth * scaleX, pictureHeight * scaleY);
    var sx = raster.width / pictureWidth, sy = raster.height / pictureHeight;
    var source = raster, sourceX = partX * sx, sourceY = partY * sy, sourceWidth = partWidth * sx,
        sourceHeight = partHeight * sy;
    if (r < 0.999 || g < 0.999 || b < 0.999) {
      source = OrrinCanvas.tinted(raster, sourceX, sourceY, sourceWidth, sourceHeight, width, height,
                                  OrrinCanvas.cssColor(r, g, b));
      sourceX = 0; sourceY = 0; sourceWidth = Math.max(1, Math.ceil(width)); sourceHeight = Math.max(1, Math.ceil(height));
    }
    var context = OrrinCanvas.context;
    context.save();
    context.globalAlpha = a;
    var centreX = pivotX * width, centreY = pivotY * height;
    context.translate(x + centreX, y + centreY);
    if (degrees) context.rotate(-degrees * Math.PI / 180);
    context.translate(width / 2 - centreX, height / 2 - centreY);
    if (flipX || flipY) context.scale(flipX ? -1 : 1, flipY ? -1 : 1);
    context.drawImage(source, sourceX, sourceY, sourceWidth, sourceHeight, -width / 2, -height / 2, width, height);
    context.restore();
    return 1;
  },

  // `count` lines of a block, each at its own left edge, the first line's top at `top`.
  orrin_canvas_text__deps: ['$OrrinCanvas'],
  orrin_canvas_text: function(linesText, lefts, count, pixelSize, lineSkip, top, r, g, b, a) {
    var context = OrrinCanvas.context;
    var lines = UTF8ToString(linesText).split('\n');
    context.globalAlpha = a;
    context.fillStyle = OrrinCanvas.cssColor(r, g, b);
    context.font = pixelSize + 'px ' + OrrinCanvas.face;
    context.textBaseline = 'alphabetic';
    var ascent = OrrinCanvas.ascent(context, pixelSize);
    for (var i = 0; i < count && i < lines.length; i++)
      context.fillText(lines[i], HEAPF32[(lefts >> 2) + i], top + i * lineSkip + ascent);
    context.globalAlpha = 1;
  },
};

mergeInto(LibraryManager.library, LibraryOrrinCanvas);
