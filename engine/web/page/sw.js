// Offline play: the files of the build (self.KK_FILES, written above by the build) are
// cached when the page is first opened, and served from the cache from then on: the page,
// the program and the sounds at once, and of the pictures only the set the page's screen
// reads (1, 2 or 3 pixels per unit), once the page says which. A new build has a new
// version: it is installed only once every one of its files is kept, the set the version
// before kept included, and only then does the old cache go. An update that cannot be
// fetched whole leaves the version before playing.
'use strict';

const PREFIX = 'kidskitchen-';
const CACHE = PREFIX + self.KK_FILES.version;
const encode = path => path.split('/').map(encodeURIComponent).join('/');
const URLS = ['./'].concat(self.KK_FILES.site, self.KK_FILES.sounds.map(n => 'resources/' + n)).map(encode);
// '' for the 1x set, '2x/' or '3x/'.
const setOf = name => (/^\dx\//.exec(name) || [''])[0];
const picturesOf = set => Object.keys(self.KK_FILES.pictures).filter(n => setOf(n) === set)
  .map(n => 'resources/' + encode(n));
// Past the browser's own cache, which may hold the files of the version before.
const fresh = urls => urls.map(u => new Request(u, { cache: 'no-cache' }));

// The set of pictures an older version kept, or null when none did.
async function setKeptBefore() {
  const base = new URL('resources/', self.location.href).pathname;
  for (const key of await caches.keys()) {
    if (!key.startsWith(PREFIX) || key === CACHE) continue;
    for (const request of await (await caches.open(key)).keys()) {
      const path = new URL(request.url).pathname;
      if (path.startsWith(base) && path.endsWith('.png')) return setOf(decodeURIComponent(path.slice(base.length)));
    }
  }
  return null;
}

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const set = await setKeptBefore();
    const cache = await caches.open(CACHE);
    // A failure here throws the new version away; the old one stays as it was.
    try {
      await cache.addAll(fresh(URLS.concat(set === null ? [] : picturesOf(set))));
    } catch (e) {
      await caches.delete(CACHE);
      throw e;
    }
    await self.skipWaiting();
  })());
});

// The page's set is cached, and the pictures of any other set let go.
async function keepPictures(set) {
  const c = await cache();
  const held = new Map((await c.keys()).map(r => [new URL(r.url).pathname, r]));
  const base = new URL('resources/', self.location.href).pathname;
  const missing = [];
  for (const name of Object.keys(self.KK_FILES.pictures)) {
    const path = base + encode(name);
    if (setOf(name) !== set) {
      if (held.has(path)) await c.delete(held.get(path));
    } else if (!held.has(path)) {
      missing.push('resources/' + encode(name));
    }
  }
  await c.addAll(fresh(missing));
}

self.addEventListener('message', event => {
  const set = event.data && event.data.pictures;
  if (typeof set === 'string' && /^(\dx\/)?$/.test(set)) event.waitUntil(keepPictures(set));
});

// Only a version whose files are all kept gets here.
self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith(PREFIX) && k !== CACHE).map(k => caches.delete(k))))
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
