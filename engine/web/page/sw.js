// Offline play: every file of the build (self.KK_FILES, written above by the build) is
// cached when the page is first opened, and served from the cache from then on. A new
// build has a new version, so its files replace the old ones.
'use strict';

const CACHE = 'kidskitchen-' + self.KK_FILES.version;
const URLS = ['./'].concat(self.KK_FILES.site,
  Object.keys(self.KK_FILES.pictures).map(n => 'resources/' + n),
  self.KK_FILES.sounds.map(n => 'resources/' + n))
  .map(path => path.split('/').map(encodeURIComponent).join('/'));

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(URLS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('kidskitchen-') && k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(request, { ignoreSearch: true }))
    .then(hit => hit || fetch(request)));
});
