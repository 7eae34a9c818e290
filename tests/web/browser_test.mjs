// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web build played in a real browser: Debian's Chromium, headless, driven
// by playwright-core, the page served on 127.0.0.1. The page's clock is
// Playwright's, paused and moved on by the test, so the game runs exactly as
// the headless back end runs it and its title can be compared pixel for pixel
// with the desktop program's frame of the same moment. Then a player's first
// visit: the options and the high scores changed, a game started, a ball moved
// with two clicks and the game saved; after a reload that finds only what
// IndexedDB holds, the page offers "Continue Last Game" and keeps the options
// and the high scores; a game left by a reload, unsaved, continues too; damaged
// copies of the save folder in localStorage change nothing; the keys and touch work.
//
//   node browser_test.mjs --site build-web/site --game build/beadranks --data build/data
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { BROWSERS, launchBrowser, serveFolder } from './browser_page.mjs';

const { values: args } = parseArgs({
  options: {
    site: { type: 'string' },
    game: { type: 'string' },
    data: { type: 'string' },
    browser: { type: 'string', default: 'chromium' },
  },
});
for (const name of ['site', 'game', 'data']) if (!args[name]) throw new Error(`--${name} is needed`);
if (!Object.hasOwn(BROWSERS, args.browser)) throw new Error(`--browser is one of ${Object.keys(BROWSERS).join(', ')}`);

// Firefox on a machine without a sound device never lets a page's AudioContext run (its resume() stays
// pending); there the test checks only that the clicks and taps asked for sound.
const audioOutput = args.browser !== 'firefox';

const PICTURE_WIDTH = 240;
const PICTURE_HEIGHT = 320;
const BUTTON_INSIDE = 8;  // below a button's top edge, inside it
const TITLE_MOMENT_MS = 2500;  // the first visit's title is compared at the last frame before this

// ---- Steps of a player ----

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits in real time (the page's own timers are paused) until the program has started. A page that
// starts again meanwhile (the service worker's hand-over to a new build) is waited for in turn.
async function waitForGame(page) {
  const until = Date.now() + 30000;
  const started = () => page.evaluate(() => typeof Module !== 'undefined' && Module.calledRun === true).catch(() => false);
  while (!(await started())) {
    if (Date.now() > until) throw new Error('the game did not start in the page within 30 s');
    await sleep(50);
  }
}

// Waits in real time until the browser's storage (IndexedDB) has taken every change, with more
// copies made than the given count.
async function waitForStorage(page, flushesBefore) {
  const until = Date.now() + 10000;
  const settled = (before) => Module.beadranks.storageSettled() && Module.beadranks.flushes > before;
  while (!(await page.evaluate(settled, flushesBefore))) {
    if (Date.now() > until) throw new Error('the saved files did not reach the browser\'s storage within 10 s');
    await sleep(20);
  }
  assert.equal(await page.evaluate(() => Module.beadranks.storageError), '');
}

const state = (page) => page.evaluate(() => Module.beadranks.state());

async function pagePoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  return [box.x + ((x + 0.5) * box.width) / PICTURE_WIDTH, box.y + ((y + 0.5) * box.height) / PICTURE_HEIGHT];
}

// A click at a point of the picture: press, a frame or two, release, and time for the game to answer.
async function click(page, x, y, settleMs = 700, button = 'left') {
  const [px, py] = await pagePoint(page, x, y);
  await page.mouse.move(px, py);
  await page.mouse.down({ button });
  await page.clock.runFor(100);
  await page.mouse.up({ button });
  await page.clock.runFor(settleMs);
}

// A finger's tap at a point of the page. Playwright's touch input does not reach Firefox over WebDriver
// BiDi: there the page is given the same touch events from its own script.
async function touchTap(page, x, y) {
  if (args.browser !== 'firefox') return page.touchscreen.tap(x, y);
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById('screen');
    const finger = new Touch({ identifier: 1, target: canvas, clientX: x, clientY: y });
    for (const [type, touches] of [['touchstart', [finger]], ['touchend', []]])
      canvas.dispatchEvent(new TouchEvent(type, { changedTouches: [finger], touches, cancelable: true, bubbles: true }));
  }, [x, y]);
}

