// The writable directory on IndexedDB (emscripten's IDBFS): read in once,
// copied back after each save, one copy at a time.
mergeInto(LibraryManager.library, {
  $drupelleStorage: {
    copying: false,
    again: false,
    persist: function() {
      if (drupelleStorage.copying) {
        drupelleStorage.again = true;
        return;
      }
      drupelleStorage.copying = true;
      FS.syncfs(false, function(error) {
        drupelleStorage.copying = false;
        if (error) err('error: cannot save into the browser\'s storage: ' + error);
        if (drupelleStorage.again) {
          drupelleStorage.again = false;
          drupelleStorage.persist();
        }
      });
    },
  },

  drupelle_storage_mount__deps: ['$FS', '$IDBFS', '$drupelleStorage'],
  drupelle_storage_mount: function(dirPointer, ready) {
    var dir = UTF8ToString(dirPointer);
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    // Whether a copy is still on its way (a test waits for it before a reload).
    Module['storageCopying'] = function() { return drupelleStorage.copying; };
    FS.syncfs(true, function(error) {
      if (error) err('error: cannot read the saved data from the browser\'s storage: ' + error);
      {{{ makeDynCall('vi', 'ready') }}}(error ? 0 : 1);
    });
  },

  drupelle_storage_persist__deps: ['$drupelleStorage'],
  drupelle_storage_persist: function() { drupelleStorage.persist(); },
});
