// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the web back end, run before the program starts: the
// canvas the picture is shown on, the browser's events passed to the game as
// its window messages (web_window.cpp), Web Audio for its sounds and the
// browser's storage (IndexedDB) for its save folder (web_system.cpp).
// Everything the program calls is on Module.beadranks.

Module.beadranks = (function () {
  'use strict';
  const page = {
    flushes: 0,        // copies of the save folder to the browser's storage finished
    storageError: '',  // the last one's error, if any
    soundsStarted: 0,  // blocks handed to Web Audio
    soundAskedFor: false,  // a click, tap or key asked Web Audio to start
    firstPictureAt: 0, // the page's time (ms from its start) of the first picture shown
  };
  let canvas = null;
  let context = null;
  let image = null;
  let running = false;
  let pressed = false;  // the pointer went down on the picture and is not yet up

  // ---- The picture ----

  // The largest scale that fits the page and gives every picture pixel a
  // whole number of the screen's pixels, so they stay crisp: a whole scale
  // on a desktop screen, steps of a third on a phone whose pixels are three
  // to the page's one.
  function fitCanvas() {
    if (!canvas) return;
    const help = document.getElementById('help');
    const below = help ? help.offsetHeight + 4 : 0;  // the controls' line under the picture
    const room = Math.min(window.innerWidth / canvas.width, (window.innerHeight - 8 - below) / canvas.height);
    const density = window.devicePixelRatio || 1;
    const screenPixels = Math.floor(room * density);
    const scale = screenPixels >= 1 ? screenPixels / density : Math.max(room, 0.1);
    canvas.style.width = canvas.width * scale + 'px';
    canvas.style.height = canvas.height * scale + 'px';
  }

  page.openCanvas = function (title, width, height) {
    document.title = title;
    canvas = document.getElementById('screen');
    canvas.width = width;
    canvas.height = height;
    context = canvas.getContext('2d', { alpha: false });
    image = null;
    fitCanvas();
    document.body.classList.remove('loading', 'closed', 'failed');
    running = true;
    padsSeen.clear();  // the game starts without controllers: those there arrive anew
    if (padsNow().length > 0) readPadsSoon();
  };

  page.closeCanvas = function () {
    running = false;
    pressed = false;
  };

  page.showPicture = function (address, width, height) {
    if (!context) return;
    // The memory may have grown since: the picture is looked up again then.
    if (!image || image.data.buffer !== HEAPU8.buffer || image.address !== address) {
      image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, address, width * height * 4), width, height);
      image.address = address;
    }
    context.putImageData(image, 0, 0);
    if (!page.firstPictureAt) {
      page.firstPictureAt = performance.now();
      showTexts();
    }
  };

  // The page's own texts in the player's language, from the game's catalogs:
  // once the game shows its first picture, and again whenever it writes its
  // files (leaving the Options screen, where the language is chosen).
  function showTexts() {
    const shown = JSON.parse(UTF8ToString(Module._beadranks_page_texts()));
    for (const selector in shown.texts) {
      const element = document.querySelector(selector);
      if (element) element.textContent = shown.texts[selector];
    }
    document.documentElement.lang = shown.lang;
    fitCanvas();
  }

  page.gameClosed = function () {
    running = false;
    document.body.classList.add('closed');
  };

  page.startFailed = function (reason) {
    running = false;
    document.getElementById('failure').textContent = 'BeadRanks could not start: ' + reason;
    document.body.classList.remove('loading');
    document.body.classList.add('failed');
  };

  // ---- Input ----

  function picturePoint(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor(((clientX - box.left) * canvas.width) / box.width);
    const y = Math.floor(((clientY - box.top) * canvas.height) / box.height);
    // The message carries x as a signed and y as an unsigned 16-bit number.
    return [Math.max(-32768, Math.min(32767, x)), Math.max(0, Math.min(65535, y))];
  }

  // button: 0 the stylus (the left button, a finger), 1 the mouse's right button.
  function pointer(kind, clientX, clientY, button = 0) {
    if (!running) return;
    const [x, y] = picturePoint(clientX, clientY);
    Module._beadranks_page_pointer(kind, x, y, button);
  }

  const POINTER_MOVE = 0;
  const POINTER_DOWN = 1;
  const POINTER_UP = 2;

  function listen() {
    canvas = document.getElementById('screen');
    // The left button is the stylus; the right one (the game's undo on the
    // board) is button 1, and the canvas shows no menu of the browser for it.
    const RIGHT_BUTTON = 2;
    let rightPressed = false;
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    canvas.addEventListener('mousedown', function (e) {
      startSound();
      if (e.button !== 0 && e.button !== RIGHT_BUTTON) return;
      e.preventDefault();
      const button = e.button === 0 ? 0 : 1;
      if (button === 0) pressed = true; else rightPressed = true;
      pointer(POINTER_MOVE, e.clientX, e.clientY);
      pointer(POINTER_DOWN, e.clientX, e.clientY, button);
    });
    window.addEventListener('mousemove', function (e) {
      pointer(POINTER_MOVE, e.clientX, e.clientY);
    });
    // A drag that ends beside the picture still lets go.
    window.addEventListener('mouseup', function (e) {
      if (e.button === RIGHT_BUTTON && rightPressed) {
        rightPressed = false;
        pointer(POINTER_UP, e.clientX, e.clientY, 1);
      }
      if (e.button !== 0 || !pressed) return;
      pressed = false;
      pointer(POINTER_UP, e.clientX, e.clientY);
    });
    // The stylus is the finger that touched first; other fingers are ignored until it lifts.
    let finger = null;
    const touchOfFinger = function (e) {
      for (const t of e.changedTouches) if (t.identifier === finger) return t;
      return null;
    };
    canvas.addEventListener('touchstart', function (e) {
      e.preventDefault();  // no mouse events made up from the touch, no scrolling
      if (finger !== null) return;
      const t = e.changedTouches[0];
      finger = t.identifier;
      pressed = true;
      pointer(POINTER_MOVE, t.clientX, t.clientY);
      pointer(POINTER_DOWN, t.clientX, t.clientY);
    }, { passive: false });
    canvas.addEventListener('touchmove', function (e) {
      e.preventDefault();
      const t = touchOfFinger(e);
      if (t) pointer(POINTER_MOVE, t.clientX, t.clientY);
    }, { passive: false });
    const touchEnd = function (e) {
      e.preventDefault();
      startSound();  // browsers count the end of a touch, not its start, as the user's permission
      const t = touchOfFinger(e);
      if (!t) return;
      finger = null;
      if (!pressed) return;
      pressed = false;
      pointer(POINTER_UP, t.clientX, t.clientY);
    };
    canvas.addEventListener('touchend', touchEnd, { passive: false });
    canvas.addEventListener('touchcancel', touchEnd, { passive: false });

    // The one character a key's value is, composed ("e" and a combining accent are "é"), or -1
    // for a key that types none: a named key ("Enter", "Shift", "Dead") or more than one character.
    const typedCodePoint = function (key) {
      if (typeof key !== 'string' || key.length === 0 || key.length > 4) return -1;
      const characters = Array.from(key.normalize('NFC'));
      return characters.length === 1 ? characters[0].codePointAt(0) : -1;
    };
    const key = function (down, e) {
      if (down) startSound();
      if (!running) return;
      const held = (e.ctrlKey ? 1 : 0) | (e.metaKey ? 2 : 0) | (e.altKey ? 4 : 0);
      const taken = Module._beadranks_page_key(down ? 1 : 0, e.keyCode, held);
      // What the key types, for the name entry (AltGr types characters on many layouts); the game
      // keeps what Latin-1 holds and refuses the rest where the player sees it (web_window.cpp).
      const typing = e.getModifierState('AltGraph') || !(e.ctrlKey || e.metaKey || e.altKey);
      const typed = down && typing ? typedCodePoint(e.key) : -1;
      if (typed >= 0) Module._beadranks_page_char(typed);
      if (taken) e.preventDefault();
    };
    window.addEventListener('keydown', function (e) { key(true, e); });
    window.addEventListener('keyup', function (e) { key(false, e); });
    window.addEventListener('blur', function () { if (running) Module._beadranks_page_focus(0); });
    window.addEventListener('focus', function () { if (running) Module._beadranks_page_focus(1); });
    // Leaving the page closes the game the way its window's close button
    // does: a game in play is saved for "Continue". A page put out of sight
    // may be thrown away without another word (a phone does that), so a game
    // in play is saved then too, and goes on when the page comes back.
    window.addEventListener('pagehide', function () {
      if (running) Module._beadranks_page_closing();
      keepLastWords();
      flushNow();
    });
    // Back from the browser's page cache: the game closed as the page went, so it starts again.
    window.addEventListener('pageshow', function (e) {
      if (e.persisted && !running) Module._beadranks_restart();
    });
    // Out of sight the game is unseen, as a window without the focus: it
    // rests and runs no frame until it is seen again.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState !== 'hidden') {
        if (running && document.hasFocus()) Module._beadranks_page_focus(1);
        return;
      }
      if (running) {
        Module._beadranks_page_focus(0);
        Module._beadranks_page_hidden();
      }
      keepLastWords();
    });
    window.addEventListener('resize', fitCanvas);
    window.addEventListener('gamepadconnected', readPadsSoon);
    window.addEventListener('gamepaddisconnected', readPadsSoon);
    document.getElementById('again').addEventListener('click', function () {
      Module._beadranks_restart();
    });
  }

  // ---- Game controllers ----

  // The browser tells when a controller comes and goes, not when its buttons
  // change: while one is there the page reads them at each animation frame (no
  // more while the page is out of sight) and hands the changes to the game,
  // which knows the buttons by their places in the browser's standard layout.
  // Controllers of another layout are left alone: their buttons could be anything.
  const padsSeen = new Map();  // the browser's index -> {buttons: [pressed], axes: [x, y]}
  let padsRead = false;        // a read is asked for at the next animation frame

  function padsNow() {
    if (!navigator.getGamepads) return [];
    return Array.from(navigator.getGamepads()).filter((p) => p && p.connected && p.mapping === 'standard');
  }

  function readPads() {
    padsRead = false;
    if (!running) return;
    const present = new Set();
    for (const pad of padsNow()) {
      present.add(pad.index);
      let seen = padsSeen.get(pad.index);
      if (!seen) {
        seen = { buttons: [], axes: [0, 0] };
        padsSeen.set(pad.index, seen);
        Module._beadranks_page_pad(PAD_CAME, pad.index, 0, 0);
      }
      pad.buttons.forEach(function (button, i) {
        const down = !!button && (button.pressed || button.value > 0.5);
        if (down === !!seen.buttons[i]) return;
        seen.buttons[i] = down;
        Module._beadranks_page_pad(PAD_BUTTON, pad.index, i, down ? 1 : 0);
      });
      for (const axis of [0, 1]) {
        const value = Math.round(Math.max(-1, Math.min(1, pad.axes[axis] || 0)) * 32767);
        if (value === seen.axes[axis]) continue;
        seen.axes[axis] = value;
        Module._beadranks_page_pad(PAD_STICK, pad.index, axis, value);
      }
    }
    for (const index of Array.from(padsSeen.keys())) {
      if (present.has(index)) continue;
      padsSeen.delete(index);
      Module._beadranks_page_pad(PAD_WENT, index, 0, 0);
    }
    Module._beadranks_page_pad_tick();  // a held arrow's repeat
    if (padsSeen.size > 0) readPadsSoon();
  }

  function readPadsSoon() {
    if (padsRead || !running) return;
    padsRead = true;
    requestAnimationFrame(readPads);
  }

  const PAD_CAME = 0, PAD_WENT = 1, PAD_BUTTON = 2, PAD_STICK = 3;

  // ---- Offline ----

  // The service worker (sw.js) keeps this build's files, so that the next visit works with the network
  // gone and the browser may offer to install the page. Without it (an address browsers give no
  // workers, such as a plain-http one other than this machine's) the page works as before, online.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }

  // ---- Sound ----

  let audio = null;
  let sampleRate = 22050;
  let sounding = [];   // sources started and not yet ended
  let queueEnd = 0;    // when the last one queued ends, in the context's time

  // Browsers start sound only in answer to a click or a key.
  function startSound() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      if (!audio) audio = new Context();
      if (audio.state === 'suspended') audio.resume();
      page.soundAskedFor = true;
    } catch (e) {
      audio = null;
    }
  }

  page.openSound = function (samplesPerSecond) {
    sampleRate = samplesPerSecond;
    return !!(window.AudioContext || window.webkitAudioContext);
  };

  page.playSound = function (address, count, gain) {
    // Before the first click or key the sound is dropped, not saved up to
    // play all at once later.
    if (!audio || audio.state !== 'running') return true;
    const buffer = audio.createBuffer(1, count, sampleRate);
    const out = buffer.getChannelData(0);
    // The samples as 16-bit numbers where they lie (copied first if they do not start on an even address).
    const samples = address % 2 === 0 ? HEAP16.subarray(address >> 1, (address >> 1) + count)
                                      : new Int16Array(HEAPU8.slice(address, address + count * 2).buffer);
    const scale = gain / 32768;
    for (let i = 0; i < count; ++i) out[i] = samples[i] * scale;
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    const start = Math.max(audio.currentTime, queueEnd);
    source.start(start);
    queueEnd = start + count / sampleRate;
    sounding.push(source);
    page.soundsStarted++;
    source.onended = function () {
      const i = sounding.indexOf(source);
      if (i >= 0) sounding.splice(i, 1);
    };
    return true;
  };

  page.stopSound = function () {
    for (const source of sounding) {
      try { source.stop(); } catch (e) { /* already ended */ }
    }
    sounding = [];
    queueEnd = 0;
  };

  page.closeSound = page.stopSound;

  // ---- The save folder in the browser's storage ----

  // The folder's name is also the name of its IndexedDB database: one of its
  // own, not a name another page of the same site might use.
  const SAVE = '/beadranks';
  let flushing = false;
  let flushAgain = false;
  let flushDue = false;

  function flushNow() {
    flushDue = false;
    if (flushing) {
      flushAgain = true;
      return;
    }
    flushing = true;
    const lastWordsBefore = lastWordsWritten;
    FS.syncfs(false, function (error) {
      flushing = false;
      page.flushes++;
      page.storageError = error ? String(error) : '';
      if (error) console.warn('BeadRanks: the saved files could not be stored: ' + error);
      // IndexedDB now holds everything the folder held when this copy started: a copy of the
      // folder kept in localStorage before then has nothing more to tell.
      else if (lastWordsWritten === lastWordsBefore) forgetLastWords();
      if (flushAgain) {
        flushAgain = false;
        flushNow();
      }
    });
  }

  // Called for every write or delete in the save folder: the copy runs when
  // the game's current step is over (the file is renamed into place within
  // it), once for all the changes of that step.
  page.saveFolderChanged = function () {
    if (running && page.firstPictureAt) showTexts();
    if (flushDue) return;
    flushDue = true;
    Promise.resolve().then(flushNow);
  };

  // True when every change has reached the browser's storage.
  page.storageSettled = function () {
    return !flushDue && !flushing;
  };

  // The game's files from the browser's storage, before the program starts.
  function mountStorage() {
    FS.mkdir(SAVE);
    FS.mount(IDBFS, {}, SAVE);
    addRunDependency('beadranks-save-folder');
    FS.syncfs(true, function (error) {
      if (error) console.warn('BeadRanks: the saved files could not be read; this visit starts afresh: ' + error);
      takeLastWords();
      removeRunDependency('beadranks-save-folder');
    });
  }

  // A browser drops IndexedDB writes still under way when a page goes (a
  // reload, a closed tab), so the files the game writes as it closes would be
  // lost. As the page goes or is hidden, the whole save folder (three small
  // files) is therefore also put into localStorage, which stores at once; the
  // next visit puts it back in the folder and copies it to IndexedDB. The
  // copy is removed by the first copy to IndexedDB that starts after it.
  const LAST_WORDS = 'beadranks-save-folder';
  const SAVE_FILE_NAME = /^[A-Za-z0-9][A-Za-z0-9._-]{0,63}$/;
  let lastWordsWritten = 0;

  function savedFileNames() {
    return FS.readdir(SAVE).filter(function (name) {
      return SAVE_FILE_NAME.test(name) && FS.isFile(FS.stat(SAVE + '/' + name).mode);
    });
  }

  function keepLastWords() {
    try {
      const files = {};
      for (const name of savedFileNames()) {
        let text = '';
        for (const byte of FS.readFile(SAVE + '/' + name)) text += String.fromCharCode(byte);
        files[name] = btoa(text);
      }
      localStorage.setItem(LAST_WORDS, JSON.stringify(files));
      lastWordsWritten++;
    } catch (e) {
      // No localStorage (or it is full): IndexedDB's copy is all there is.
    }
  }

  // The stored text is outside input: it is read whole and checked before
  // the folder is touched, and only plain file names are taken from it, so
  // nothing lands outside the folder and a damaged copy changes nothing.
  function readLastWords() {
    const text = localStorage.getItem(LAST_WORDS);
    if (text === null) return null;
    const files = JSON.parse(text);
    if (!files || typeof files !== 'object' || Array.isArray(files)) throw new Error('not a folder');
    const contents = new Map();
    for (const name of Object.keys(files)) {
      if (!SAVE_FILE_NAME.test(name) || typeof files[name] !== 'string') throw new Error('a bad entry: ' + name);
      const bytes = atob(files[name]);
      contents.set(name, Uint8Array.from(bytes, function (c) { return c.charCodeAt(0); }));
    }
    for (const name of contents.keys()) {
      const found = FS.analyzePath(SAVE + '/' + name);
      if (found.exists && !FS.isFile(found.object.mode)) throw new Error(name + ' is not a file here');
    }
    return contents;
  }

  function takeLastWords() {
    let contents = null;
    try {
      contents = readLastWords();
    } catch (e) {
      console.warn('BeadRanks: the files kept as the page last closed are damaged; they are left out: ' + e.message);
      forgetLastWords();
      return;
    }
    if (!contents) return;
    for (const name of savedFileNames()) if (!contents.has(name)) FS.unlink(SAVE + '/' + name);
    contents.forEach(function (bytes, name) {
      FS.writeFile(SAVE + '/' + name, bytes);
    });
    flushNow();
  }

  function forgetLastWords() {
    try {
      localStorage.removeItem(LAST_WORDS);
    } catch (e) {
      // nothing to forget
    }
  }

  // ---- For the browser test ----

  page.state = function () {
    return JSON.parse(UTF8ToString(Module._beadranks_state()));
  };

  // Until the first picture: the download (half a megabyte) may take a while.
  document.body.classList.add('loading');
  // The WebAssembly or the data could not be loaded, or the program stopped on an error.
  // The console has the details.
  Module.onAbort = function () {
    page.startFailed('the page could not load or run the game. Reloading the page may help.');
  };
  Module.preRun = [].concat(Module.preRun || [], mountStorage, listen, keepForOffline);
  return page;
})();