async function clickButton(page, text, settleMs = 1500) {
  const now = await state(page);
  const button = now.widgets.find((w) => w.text === text && w.state !== 0);
  assert.ok(button, `"${text}" on the ${now.screenName} screen (it shows ${JSON.stringify(now.widgets.map((w) => w.text))})`);
  await click(page, button.x, button.y + BUTTON_INSIDE, settleMs);  // the dump gives a button's top edge
}

async function canvasPixels(page) {
  return Buffer.from(
    await page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      return Array.from(rgba);
    }),
  );
}

// The desktop program's frame of the same moment, on its headless back end, as RGBA.
function headlessFrame(timeMs, folder) {
  const shot = path.join(folder, 'frame.png');
  execFileSync(args.game, ['--headless', '--quit-at', String(timeMs + 500), '--save-dir', path.join(folder, 'save'),
    '--data-dir', args.data, '--screenshot-at', String(timeMs), shot]);
  return execFileSync('convert', [shot, '-depth', '8', 'rgba:-'], { maxBuffer: 1 << 24 });
}

function differingPixels(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 4)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
  return n;
}

const EMPTY = -1;  // a cell without a ball in the dump's board

// A ball that can move, and an empty cell next to it to move it to, on the board of the page's state.
function ballWithRoom({ board, game: { cells } }) {
  for (let row = 0; row < board.rows; ++row)
    for (let col = 0; col < board.columns; ++col) {
      if (cells[row][col] === EMPTY) continue;
      for (const [dc, dr] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        const c = col + dc, r = row + dr;
        if (c >= 0 && c < board.columns && r >= 0 && r < board.rows && cells[r][c] === EMPTY)
          return { col, row, toCol: c, toRow: r };
      }
    }
  throw new Error('no ball with an empty cell beside it');
}

// The centre of a cell in the picture, where the page's state puts its board ("board": the first
// cell's corner and the cells' side).
function cellCentre({ left, top, cell, columns, rows }, col, row) {
  assert.ok(col >= 0 && col < columns && row >= 0 && row < rows, `no cell ${col}, ${row} on the board`);
  return [left + cell * col + Math.floor(cell / 2), top + cell * row + Math.floor(cell / 2)];
}

// ---- Reloads, and what the next visit finds in the browser's storage ----

// Set in sessionStorage before a reload, read by the init script below as the page starts again.
const DROP_LAST_WORDS = 'beadranks-test-drop-last-words';  // the copy kept as the page went is removed
const FORGED_LAST_WORDS = 'beadranks-test-forged-last-words';  // ... or replaced by this text
function storageInitScript() {
  if (!location.protocol.startsWith('http')) return;  // the blank page before the game's: Firefox has no storage there
  const dropped = sessionStorage.getItem('beadranks-test-drop-last-words');
  const forged = sessionStorage.getItem('beadranks-test-forged-last-words');
  sessionStorage.removeItem('beadranks-test-drop-last-words');
  sessionStorage.removeItem('beadranks-test-forged-last-words');
  if (dropped) localStorage.removeItem('beadranks-save-folder');
  if (forged !== null) localStorage.setItem('beadranks-save-folder', forged);
}

// A game controller in the browser's standard layout that the page finds through
// navigator.getGamepads, plugged in, pressed and unplugged by the test through window.fakePad.
function fakeGamepadScript() {
  const pad = {
    id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: false, mapping: 'standard', timestamp: 0,
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    axes: [0, 0, 0, 0],
  };
  window.fakePad = {
    plug(on) {
      pad.connected = on;
      const event = new Event(on ? 'gamepadconnected' : 'gamepaddisconnected');
      event.gamepad = pad;
      window.dispatchEvent(event);
    },
    press(index, down) { pad.buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 }; },
    stick(x, y) { pad.axes[0] = x; pad.axes[1] = y; },
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true,
    value: () => [pad.connected ? pad : null, null, null, null],
  });
}

