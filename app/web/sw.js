// The browser game's service worker: keeps one build of the game (its page, code, assets, icons
// and manifest) in a cache named after the build, and answers the game's requests from it, so
// that the game starts and plays with no connection once it has been visited.
//
// A new build is a new worker (its build id differs): it fills its own cache in the background
// and waits. The page hands over to it at its next start, before the game runs (index.html), and
// the new worker then deletes the caches of older builds. The saves live in the browser's
// IndexedDB, which this worker never touches.
'use strict';

const kBuildId = '@FLIGHTDECK_BUILD_ID@';
const kCachePrefix = 'flightdeck-';
const kCacheName = kCachePrefix + kBuildId;
const kFiles = [@FLIGHTDECK_CACHED_FILES@];

self.addEventListener('install', (event) => {
  // A fresh request for every file: an older copy in the browser's HTTP cache must not slip into
  // the new build.
  event.waitUntil(caches.open(kCacheName).then((cache) =>
    cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(kCachePrefix) && name !== kCacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page asks a waiting worker to take over while no game runs on it.
self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'flightdeck-take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page is one file whatever its query (?autoplay, ?scene=...).
  const key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(caches.open(kCacheName)
    .then((cache) => cache.match(key, { ignoreSearch: true }))
    .then((cached) => cached || fetch(request)));
});

// A tap on a reminder brings the game's tab forward, or opens the game when none is open.
self.addEventListener('notificationclick', (event) => {
  event.notification.close();
  event.waitUntil(self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then((tabs) => {
    const tab = tabs.find((client) => 'focus' in client);
    return tab ? tab.focus() : self.clients.openWindow('./');
  }));
});
