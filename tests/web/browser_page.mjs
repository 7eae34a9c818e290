// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser test and the web figures (bench/web_figures.mjs) share: the
// page served on 127.0.0.1 as a static web server would serve it, and Debian's
// Chromium or Firefox ESR started headless the way these machines need them.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium, firefox } from 'playwright-core';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };

// Serves the folder on a free port of 127.0.0.1 (or the port given); extraPages maps a path
// ('/floor.html') to an HTML text served beside it. Answers the listening server.
export function serveFolder(root, extraPages = {}, port = 0) {
  const folder = path.resolve(root);
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://page').pathname.replace(/\/$/, '/index.html');
    if (Object.hasOwn(extraPages, name)) {
      response.writeHead(200, { 'content-type': 'text/html' }).end(extraPages[name]);
      return;
    }
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'content-type': TYPES[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// The browsers, by name, with the program each runs.
export const BROWSERS = { chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr' };

// The browser headless with its own connections off: this machine's closed network refuses them.
// Chromium is driven through its DevTools protocol; Firefox, Debian's own build, through WebDriver
// BiDi (playwright-core's "moz-firefox" channel), which any stock Firefox speaks.
export function launchBrowser(name, executablePath = BROWSERS[name]) {
  if (name === 'firefox') {
    return firefox.launch({
      channel: 'moz-firefox',
      executablePath,
      firefoxUserPrefs: {
        'network.connectivity-service.enabled': false,
        'app.update.enabled': false,
        'browser.safebrowsing.malware.enabled': false,
        'browser.safebrowsing.phishing.enabled': false,
        'datareporting.policy.dataSubmissionEnabled': false,
        'toolkit.telemetry.enabled': false,
        'dom.w3c_touch_events.enabled': 1,  // touch events, for the pages made with hasTouch
      },
    });
  }
  return chromium.launch({
    executablePath,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--disable-quic'],
  });
}
