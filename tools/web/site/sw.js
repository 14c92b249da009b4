// The offline copy of the site: every file of this build in a cache named
// after it, served first; a new build's worker replaces the old cache.
// The page registers it once it has fetched every file itself, so the copy
// is taken from the browser's HTTP cache rather than fetched a second time;
// each file is checked against this build's digest, and one the HTTP cache
// holds from another build is fetched again.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;  // path -> SHA-256 of this build's copy
const CACHE = "wumbly-" + VERSION;

const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");

async function fetchChecked(path, digest) {
  for (const mode of ["force-cache", "reload"]) {
    const response = await fetch(new Request(path, { cache: mode }));
    if (!response.ok) continue;
    const got = hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
    if (got === digest) return response;
  }
  throw new Error("no copy of " + path + " from this build");
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((c) => Promise.all(Object.entries(FILES).map(([path, digest]) =>
      fetchChecked(path, digest).then((response) => c.put(path, response)))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("wumbly-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // The address's query carries the app's flags, not another file.
  event.respondWith(caches.open(CACHE)
    .then((c) => c.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