// Reloads the page and comes to the title past the example's offer.
async function reload(page, marks = {}) {
  await page.evaluate((entries) => {
    for (const [key, value] of Object.entries(entries)) sessionStorage.setItem(key, value);
  }, marks);
  await page.reload();
  await waitForGame(page);
  await page.clock.runFor(3000);
  // The example is offered over the first few launches.
  if ((await state(page)).widgets.some((w) => w.text === 'Skip Example')) await clickButton(page, 'Skip Example');
  const title = await state(page);
  assert.equal(title.screenName, 'Title');
  return title;
}

async function continueLastGame(page) {
  await clickButton(page, 'Play Game');
  await clickButton(page, 'Continue Last Game', 4000);
  const continued = await state(page);
  assert.equal(continued.screenName, 'In Game');
  return continued.game.cells;
}

// ---- A phone, installable and offline (Chromium) ----

// A phone's 360 x 640 touch screen with three screen pixels to the page's one: the canvas fills the width
// at a third scale, nothing scrolls or zooms on a double tap, and the page's help speaks of taps.
async function onAPhone() {
  const phone = await newPage({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true });
  await phone.clock.runFor(TITLE_MOMENT_MS);
  const box = await phone.locator('#screen').boundingBox();
  assert.equal((box.width * 3) % PICTURE_WIDTH, 0, `each picture pixel whole screen pixels (${box.width} wide)`);
  assert.ok(box.width <= 360 && box.width + PICTURE_WIDTH / 3 > 360, `the widest such canvas (${box.width})`);
  assert.match(await phone.locator('#help').innerText(), /^Tap a ball/, 'the help speaks of taps');
  for (const [x, y] of [[180, 620], [box.x + box.width / 2, box.y + box.height / 2]]) {
    await phone.touchscreen.tap(x, y);
    await phone.clock.runFor(100);
    await phone.touchscreen.tap(x, y);
    await phone.clock.runFor(500);
    const view = await phone.evaluate(() => [visualViewport.scale, scrollX, scrollY,
      document.scrollingElement.scrollHeight - innerHeight]);
    assert.deepEqual(view, [1, 0, 0, 0], `a double tap at ${x}, ${y} zoomed or scrolled the page`);
  }
  console.log(`ok: on a phone the canvas is ${box.width} pixels wide, nothing zooms or scrolls, the help says tap`);
}


// Stops a server at once, its open connections too.
function stop(server) {
  server.close();
  server.closeAllConnections();
}

// Waits in real time (the page's timers are the test's) until the page's service worker is in the
// state asked for: 'active' (it has this build's files; answers the caches' names) or 'waiting'.
async function serviceWorker(page, wanted) {
  const until = Date.now() + 20000;
  const reached = (w) => page.evaluate(async (w) => {
    const registration = await navigator.serviceWorker.getRegistration();
    return w === 'waiting' ? !!registration?.waiting : registration?.active?.state === 'activated';
  }, w).catch(() => false);
  while (!(await reached(wanted))) {
    if (Date.now() > until) throw new Error(`the service worker was not ${wanted} within 20 s`);
    await sleep(50);
  }
  return page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('beadranks-')));
}

