// Page-side helpers of the browser build, linked into flightdeck.js.
mergeInto(LibraryManager.library, {
  // Mounts the browser's storage (IndexedDB) at `dir`, reads what was saved there, then starts
  // the game. A storage that cannot be read starts the game with an empty save. A page may hand
  // over save files to start from (Module.seedSaves, file name to text, as the desktop game
  // writes them): each is put in place where the storage has no such file yet.
  flightdeck_mount_saves: function (dir) {
    var path = UTF8ToString(dir);
    try { FS.mkdir(path); } catch (e) {}
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function (error) {
      if (error) console.warn('Saved games could not be read: ' + error);
      var seeds = Module.seedSaves || {};
      Object.keys(seeds).forEach(function (name) {
        var file = path + '/' + name;
        if (!FS.analyzePath(file).exists) FS.writeFile(file, seeds[name]);
      });
      Module['_FlightdeckStart']();
    });
  },
  // Writes the save folder back to the browser's storage; one write at a time, the last one
  // queued when a flush comes while another is running.
  flightdeck_sync_saves: function () {
    if (Module.flightdeckSyncing) { Module.flightdeckSyncAgain = true; return; }
    Module.flightdeckSyncing = true;
    var done = function (error) {
      if (error) console.warn('The game could not be saved: ' + error);
      Module.flightdeckSyncing = false;
      if (Module.flightdeckSyncAgain) {
        Module.flightdeckSyncAgain = false;
        Module.flightdeckSyncing = true;
        FS.syncfs(false, done);
      }
    };
    FS.syncfs(false, done);
  },
  // Keeps the phone's screen on while the game shows (where the browser has a wake lock); the
  // browser drops the lock when the page hides, so it is asked for again when it shows.
  flightdeck_keep_awake: function (on) {
    var state = Module.flightdeckWake || (Module.flightdeckWake = { lock: null, on: false, listening: false });
    state.on = !!on;
    var request = function () {
      if (!state.on || state.lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
      navigator.wakeLock.request('screen').then(function (lock) {
        state.lock = lock;
        lock.addEventListener('release', function () { state.lock = null; });
      }, function () {});
    };
    if (!state.listening) {
      state.listening = true;
      document.addEventListener('visibilitychange', request);
    }
    if (state.on) request();
    else if (state.lock) { state.lock.release(); state.lock = null; }
  },
  // The first frame is on the screen: the page takes its loading bar away.
  flightdeck_first_frame: function () {
    if (Module.onFirstFrame) Module.onFirstFrame();
  },
  flightdeck_report_failure: function (message) {
    if (Module.onFailure) Module.onFailure(UTF8ToString(message));
  },
});
