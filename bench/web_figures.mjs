// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures of the web page, the way docs/web.md reports them: the sizes of what
// a browser downloads (as stored and gzipped), the time to its first picture,
// and the CPU the page costs in Debian's Chromium or Firefox ESR while the
// title's backdrop scrolls and while the example game plays, on a still board
// and with the tab hidden, in % of one core: every process of the browser
// together (from /proc, as the desktop figures are taken), and in Chromium the
// page's own main thread (the browser's TaskDuration; Firefox has no such
// figure over WebDriver BiDi). Headless, on the page's real clock.
//
//   node bench/web_figures.mjs SITE_DIR [SECONDS] [chromium|firefox]     (default 20 s a figure, Chromium)
// playwright-core comes from tests/web (npm ci there first).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
// playwright-core is installed beside the browser test.
import { launchBrowser, serveFolder } from '../tests/web/browser_page.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const seconds = Number(process.argv[3] || 20);
const browserName = process.argv[4] || 'chromium';
const browserLabel = browserName === 'firefox' ? 'Firefox' : 'Chromium';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
  const body = fs.readFileSync(path.join(site, name));
  const gzipped = zlib.gzipSync(body, { level: 9 }).length;
  console.log(`${name.padEnd(11)} ${String(body.length).padStart(8)} bytes, gzipped ${String(gzipped).padStart(7)}`);
}

// For comparison, the floor: a page with the same canvas, scaled the same way, that only puts a new
// picture on it at the game's 32 frames a second (no WebAssembly, no game).
const FLOOR_PAGE = `<!doctype html><body style="margin:0;background:#101018;display:flex;justify-content:center">
<canvas id="screen" width="240" height="320" style="width:480px;height:640px;image-rendering:pixelated"></canvas>
<script>
const context = document.getElementById('screen').getContext('2d', { alpha: false });
const image = new ImageData(240, 320);
let frame = 0;
setInterval(function () {
  const pixels = new Uint32Array(image.data.buffer);
  for (let i = 0; i < pixels.length; ++i) pixels[i] = 0xff000000 | ((i + frame) * 2654435761 >>> 8);
  context.putImageData(image, 0, 0);
  ++frame;
}, 31);
</script>`;

const server = await serveFolder(site, { '/floor.html': FLOOR_PAGE });

// CPU seconds of the processes below this one (Chromium and its helpers), from /proc.
const HZ = 100;  // USER_HZ on Linux
function childrenCpuSeconds(root) {
  const parent = new Map();
  const ticks = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // the process ended meanwhile
    }
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = parent.get(pid); p; p = parent.get(p)) {
      if (p === root) {
        total += t;
        break;
      }
    }
  }
  return total / HZ;
}

const browser = await launchBrowser(browserName);
const page = await browser.newPage({ viewport: { width: 800, height: 700 } });
const cdp = browserName === 'chromium' ? await page.context().newCDPSession(page) : null;
if (cdp) await cdp.send('Performance.enable');
const taskSeconds = async () =>
  cdp ? (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value : 0;

async function measure(label) {
  const cpu0 = childrenCpuSeconds(process.pid), task0 = await taskSeconds(), t0 = Date.now();
  await sleep(seconds * 1000);
  const wall = (Date.now() - t0) / 1000;
  const cpu = ((childrenCpuSeconds(process.pid) - cpu0) / wall) * 100;
  const task = (((await taskSeconds()) - task0) / wall) * 100;
  const thread = cdp ? `, the page's main thread ${task.toFixed(2)} %` : '';
  console.log(`${label.padEnd(14)} all of ${browserLabel} ${cpu.toFixed(2)} %${thread} (${wall.toFixed(1)} s)`);
}

const url = `http://127.0.0.1:${server.address().port}/`;
await page.goto(url);
await page.waitForFunction(() => typeof Module !== 'undefined' && Module.beadranks.firstPictureAt > 0, null, { polling: 100 });
const start = await page.evaluate(() => [Module.beadranks.firstPictureAt, performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd]);
console.log(`first picture  ${start[0].toFixed(0)} ms after the page was asked for (its HTML parsed at ${start[1].toFixed(0)} ms)`);
await sleep(3000);  // past the start
await measure('title');
// The example game, from the first launch's "Watch Example" (the dump gives a button's top edge).
const box = await page.locator('#screen').boundingBox();
const watch = (await page.evaluate(() => Module.beadranks.state())).widgets.find((w) => w.text === 'Watch Example');
if (!watch) throw new Error('no "Watch Example" on the title: measure on a fresh profile');
await page.mouse.click(box.x + ((watch.x + 0.5) * box.width) / 240, box.y + ((watch.y + 8.5) * box.height) / 320);
await sleep(3000);
await measure('example game');

// A still board: the page again, a new Easy game, left alone once its balls have settled and
// its first hint has come and gone.
async function clickButton(text) {
  const widget = (await page.evaluate(() => Module.beadranks.state())).widgets.find((w) => w.text === text);
  if (!widget) return false;
  const area = await page.locator('#screen').boundingBox();
  await page.mouse.click(area.x + ((widget.x + 0.5) * area.width) / 240, area.y + ((widget.y + 8.5) * area.height) / 320);
  await sleep(1500);
  return true;
}
await page.reload();
await page.waitForFunction(() => typeof Module !== 'undefined' && Module.beadranks.firstPictureAt > 0, null, { polling: 100 });
await sleep(1500);
await clickButton('Skip Example');
if (!(await clickButton('Play Game')) || !(await clickButton('New Easy Game'))) throw new Error('no way to a new game');
// Its first hint shows about 17 s into the game for 3 s, the next about 47 s in: measured between.
await sleep(23000);
// The state's time is the last frame's: unchanged, no frame ran meanwhile.
const lastFrame = async () => (await page.evaluate(() => Module.beadranks.state())).time;
let before = await lastFrame();
await measure('still board');
console.log(`               the game's last frame ${before === (await lastFrame()) ? 'ran before the measurement: no frame since' : 'ran during it'}`);
// The tab out of sight (its visibility reported hidden to the page, as a
// browser does when another tab is chosen): the game rests until it is seen.
await page.evaluate(() => {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
  document.dispatchEvent(new Event('visibilitychange'));
});
await sleep(500);
before = await lastFrame();
await measure('hidden tab');
console.log(`               the game's last frame ${before === (await lastFrame()) ? 'ran before the measurement: no frame since' : 'ran during it'}`);
await page.goto(url + 'floor.html');
await sleep(2000);
await measure('floor');
await browser.close();
server.close();
