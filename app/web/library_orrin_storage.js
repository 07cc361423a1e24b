// The data folder (saves, settings) kept in the browser's IndexedDB: database "orrin", object store
// "files", one record per file keyed by its name in the folder, {contents: Uint8Array}. The folder
// is read back before the game starts; after a frame that changed it, every change goes to the
// database in one transaction, which the browser commits whole or not at all (and, asked for strict
// durability, on disk): a reload or a closed tab in the middle keeps the previous state whole.
var LibraryOrrinStorage = {
  $OrrinStorage__postset: 'addOnPreRun(OrrinStorage.mount);',
  $OrrinStorage: {
    folder: '/data',
    database: 'orrin',
    store: 'files',
    db: null,
    sending: false,
    // Each file's size and time as the database last took them, by name, and when that sending began:
    // a file changed again within the same millisecond looks the same, so one as new as that goes again.
    sent: {},
    sentAt: 0,
    // What the folder held when sending last failed: tried again only once it changes.
    failed: '',
    told: false,
    mount: function() {
      FS.mkdirTree(OrrinStorage.folder);
      if (!window.indexedDB) return;
      addRunDependency('orrin-storage');
      var done = function(message) {
        if (message) err(message);
        removeRunDependency('orrin-storage');
      };
      var request = indexedDB.open(OrrinStorage.database, 1);
      request.onupgradeneeded = function() { request.result.createObjectStore(OrrinStorage.store); };
      request.onerror = function() { done('Browser storage unreadable, the game starts without it: ' + request.error); };
      request.onsuccess = function() {
        OrrinStorage.db = request.result;
        OrrinStorage.load(done);
      };
      // Asked once; the browser may then keep the data through storage pressure.
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
    },
    load: function(done) {
      var files = OrrinStorage.db.transaction(OrrinStorage.store, 'readonly').objectStore(OrrinStorage.store);
      var request = files.openCursor();
      request.onerror = function() { done('Browser storage unreadable, the game starts without it: ' + request.error); };
      request.onsuccess = function() {
        var cursor = request.result;
        if (!cursor) {
          OrrinStorage.sent = OrrinStorage.scan();
          OrrinStorage.sentAt = Date.now();
          return done();
        }
        var path = OrrinStorage.folder + '/' + cursor.key;
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, cursor.value.contents);
        cursor.continue();
      };
    },
    // Every file in the folder by its name there: its size and time.
    scan: function() {
      var found = {};
      var walk = function(path, name) {
        FS.readdir(path).forEach(function(entry) {
          if (entry === '.' || entry === '..') return;
          var child = path + '/' + entry, key = name ? name + '/' + entry : entry;
          var stat = FS.stat(child);
          if (FS.isDir(stat.mode)) walk(child, key);
          else found[key] = {size: stat.size, time: stat.mtime.getTime()};
        });
      };
      walk(OrrinStorage.folder, '');
      return found;
    },
    changed: function(now, before, key) {
      var file = now[key], was = before[key];
      return !was || was.size !== file.size || was.time !== file.time || file.time >= OrrinStorage.sentAt;
    },
    same: function(now, before) {
      if (Object.keys(now).length !== Object.keys(before).length) return false;
      return Object.keys(now).every(function(key) { return !OrrinStorage.changed(now, before, key); });
    },
    send: function(now) {
      var transaction;
      try {
        transaction = OrrinStorage.db.transaction(OrrinStorage.store, 'readwrite', {durability: 'strict'});
        var files = transaction.objectStore(OrrinStorage.store);
        Object.keys(now).forEach(function(key) {
          if (OrrinStorage.changed(now, OrrinStorage.sent, key))
            files.put({contents: FS.readFile(OrrinStorage.folder + '/' + key)}, key);
        });
        Object.keys(OrrinStorage.sent).forEach(function(key) {
          if (!(key in now)) files.delete(key);
        });
      } catch (error) {
        return OrrinStorage.refused(now, error);
      }
      OrrinStorage.sending = true;
      var startedAt = Date.now();
      transaction.oncomplete = function() {
        OrrinStorage.sending = false;
        OrrinStorage.sent = now;
        OrrinStorage.sentAt = startedAt;
        OrrinStorage.failed = '';
      };
      transaction.onabort = function() {
        OrrinStorage.sending = false;
        OrrinStorage.refused(now, transaction.error);
      };
    },
    refused: function(now, error) {
      OrrinStorage.failed = JSON.stringify(now);
      // Said once: every later save would say the same.
      if (OrrinStorage.told) return;
      OrrinStorage.told = true;
      var full = !!error && (error.name === 'QuotaExceededError' || /quota/i.test(String(error)));
      Module['_orrin_storage_failed'](full ? 1 : 0);
    },
  },

  // Once per frame: sends the folder's changes when there are any and no sending is under way.
  orrin_storage_flush__deps: ['$OrrinStorage'],
  orrin_storage_flush: function() {
    if (!OrrinStorage.db || OrrinStorage.sending) return;
    var now = OrrinStorage.scan();
    if (OrrinStorage.same(now, OrrinStorage.sent)) return;
    if (OrrinStorage.failed === JSON.stringify(now)) return;
    OrrinStorage.send(now);
  },
};

mergeInto(LibraryManager.library, LibraryOrrinStorage);
