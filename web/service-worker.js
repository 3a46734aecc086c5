'use strict';
// Keeps the site in the browser, so that after one visit the page opens and plays without a
// network. Every file comes from the kept copy first. The build writes the site's version below
// (a digest of every file it keeps): a new site is a new worker, which keeps the new files
// beside the old ones, takes over at once and removes the old copy; the page then loads afresh.
const version = '@ZORVANEL_SITE_VERSION@';
const files = [@ZORVANEL_SITE_FILES@];
const kept = 'zorvanel-' + version;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kept)
        .then((cache) => cache.addAll(files.map((file) => new Request(file, {cache: 'reload'}))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== kept)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// Where the page cannot be had, kept or fetched (the kept copy deleted, the network cut): one
// line that says so, in place of the browser's own error page.
const unreachable = '<!DOCTYPE html><html lang="ar" dir="rtl"><meta charset="utf-8">'
    + '<title>Zorvanel</title><p id="unreachable">تعذّر تحميل اللعبة: لا اتصال بالشبكة، ولا نسخة منها محفوظة على هذا الجهاز.</p></html>';

// The page's own files from the kept copy; whatever is not kept (or a copy deleted meanwhile)
// from the network.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(kept)
        .then((cache) => cache.match(request, {ignoreSearch: true}))
        .then((response) => response || fetch(request))
        .catch((error) => {
            if (request.mode !== 'navigate')
                throw error;
            return new Response(unreachable, {headers: {
                'Content-Type': 'text/html; charset=utf-8',
                'Content-Security-Policy': "default-src 'none'",
            }});
        }));
});
