// The whole site kept in the browser, so that the game plays with the
// server gone: every page, the engine, every picture, face and the help
// page, fetched together when the worker installs and answered from the
// cache from then on. The build writes `version` (from the content of
// every file) and `files` above this; a new build is a new version, taken
// up as soon as the browser finds it, and the old copy goes.
const cacheName = `varnaga-${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      // Past the browser's own cache, so the copy kept is this build's.
      await cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name !== cacheName && name.startsWith('varnaga-')) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

// "?seed=7" is the same page; a folder is its index.html.
async function kept(url) {
  const cache = await caches.open(cacheName);
  const path = url.pathname.endsWith('/') ? `${url.pathname}index.html` : url.pathname;
  return cache.match(new URL(path, url.origin), { ignoreSearch: true, ignoreVary: true });
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(kept(new URL(request.url)).then((response) => response ?? fetch(request)));
});