// A copy of the site served on a port of its own: the manifest passes the browser's installability
// check; the server stopped, a reload plays, saves and continues from the service worker's cache; a
// new build served on the same address, the next visit runs it and the old build's cache is gone;
// with a second tab open the old build answers until it closes.
async function installableAndOffline() {
  const site = path.join(work, 'site');
  fs.cpSync(args.site, site, { recursive: true });
  let offlineServer = await serveFolder(site);
  const port = offlineServer.address().port;
  const page = await newPageAt(`http://127.0.0.1:${port}/`, { viewport: { width: 720, height: 1000 } });
  const cdp = await page.context().newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], 'the manifest parses without errors');
  // The test's browser profile is a private one, which installs nothing: that one error is the profile's.
  const installability = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
  assert.deepEqual(installability.filter((e) => e.errorId !== 'in-incognito'), [],
    'the browser would offer to install the page');
  const firstCaches = await serviceWorker(page, 'active');
  assert.equal(firstCaches.length, 1, `one build's cache (${firstCaches})`);
  console.log('ok: the manifest makes the page installable; the service worker keeps its files');

  stop(offlineServer);
  await reload(page);
  await clickButton(page, 'Play Game');
  await clickButton(page, 'New Easy Game', 6000);
  const offlineGame = await state(page);
  assert.equal(offlineGame.screenName, 'In Game', 'a game starts with the server gone');
  const flushes = await page.evaluate(() => Module.beadranks.flushes);
  await page.keyboard.press('Escape');
  await page.clock.runFor(1000);
  await clickButton(page, 'Save', 3000);
  await waitForStorage(page, flushes);
  await reload(page);
  assert.deepEqual(await continueLastGame(page), offlineGame.game.cells, 'the game saved offline continues');
  console.log('ok: with the server gone a reload plays, saves and continues');

  // A new build on the same address (its page and its worker's name changed, as a build changes them).
  const index = path.join(site, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</head>', '<meta name="build" content="next"></head>'));
  const build = () => page.evaluate(() => document.querySelector('meta[name="build"]')?.content || 'first');
  const worker = path.join(site, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const BUILD = '[0-9a-f]+'/, "const BUILD = 'next'"));
  offlineServer = await serveFolder(site, {}, port);
  try {
    await reload(page);
    assert.equal(await build(), 'next', 'the next visit runs the new build');
    assert.deepEqual(await serviceWorker(page, 'active'), ['beadranks-next'], 'the old build\'s cache is deleted');
  } finally {
    stop(offlineServer);
  }
  console.log('ok: a new build served, the next visit runs it and the old build\'s files are gone');
}

// ---- The test ----

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'beadranks-browser-'));
const server = await serveFolder(args.site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser(args.browser);
const problems = [];
const expectedWarnings = [];  // texts of console warnings a step provokes on purpose
let failed = false;

// A page with the game, on a fresh profile, its clock paused; further scripts run before the page's own.
async function newPage(options, ...initScripts) {
  return newPageAt(url, options, ...initScripts);
}

async function newPageAt(address, options, ...initScripts) {
  const context = await browser.newContext(options);
  await context.clock.install({ time: 0 });
  await context.clock.pauseAt(1000);
  await context.addInitScript(storageInitScript);
  for (const script of initScripts) await context.addInitScript(script);
  const page = await context.newPage();
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() !== 'error' && message.type() !== 'warning') return;
    if (!expectedWarnings.some((text) => message.text().includes(text))) problems.push(`console: ${message.text()}`);
  });
  await page.goto(address);
  await waitForGame(page);
  return page;
}

