// The data folder (saves, settings, the log) kept in IndexedDB. The folder is read back before the
// game starts; after a frame that changed it, all its changes go to the database in one
// transaction, which the browser commits whole or not at all: a reload or a closed tab in the middle
// keeps the previous state whole.
var LibraryOrrinStorage = {
  $OrrinStorage__postset: 'addOnPreRun(OrrinStorage.mount);',
  $OrrinStorage: {
    folder: '/data',
    syncing: false,
    // What the folder held when it was last sent: names, sizes and times.
    sent: '',
    failed: false,
    mount: function() {
      FS.mkdir(OrrinStorage.folder);
      FS.mount(IDBFS, {}, OrrinStorage.folder);
      addRunDependency('orrin-storage');
      FS.syncfs(true, function(error) {
        if (error) err('Stored data unreadable, the game starts without it: ' + error);
        OrrinStorage.sent = OrrinStorage.signature();
        removeRunDependency('orrin-storage');
      });
      // Asked once; the browser may keep the data through storage pressure.
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
    },
    signature: function() {
      var parts = [];
      var walk = function(path) {
        FS.readdir(path).forEach(function(name) {
          if (name === '.' || name === '..') return;
          var child = path + '/' + name;
          var stat = FS.stat(child);
          parts.push(child + ':' + stat.size + ':' + stat.mtime.getTime());
          if (FS.isDir(stat.mode)) walk(child);
        });
      };
      walk(OrrinStorage.folder);
      return parts.join('|');
    },
  },

  // Once per frame: sends the folder's changes when there are any and no sending is under way.
  orrin_storage_flush__deps: ['$OrrinStorage', '$IDBFS'],
  orrin_storage_flush: function() {
    if (OrrinStorage.syncing) return;
    var now = OrrinStorage.signature();
    if (now === OrrinStorage.sent) return;
    OrrinStorage.syncing = true;
    FS.syncfs(false, function(error) {
      OrrinStorage.syncing = false;
      if (!error) {
        OrrinStorage.sent = now;
        return;
      }
      var full = error && (error.name === 'QuotaExceededError' || /quota/i.test(String(error)));
      // Said once: each later frame would say the same.
      if (OrrinStorage.failed) return;
      OrrinStorage.failed = true;
      Module['_orrin_storage_failed'](full ? 1 : 0);
    });
  },

  orrin_storage_busy__deps: ['$OrrinStorage'],
  orrin_storage_busy: function() { return OrrinStorage.syncing ? 1 : 0; },
};

mergeInto(LibraryManager.library, LibraryOrrinStorage);
