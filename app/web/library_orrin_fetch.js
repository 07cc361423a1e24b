// Web requests through the browser's fetch, one fetch a request. The module polls each transfer
// once a frame; nothing here calls into it. Cookies stay out: the platform speaks in headers.
var LibraryOrrinFetch = {
  $orrinFetch__deps: ['$stringToNewUTF8'],
  $orrinFetch: {
    next: 1,
    transfers: {},
    // The answer's body, read piece by piece, stopped one byte past the limit.
    readBody: function(transfer, response, maxBytes) {
      var reader = response.body.getReader();
      var pieces = [];
      var size = 0;
      var step = function(piece) {
        if (piece.done || size > maxBytes) {
          if (!piece.done) reader.cancel();
          var body = new Uint8Array(size);
          var at = 0;
          pieces.forEach(function(bytes) { body.set(bytes, at); at += bytes.length; });
          return body;
        }
        pieces.push(piece.value);
        size += piece.value.length;
        return reader.read().then(step);
      };
      return reader.read().then(step);
    },
    finish: function(transfer, failure) {
      clearTimeout(transfer.transferTimer);
      if (failure !== undefined && transfer.failure === undefined) transfer.failure = failure;
      transfer.done = true;
    },
    textOut: function(text) {
      return text === undefined ? 0 : stringToNewUTF8(text);
    },
  },

  orrin_fetch_start__deps: ['$orrinFetch'],
  orrin_fetch_start: function(url, body, bodyLength, hasBody, headers, transferTimeoutMs,
                              maxBytes) {
    var id = orrinFetch.next++;
    var controller = new AbortController();
    var transfer = {done: false, status: -1, lines: '', body: null, controller: controller};
    orrinFetch.transfers[id] = transfer;
    var timeOut = function() {
      transfer.failure = 'Timeout was reached';
      controller.abort();
    };
    // fetch cannot tell a slow connect from a slow answer: the whole transfer's bound holds, and a
    // refused connection fails at once anyway.
    transfer.transferTimer = setTimeout(timeOut, transferTimeoutMs);
    var sent = new Headers();
    UTF8ToString(headers).split('\n').forEach(function(line) {
      var colon = line.indexOf(':');
      if (colon > 0) sent.append(line.slice(0, colon), line.slice(colon + 1).trim());
    });
    var options = {
      method: hasBody ? 'POST' : 'GET',
      headers: sent,
      signal: controller.signal,
      credentials: 'omit',
      cache: 'no-store',
      redirect: 'follow',
      referrerPolicy: 'no-referrer',
    };
    if (hasBody) options.body = HEAPU8.slice(body, body + bodyLength);
    fetch(UTF8ToString(url), options).then(function(response) {
      transfer.status = response.status;
      var lines = 'HTTP/1.1 ' + response.status + (response.statusText ? ' ' + response.statusText : '') + '\n';
      response.headers.forEach(function(value, name) { lines += name + ': ' + value + '\n'; });
      transfer.lines = lines;
      return orrinFetch.readBody(transfer, response, maxBytes);
    }).then(function(bytes) {
      transfer.body = bytes;
      orrinFetch.finish(transfer);
    }).catch(function(error) {
      // A refused or dropped connection is a TypeError with the browser's own words.
      orrinFetch.finish(transfer, 'No answer: ' + (error && error.message ? error.message : String(error)));
    });
    return id;
  },

  orrin_fetch_done__deps: ['$orrinFetch'],
  orrin_fetch_done: function(id) {
    var transfer = orrinFetch.transfers[id];
    return !transfer || transfer.done ? 1 : 0;
  },

  orrin_fetch_status__deps: ['$orrinFetch'],
  orrin_fetch_status: function(id) {
    var transfer = orrinFetch.transfers[id];
    return transfer ? transfer.status : -1;
  },

  orrin_fetch_header_lines__deps: ['$orrinFetch', '$stringToNewUTF8'],
  orrin_fetch_header_lines: function(id) {
    var transfer = orrinFetch.transfers[id];
    return orrinFetch.textOut(transfer ? transfer.lines : '');
  },

  orrin_fetch_failure__deps: ['$orrinFetch', '$stringToNewUTF8'],
  orrin_fetch_failure: function(id) {
    var transfer = orrinFetch.transfers[id];
    return orrinFetch.textOut(transfer ? transfer.failure : 'Abandoned');
  },

  orrin_fetch_body__deps: ['$orrinFetch', 'malloc'],
  orrin_fetch_body: function(id, length) {
    var transfer = orrinFetch.transfers[id];
    var body = transfer && transfer.body;
    HEAP32[length >> 2] = body ? body.length : 0;
    if (!body || !body.length) return 0;
    var copy = _malloc(body.length);
    HEAPU8.set(body, copy);
    return copy;
  },

  orrin_fetch_release__deps: ['$orrinFetch'],
  orrin_fetch_release: function(id) {
    var transfer = orrinFetch.transfers[id];
    if (!transfer) return;
    delete orrinFetch.transfers[id];
    if (!transfer.done) {
      transfer.failure = 'Abandoned';
      orrinFetch.finish(transfer);
      transfer.controller.abort();
    }
  },
};

mergeInto(LibraryManager.library, LibraryOrrinFetch);