try {
  const page = await newPage({ viewport: { width: 720, height: 1000 } });

  // First visit: the title, as the desktop program shows it at the same moment.
  await page.clock.runFor(TITLE_MOMENT_MS);
  const title = await state(page);
  assert.equal(title.screenName, 'Title');
  const expected = headlessFrame(title.time, work);
  const shown = await canvasPixels(page);
  assert.equal(shown.length, PICTURE_WIDTH * PICTURE_HEIGHT * 4);
  assert.equal(differingPixels(shown, expected), 0, `the title at ${title.time} ms differs from the headless frame`);
  // The canvas is shown at a whole scale of the picture.
  const box = await page.locator('#screen').boundingBox();
  assert.ok(box.width >= PICTURE_WIDTH && box.width % PICTURE_WIDTH === 0 && box.height / box.width === 4 / 3,
    `canvas shown at ${box.width} x ${box.height}`);
  console.log(`ok: the title at ${title.time} ms is the headless back end's frame, pixel for pixel`);

  // Every visit deals another game: a second fresh profile, at the same moment of its own clock, has drawn
  // other made-up high scores from the random generator (a seed from the time start-up took would not differ).
  const second = await newPage({ viewport: { width: 720, height: 1000 } });
  await second.clock.runFor(TITLE_MOMENT_MS);
  const secondTitle = await state(second);
  assert.equal(secondTitle.time, title.time);
  assert.ok(Array.isArray(title.highScores) && title.highScores.length === 15, 'the state holds the table');
  assert.notDeepEqual(secondTitle.highScores, title.highScores, 'two first visits dealt the same table');
  await second.context().close();
  console.log('ok: two first visits deal different games');

  // The keys: the first arrow starts keyboard play, Down moves the focus to "Skip Example", Enter chooses it;
  // the page keeps the browser from acting on them (an arrow would scroll a page taller than the window).
  await page.evaluate(() => {
    window.keptFromBrowser = [];
    window.addEventListener('keydown', (e) => window.keptFromBrowser.push(e.defaultPrevented));
  });
  for (const key of ['ArrowDown', 'ArrowDown', 'Enter']) {
    await page.keyboard.press(key);
    await page.clock.runFor(300);
  }
  await page.clock.runFor(1200);
  const defaults = await state(page);
  assert.equal(defaults.screenName, 'Title');
  assert.ok(defaults.keyboardPlay, 'an arrow key starts keyboard play');
  assert.equal(defaults.widgets[0].text, 'Play Game', 'Down, Down, Enter chose "Skip Example"');
  assert.deepEqual(await page.evaluate(() => window.keptFromBrowser), [true, true, true]);
  console.log('ok: the arrows and Enter choose a button');

  // Typed characters, for the name entry: the page hands the game the one character a key's value
  // is (composed), whatever the layout, and none for a named key, a chord or a release; the game
  // keeps Latin-1 and refuses the rest (web_window.cpp, tested beside the desktop's conversion).
  const typedByKeys = await page.evaluate(() => {
    const handed = [];
    const game = Module._beadranks_page_char;
    // Emscripten's export binds itself on its first call, over whatever stands in its place.
    const spy = (codePoint) => {
      handed.push(codePoint);
      game(codePoint);
      Module._beadranks_page_char = spy;
    };
    Module._beadranks_page_char = spy;
    const keys = [
      ['keydown', { key: 'Z' }], ['keydown', { key: 'o' }], ['keydown', { key: '\u00eb' }],
      ['keydown', { key: 'e\u0301' }], ['keydown', { key: '\u0142' }], ['keydown', { key: '\u{1F600}' }],
      ['keydown', { key: 'Enter' }], ['keydown', { key: 'Dead' }], ['keydown', { key: 'a', ctrlKey: true }],
      ['keyup', { key: 'x' }],
    ];
    for (const [type, init] of keys) window.dispatchEvent(new KeyboardEvent(type, init));
    Module._beadranks_page_char = game;
    return handed;
  });
  assert.deepEqual(typedByKeys, [0x5A, 0x6F, 0xEB, 0xE9, 0x142, 0x1F600], 'the characters the keys typed');
  console.log('ok: keys hand their one character to the game, composed; named keys, chords and releases none');

  // A setting changed.
  await clickButton(page, 'Options');
  const balls = (await state(page)).widgets.find((w) => w.text.startsWith('Balls: '));
  assert.ok(balls, 'the Balls option');
  await clickButton(page, balls.text);
  const options = (await state(page)).options;
  assert.notEqual(options.BallsType, defaults.options.BallsType, 'a click on the Balls option changes it');
  await clickButton(page, 'Back');

  // The Large board chosen for the session's game (the Board button turns Classic to Large): the
  // high scores open on its table.
  await clickButton(page, 'Play Game');
  await clickButton(page, 'Board: Classic');
  await clickButton(page, 'Back');

  // The high scores reset.
  await clickButton(page, 'High Scores');
  await clickButton(page, 'Reset Scores');
  await clickButton(page, 'Yes');
  const scores = (await state(page)).highScores;
  // The reset deals a new table of made-up names: one the reload must keep, not the first launch's.
  assert.notDeepEqual(scores, defaults.highScores, 'Reset Scores puts a new table in place');
  await clickButton(page, 'Back');

  // A new game on the Large board, chosen above, and a ball moved with two clicks: on the ball, then
  // on an empty cell beside it. The rest of the session plays it.
  await clickButton(page, 'Play Game');
  await clickButton(page, 'New Easy Game', 6000);
  const before = await state(page);
  assert.equal(before.screenName, 'In Game');
  assert.equal(before.board.rules, 'large', 'the game is played on the board chosen');
  const move = ballWithRoom(before);
  const colour = before.game.cells[move.row][move.col];
  await click(page, ...cellCentre(before.board, move.col, move.row));
  await click(page, ...cellCentre(before.board, move.toCol, move.toRow), 3000);
  let board = (await state(page)).game.cells;
  assert.equal(board[move.toRow][move.toCol], colour, 'the ball reached the cell clicked');
  const ballCount = (cells) => cells.flat().filter((c) => c !== EMPTY).length;
  assert.ok(ballCount(board) > ballCount(before.game.cells), 'a move that takes nothing away brings new balls');
  const sounds = await page.evaluate(() => Module.beadranks.soundsStarted);
  if (audioOutput)
    assert.ok(sounds > 0, 'the clicks started Web Audio and the game played sounds through it');
  else
    assert.ok(await page.evaluate(() => Module.beadranks.soundAskedFor), 'the clicks asked Web Audio to start');
  console.log(`ok: a ball moved from (${move.col}, ${move.row}) to (${move.toCol}, ${move.toRow}) with two clicks, with sound${audioOutput ? '' : ' asked for'}`);

  // Undo for everyone: Ctrl+Z, then the right button on the board, each takes the move back.
  const middleCell = cellCentre(before.board, before.board.columns >> 1, before.board.rows >> 1);
  const undoWays = [
    ['Ctrl+Z', () => page.keyboard.press('Control+z')],
    ['the right button', () => click(page, ...middleCell, 0, 'right')],
  ];
  for (const [how, undo] of undoWays) {
    await undo();
    await page.clock.runFor(700);
    assert.deepEqual((await state(page)).game.cells, before.game.cells, `${how} takes the move back`);
    await click(page, ...cellCentre(before.board, move.col, move.row));
    await click(page, ...cellCentre(before.board, move.toCol, move.toRow), 3000);
  }
  board = (await state(page)).game.cells;  // the move made again, with other balls brought in
  console.log('ok: Ctrl+Z and the right button take a move back');

  // The coach's hint with H: on the page's one thread it thinks a slice a frame, then frames a
  // ball and an empty cell. Then the look back from the menu, and Back to the menu.
  await page.keyboard.press('h');
  let hint = null;
  for (let waited = 0; waited < 30000 && hint?.state !== 'shown'; waited += 500) {
    await page.clock.runFor(500);
    hint = (await state(page)).coachHint;
  }
  assert.equal(hint.state, 'shown', `the coach's hint came within 30 s of game time (it is ${hint.state})`);
  assert.notEqual(board[hint.from[1]][hint.from[0]], EMPTY, 'the hint moves a ball');
  assert.equal(board[hint.to[1]][hint.to[0]], EMPTY, 'to an empty cell');
  await page.keyboard.press('Escape');
  await page.clock.runFor(1500);
  await clickButton(page, 'Look Back');
  let lookBack = null;
  for (let waited = 0; waited < 60000 && !lookBack?.done; waited += 1000) {
    await page.clock.runFor(1000);
    lookBack = (await state(page)).lookBack;
  }
  assert.ok(lookBack.done, `the look back ended within 60 s of game time (at ${lookBack.progress} %)`);
  await clickButton(page, 'Back');
  assert.equal((await state(page)).screenName, 'In-Game Menu', 'Back leads from the look back to the menu');
  await clickButton(page, 'Continue');
  assert.deepEqual((await state(page)).game.cells, board, 'the game under the look back is as it was');
  console.log(`ok: the coach's hint from (${hint.from}) to (${hint.to}) and the look back (${lookBack.moves.length} moves)`);


  // Escape opens the in-game menu and closes it again, each time pressed and let go between two
  // frames as a fast typist does; then the game is saved from the menu, and the files reach IndexedDB.
  for (const screen of ['In-Game Menu', 'In Game', 'In-Game Menu']) {
    await page.keyboard.press('Escape');
    await page.clock.runFor(1500);
    assert.equal((await state(page)).screenName, screen, 'an Escape pressed and let go within one frame');
  }
  const flushes = await page.evaluate(() => Module.beadranks.flushes);
  await clickButton(page, 'Save', 3000);
  assert.equal((await state(page)).game.endMessage, 'Game Saved');
  await waitForStorage(page, flushes);

  // A reload that finds only what IndexedDB holds (the copy the page keeps as it goes is removed):
  // the saved game, the setting and the table are there.
  const again = await reload(page, { [DROP_LAST_WORDS]: '1' });
  assert.deepEqual(again.options, options, 'the options survive the reload');
  assert.deepEqual(again.highScores, scores, 'the high scores survive the reload');
  assert.deepEqual(await continueLastGame(page), board, 'the continued game has the saved board');
  console.log('ok: after a reload IndexedDB gives back the saved game, the options and the high scores');

  // A reload in the middle of that game, paused, without saving: the page closes the game as a
  // closed window does, so it is saved for "Continue" all the same.
  await page.keyboard.press('p');
  await page.clock.runFor(1000);
  assert.equal((await state(page)).screenName, 'Paused Mode');
  await reload(page);
  assert.deepEqual(await continueLastGame(page), board, 'the game left paused by the reload continues');
  console.log('ok: a game left paused by a reload continues');

  // Damaged copies of the folder in localStorage change nothing: the next visit starts from IndexedDB.
  await waitForStorage(page, 0);
  expectedWarnings.push('are damaged; they are left out');
  const FORGED = [
    'not JSON',
    '[]',
    'null',
    '{"../config.xml":"AAAA"}',
    '{"/beadranks/config.xml":"AAAA"}',
    '{"config.xml":5}',
    '{"config.xml":"not base64!"}',
    '{"config.xml":"AAAA","back.dat":"%%%"}',
  ];
  for (const forged of FORGED) {
    const visit = await reload(page, { [FORGED_LAST_WORDS]: forged });
    assert.deepEqual(visit.options, options, `options after a forged copy ${forged}`);
    assert.deepEqual(visit.highScores, scores, `high scores after a forged copy ${forged}`);
    assert.equal(await page.evaluate(() => localStorage.getItem('beadranks-save-folder')), null,
      `the damaged copy ${forged} is forgotten`);
  }
  console.log(`ok: ${FORGED.length} damaged copies of the folder in localStorage were refused whole`);

  // Touch: a tap chooses a button and starts sound; a second finger does not take the stylus over.
  const phone = await newPage({ viewport: { width: 480, height: 720 }, hasTouch: true });
  await phone.clock.runFor(TITLE_MOMENT_MS);
  const skip = (await state(phone)).widgets.find((w) => w.text === 'Skip Example');
  await touchTap(phone, ...(await pagePoint(phone, skip.x, skip.y + BUTTON_INSIDE)));
  await phone.clock.runFor(1500);
  assert.equal((await state(phone)).widgets[0].text, 'Play Game', 'a tap on "Skip Example" chooses it');
  const play = (await state(phone)).widgets.find((w) => w.text === 'Play Game');
  const [ax, ay] = await pagePoint(phone, play.x, play.y + BUTTON_INSIDE);
  const [bx, by] = await pagePoint(phone, 20, 300);
  await phone.evaluate(([ax, ay, bx, by]) => {
    const canvas = document.getElementById('screen');
    const finger = (id, x, y) => new Touch({ identifier: id, target: canvas, clientX: x, clientY: y });
    const send = (type, changed, touches) =>
      canvas.dispatchEvent(new TouchEvent(type, { changedTouches: changed, touches, cancelable: true, bubbles: true }));
    const a = finger(1, ax, ay), b = finger(2, bx, by);
    send('touchstart', [a], [a]);
    send('touchstart', [b], [a, b]);
    send('touchend', [b], [a]);
    send('touchend', [a], []);
  }, [ax, ay, bx, by]);
  await phone.clock.runFor(1500);
  assert.equal((await state(phone)).screenName, 'Choose Level', 'the first finger\'s tap chose "Play Game"');
  if (audioOutput)
    assert.ok((await phone.evaluate(() => Module.beadranks.soundsStarted)) > 0, 'the first tap started sound');
  else
    assert.ok(await phone.evaluate(() => Module.beadranks.soundAskedFor), 'the first tap asked for sound');
  console.log(`ok: touch taps choose buttons and ${audioOutput ? 'start' : 'ask for'} sound; a second finger is ignored`);

  // A game controller alone, through the browser's Gamepad API: its first press starts keyboard
  // play, the D-pad moves the focus and A chooses; in a game the stick moves the cell cursor, Start
  // pauses and A resumes; unplugged during the game, it pauses it.
  const padPage = await newPage({ viewport: { width: 720, height: 1000 } }, fakeGamepadScript);
  await padPage.clock.runFor(TITLE_MOMENT_MS);
  const padDo = async (change, ms) => {
    await padPage.evaluate(change);
    await padPage.clock.runFor(ms);
  };
  const padPress = async (button, settleMs = 300) => {
    await padDo(`window.fakePad.press(${button}, true)`, 100);
    await padDo(`window.fakePad.press(${button}, false)`, settleMs);
  };
  const [PAD_A, PAD_START, PAD_DOWN] = [0, 9, 13];  // the standard layout's button indices
  await padDo('window.fakePad.plug(true)', 100);
  await padPress(PAD_DOWN);
  assert.ok((await state(padPage)).keyboardPlay, 'the controller\'s first press starts keyboard play');
  await padPress(PAD_DOWN);
  await padPress(PAD_A, 1500);
  assert.equal((await state(padPage)).widgets[0].text, 'Play Game', 'Down, Down, A chose "Skip Example"');
  const titleFocus = await state(padPage);
  assert.equal(titleFocus.widgets.find((w) => w.slot === titleFocus.focus)?.text, 'Play Game');
  await padPress(PAD_A, 1500);
  assert.equal((await state(padPage)).screenName, 'Choose Level');
  await padPress(PAD_A, 6000);
  const padGame = await state(padPage);
  assert.equal(padGame.screenName, 'In Game', 'A chose the first difficulty and the game began');
  assert.deepEqual(padGame.game.boardCursor, [4, 4]);
  await padDo('window.fakePad.stick(0.9, -0.2)', 100);
  await padDo('window.fakePad.stick(0, 0)', 300);
  assert.deepEqual((await state(padPage)).game.boardCursor, [5, 4], 'the stick moved the cell cursor right');
  await padPress(PAD_START, 1000);
  assert.equal((await state(padPage)).screenName, 'Paused Mode', 'Start paused the game');
  await padPress(PAD_A, 1000);
  assert.equal((await state(padPage)).screenName, 'In Game', 'A resumed it');
  await padDo('window.fakePad.plug(false)', 1000);
  assert.equal((await state(padPage)).screenName, 'Paused Mode', 'the controller unplugged paused the game');
  console.log('ok: a game controller through the Gamepad API plays, pauses, and pauses the game as it goes');

  // A browser set to German: the game and the page's own texts speak it from the start.
  const german = await newPage({ viewport: { width: 720, height: 1000 }, locale: 'de-DE' });
  await german.clock.runFor(TITLE_MOMENT_MS);
  const germanTitle = await state(german);
  assert.ok(germanTitle.widgets.some((w) => w.text === 'Beispiel ansehen'), `a German title (it shows ${JSON.stringify(germanTitle.widgets.map((w) => w.text))})`);
  assert.equal(await german.evaluate(() => document.documentElement.lang), 'de');
  assert.match(await german.evaluate(() => document.querySelector('#help .mouse').textContent), /^Klicke auf die Kn\u00f6pfe/);
  console.log('ok: a German browser gets the game and the page in German');

  if (args.browser === 'chromium') {
    await onAPhone();
    await installableAndOffline();
  }

  assert.deepEqual(problems, [], 'the page reported no errors or warnings');
} catch (error) {
  failed = true;
  console.error(error);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
if (problems.length) console.log(problems.join('\n'));
process.exit(failed ? 1 : 0);
