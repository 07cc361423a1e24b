// Keeps the game's bundle so that after the first visit it starts with no network. Each bundle has
// its own cache: a new one is fetched whole beside the old, which is dropped once it takes over.
"use strict";

const CACHE = "orrin-@BUNDLE_VERSION@";
const FILES = @BUNDLE_FILES@;

const scope = () => new URL(self.registration.scope);

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  const old = (key) => key.startsWith("orrin-") && key !== CACHE;
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter(old).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()),
  );
});

// The bundle from the cache, the page whatever its query (?autoplay=1); the rest (the platform's
// answers and pictures) from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const home = scope();
  if (url.origin !== home.origin || !url.pathname.startsWith(home.pathname)) return;
  const page = request.mode === "navigate" && url.pathname === home.pathname;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(page ? home.href : request, { ignoreSearch: page }))
      .then((cached) => cached || fetch(request)),
  );
});
