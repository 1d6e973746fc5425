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

// Opened once for every request the page makes.
let opened = null;
function cache() {
  if (!opened) opened = caches.open(CACHE).catch(e => { opened = null; throw e; });
  return opened;
}

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // Looked up by the exact address without its query: a match that ignores the query has
  // to go through every file of the cache, for each of the page's files in turn, and made
  // the start from the cache twice as slow as from the server.
  url.search = '';
  url.hash = '';
  event.respondWith(cache()
    .then(c => c.match(url.href))
    .catch(() => undefined)
    .then(hit => hit || fetch(request)));
});
