// The page's sealed credentials: one AES-GCM key made by WebCrypto as non-extractable (so no
// script, ours included, can read it out) and the entries sealed under it, both in IndexedDB.
// Only the sealed bytes and the key object are stored; the entries never leave memory in the clear.
var LibraryOrrinCredentials = {
  $orrinCredentials: {
    state: 0,
    opened: '{}',
    database: null,
    key: null,
    // Writes go out one after another, so the last one stays.
    queue: Promise.resolve(),
    request: function(request) {
      return new Promise(function(resolve, reject) {
        request.onsuccess = function() { resolve(request.result); };
        request.onerror = function() { reject(request.error); };
      });
    },
    store: function(mode) {
      return orrinCredentials.database.transaction('sealed', mode).objectStore('sealed');
    },
    openDatabase: function() {
      var opening = indexedDB.open('orrin-credentials', 1);
      opening.onupgradeneeded = function() { opening.result.createObjectStore('sealed'); };
      return orrinCredentials.request(opening);
    },
    openKey: function() {
      return orrinCredentials.request(orrinCredentials.store('readonly').get('key')).then(function(key) {
        if (key) return key;
        return crypto.subtle.generateKey({name: 'AES-GCM', length: 256}, false, ['encrypt', 'decrypt'])
          .then(function(made) {
            return orrinCredentials.request(orrinCredentials.store('readwrite').add(made, 'key'))
              .then(function() { return made; });
          });
      });
    },
    unseal: function(sealed) {
      if (!sealed) return '{}';
      return crypto.subtle.decrypt({name: 'AES-GCM', iv: sealed.iv}, orrinCredentials.key, sealed.data)
        .then(function(plain) { return new TextDecoder().decode(plain); })
        .catch(function() {
          console.warn('Credentials: the sealed entries do not open under this browser\'s key; starting with none');
          return '{}';
        });
    },
    seal: function(text) {
      var iv = crypto.getRandomValues(new Uint8Array(12));
      return crypto.subtle.encrypt({name: 'AES-GCM', iv: iv}, orrinCredentials.key, new TextEncoder().encode(text))
        .then(function(data) { return {iv: iv, data: new Uint8Array(data)}; });
    },
  },

  orrin_credentials_open__deps: ['$orrinCredentials'],
  orrin_credentials_open: function() {
    if (!window.indexedDB || !window.crypto || !crypto.subtle) {
      orrinCredentials.state = 2;
      return;
    }
    var opening = orrinCredentials.openDatabase().then(function(database) {
      orrinCredentials.database = database;
      return orrinCredentials.openKey();
    }).then(function(key) {
      orrinCredentials.key = key;
      return orrinCredentials.request(orrinCredentials.store('readonly').get('entries'));
    }).then(orrinCredentials.unseal).then(function(text) {
      orrinCredentials.opened = text;
      orrinCredentials.state = 1;
    }).catch(function(error) {
      console.warn('Credentials: IndexedDB or WebCrypto refused: ' + (error && error.name));
      orrinCredentials.state = 2;
    });
    // Writes wait for the key.
    orrinCredentials.queue = opening;
  },

  orrin_credentials_state__deps: ['$orrinCredentials'],
  orrin_credentials_state: function() { return orrinCredentials.state; },

  orrin_credentials_loaded__deps: ['$orrinCredentials', '$stringToNewUTF8'],
  orrin_credentials_loaded: function() {
    var text = orrinCredentials.opened;
    orrinCredentials.opened = '{}';
    return stringToNewUTF8(text);
  },

  // An empty set leaves no sealed record behind; the key stays for the next sign-in.
  orrin_credentials_write__deps: ['$orrinCredentials'],
  orrin_credentials_write: function(entries) {
    var text = UTF8ToString(entries);
    orrinCredentials.queue = orrinCredentials.queue.then(function() {
      if (text === '{}') return orrinCredentials.request(orrinCredentials.store('readwrite').delete('entries'));
      return orrinCredentials.seal(text).then(function(sealed) {
        return orrinCredentials.request(orrinCredentials.store('readwrite').put(sealed, 'entries'));
      });
    }).catch(function(error) {
      console.error('Credentials: not written: ' + (error && error.name));
    });
  },
};

mergeInto(LibraryManager.library, LibraryOrrinCredentials);
