'use strict';
// Starts Zorvanel in the page: fits the page to a small screen, keeps the site for visits
// without a network, gives Qt the page as its screen, and shows the end of the game when the
// program ends. Where the page cannot run, it says why in one line.
(function () {
    // The widest window with its frame and the tallest, in CSS pixels, with a little room.
    const neededWidth = 410;
    const neededHeight = 360;

    // On a screen narrower or lower than a window, the page is laid out wider, and the browser
    // shows it scaled down to the screen. Qt draws at the device's pixels times that scale, so
    // the windows stay sharp.
    function fitViewport() {
        const scale = Math.min(1, screen.width / neededWidth, screen.height / neededHeight);
        const content = scale < 1
            ? 'width=' + Math.ceil(screen.width / scale)
            : 'width=device-width, initial-scale=1';
        document.querySelector('meta[name=viewport]').setAttribute('content', content);
    }
    fitViewport();
    window.addEventListener('orientationchange', fitViewport);

    const screenElement = document.getElementById('screen');
    const show = (id) => {
        for (const element of document.querySelectorAll('body > div, body > p'))
            element.hidden = element.id !== id;
    };

    window.addEventListener('zorvanel-ended', () => {
        show('ended');
        document.getElementById('again').focus();
    });
    document.getElementById('again').addEventListener('click', () => location.reload());

    // A page opened from a file has no site to fetch the program from; a browser without
    // WebAssembly cannot run it.
    if (location.protocol === 'file:') {
        show('from-file');
        return;
    }
    if (typeof WebAssembly !== 'object') {
        show('no-wasm');
        return;
    }
    // Whatever did not arrive (the network cut before the site was kept, or its kept copy
    // deleted since) is said as such; anything else is the browser's.
    const failed = (what) => show(
        !navigator.onLine || /fetch|network/i.test(String(what)) ? 'unreachable' : 'failed');
    if (typeof createQtAppInstance !== 'function') {
        show('unreachable');
        return;
    }

    // The service worker keeps the site. When a new site's worker takes over from the one that
    // served this page, the page loads again, from the new site.
    if ('serviceWorker' in navigator) {
        const updating = Boolean(navigator.serviceWorker.controller);
        navigator.serviceWorker.addEventListener('controllerchange', () => {
            if (updating)
                location.reload();
        });
        navigator.serviceWorker.register('service-worker.js').catch(
            (error) => console.warn('The site is not kept for visits without a network:', error));
    }

    // The program's WebAssembly, compiled by the browser as it arrives, while the loading line
    // shows how much of it has come.
    const progress = document.getElementById('progress');
    function countArrival(response) {
        const reader = response.body.getReader();
        let received = 0;
        const step = ({done, value}) => {
            if (done)
                return undefined;
            received += value.byteLength;
            progress.value = received;
            return reader.read().then(step);
        };
        reader.read().then(step).catch(() => {}); // the compilation says what failed
    }
    function instantiate(imports, receive) {
        fetch('zorvanel.wasm', {credentials: 'same-origin'})
            .then((response) => {
                if (!response.ok)
                    throw new Error('fetch of zorvanel.wasm failed: ' + response.status);
                countArrival(response.clone());
                return WebAssembly.instantiateStreaming(response, imports);
            })
            .then((result) => receive(result.instance, result.module))
            .catch(failed);
        return {}; // received later
    }

    createQtAppInstance({
        qtContainerElements: [screenElement],
        instantiateWasm: instantiate,
        onRuntimeInitialized: () => show('screen'),
        postRun: [() => {
            // The keyboard reaches the windows from the start, as on a desktop.
            const canvas = screenElement.querySelector('canvas');
            if (canvas)
                canvas.focus();
        }],
        onAbort: failed,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
    }).catch(failed);
}());
