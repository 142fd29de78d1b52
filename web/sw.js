// Keeps the site for offline play: every file of this build is cached under the build's
// version on install, answered from the cache first, and the caches of other builds are
// deleted once this one takes over. site.sh fills in the version and the file list.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'pocket-arcade-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('pocket-arcade-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  // The page is looked up without its query (?scene=...), which only the app reads.
  const key = url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(new URL(key, url.origin).href))
    .then((hit) => hit || fetch(event.request)));
});
