// The browser game as an installed app, in headless Chromium on a phone-sized touch page:
//   1. the manifest and its icons are served with their types, and the service worker comes to
//      control the page on the first visit;
//   2. a tap buys the first strip, the page hides (the game saves), the connection goes, and
//      after a reload the game starts from the cache with the strip bought, and plays on: a tap
//      buys the first flyway;
//   3. a second build (another build id in the served sw.js, another page) is fetched in the
//      background on a visit and has taken over by the next one: its page is served, the first
//      build's cache is gone, the save is whole, and it plays offline in its turn: a plane lands.
// The served folder SITE is a copy of the build that this test changes.
//
//   node offline-test.js URL SITE OUTPUT-FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const { report } = require('./shots');
const { launchBrowser, kPhone, kTouchScale, openPage, waitFirstFrame, prober } = require('./browser-kit');

const kSecondBuildMark = '<!-- the second build -->';
// How long a service worker may take to install or take over: a loaded machine makes it slow,
// and the page itself waits up to two minutes for a take-over (index.html).
const kWorkerMs = 180000;

// `fn` in the page until it returns true; navigations on the way (a worker taking over reloads
// the page) are waited out.
async function waitInPage(page, fn, arg, timeout = 60000) {
  const end = Date.now() + timeout;
  for (;;) {
    try {
      await page.waitForFunction(fn, arg, { timeout: Math.max(1000, end - Date.now()), polling: 200 });
      return true;
    } catch (e) {
      if (Date.now() >= end) return false;
      if (!/context was destroyed|navigat/i.test(e.message)) throw e;
    }
  }
}

// `probe` (async) until it gives true, at most `timeout` ms.
async function until(probe, timeout) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await probe()) return true;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  return false;
}

const controlled = () => navigator.serviceWorker.controller !== null;
const started = () => window.flightdeckFirstFrameMs !== undefined && typeof Module._FlightdeckProbes === 'function';
const cacheNames = (page) => page.evaluate(() => caches.keys());
const buildIdOf = (site) => /const kBuildId = '([^']*)'/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];

// Hides the page and shows it again, as a phone does when the player switches apps: the game
// saves on the way out; the wait ends once the save is in the browser's storage.
async function hideAndShow(page) {
  await page.evaluate(() => {
    const set = (hidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    };
    set(true);
    window.flightdeckShowAgain = () => set(false);
  });
  await page.waitForFunction(() => Module.flightdeckSyncing === false, null, { timeout: 30000 });
  await page.evaluate(() => window.flightdeckShowAgain());
}

// Taps the plate of `line` ("strip 0") and waits until the line is bought.
async function buy(page, line) {
  const { probes, frames } = prober(page);
  const [kind, index] = line.split(' ');
  const key = kind === 'strip' ? 'strips' : 'flyways';
  await frames(30);
  const plate = (await probes()).plates.find((p) => p.line === line);
  if (!plate) return false;
  await page.touchscreen.tap(plate.button[0] * kTouchScale, plate.button[1] * kTouchScale);
  return waitInPage(page, (at) => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], []))[at.key][at.index] === 'Unlock',
    { key, index: Number(index) }, 20000);
}

async function lineState(page, key, index) {
  const probes = await prober(page).probes();
  return probes[key][index];
}

async function firstVisit(page, url, results) {
  const check = (name, ok, detail) => results.push({ name, ok: Boolean(ok), detail });
  await page.goto(url);
  check('the service worker controls the page on the first visit', await waitInPage(page, controlled, null, kWorkerMs));
  await waitInPage(page, started);
  const served = await page.evaluate(async () => {
    const get = async (file) => {
      const response = await fetch(file, { cache: 'no-store' });
      const body = new Uint8Array(await response.arrayBuffer());
      return { file, status: response.status, type: response.headers.get('content-type') || '', body: Array.from(body.slice(0, 24)) };
    };
    const manifestResponse = await fetch('manifest.webmanifest', { cache: 'no-store' });
    const manifest = await manifestResponse.json();
    const icons = await Promise.all(manifest.icons.map((icon) => get(icon.src)));
    return {
      manifest, manifestType: manifestResponse.headers.get('content-type') || '',
      linked: document.querySelector('link[rel=manifest]') && document.querySelector('link[rel=manifest]').getAttribute('href'),
      worker: await get('sw.js'), icons,
    };
  });
  check('the page links its manifest', served.linked === 'manifest.webmanifest', served.linked);
  check('the manifest is served as a web app manifest', /^application\/manifest\+json/.test(served.manifestType), served.manifestType);
  check('the worker is served as JavaScript', served.worker.status === 200 && /javascript/.test(served.worker.type), served.worker.type);
  const m = served.manifest;
  check('the manifest names the game and starts it full screen', m.name === 'Flightdeck' && m.start_url === './' &&
    m.display === 'fullscreen' && /^#[0-9a-f]{6}$/i.test(m.theme_color), m.name + ', ' + m.display + ', ' + m.theme_color);
  const pngSize = (bytes) => [(bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19],
    (bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]].join('x');
  const iconsOk = served.icons.every((icon, k) => icon.status === 200 && icon.type === 'image/png' &&
    pngSize(icon.body) === m.icons[k].sizes);
  check('every icon is a PNG of its size', iconsOk && m.icons.some((icon) => icon.purpose === 'maskable') &&
    m.icons.some((icon) => icon.sizes === '512x512'),
  served.icons.map((icon) => icon.file + ' ' + icon.type + ' ' + pngSize(icon.body)).join(', '));
  check('a tap buys the first strip', await buy(page, 'strip 0'));
  await hideAndShow(page);
}

// A reload with no connection; `play` is what the game must then do, [name, check(page)].
async function offlineVisit(context, page, results, label, play) {
  const check = (name, ok, detail) => results.push({ name, ok: Boolean(ok), detail });
  await context.setOffline(true);
  await page.reload();
  const up = await waitInPage(page, started);
  check(label + ': the game starts with no connection', up);
  if (!up) return;
  const errorsBefore = page.errors.length;
  const network = await page.evaluate(() => fetch('not-in-the-cache.txt').then(() => 'reached', () => 'offline'));
  await new Promise((resolve) => setTimeout(resolve, 200));
  page.errors.splice(errorsBefore);  // the browser logs the refused fetch
  check(label + ': the page really is offline', network === 'offline', network);
  check(label + ': the first strip is still bought', (await lineState(page, 'strips', 0)) === 'Unlock');
  check(label + ': ' + play[0], await play[1](page));
  await hideAndShow(page);
  await context.setOffline(false);
}

const kBuyFlyway = ['a tap buys the first flyway', (page) => buy(page, 'flyway 0')];
const kPlaneLands = ['a plane lands on the strip', (page) => waitInPage(page,
  () => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], [])).planesOnStrips > 0, null, 60000)];

// Another build on the server: another build id, another page.
function publishSecondBuild(site) {
  const worker = path.join(site, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const kBuildId = '([^']*)'/, "const kBuildId = 'second-$1'"));
  const page = path.join(site, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('</body>', kSecondBuildMark + '\n</body>'));
}

async function updateVisits(context, page, url, site, results) {
  const check = (name, ok, detail) => results.push({ name, ok: Boolean(ok), detail });
  const firstId = buildIdOf(site);
  publishSecondBuild(site);
  const secondId = buildIdOf(site);
  // The visit that finds the new build: the first one plays on while the new one is fetched.
  await page.goto(url);
  await waitInPage(page, started);
  const fetched = await until(() => page.evaluate(() => navigator.serviceWorker.getRegistration()
    .then((registration) => Boolean(registration && registration.waiting))), kWorkerMs);
  check('a visit fetches the second build in the background', fetched);
  // The next visit starts the second build (a fast fetch may have started it already).
  await page.reload();
  const up = await waitInPage(page, (mark) => window.flightdeckFirstFrameMs !== undefined &&
    document.documentElement.outerHTML.includes(mark), kSecondBuildMark, kWorkerMs);
  check('the next visit plays the second build', up);
  await waitInPage(page, started);
  const names = await cacheNames(page);
  check('only the second build is cached', names.length === 1 && names[0] === 'flightdeck-' + secondId,
    names.join(', ') + ' (first ' + firstId + ')');
  check('the save survived the new build', (await lineState(page, 'strips', 0)) === 'Unlock' &&
    (await lineState(page, 'flyways', 0)) === 'Unlock');
}

async function main() {
  const [url, site, out] = process.argv.slice(2);
  const browser = await launchBrowser();
  const results = [];
  let failed = 0;
  const started_ = Date.now();
  const seconds = () => ((Date.now() - started_) / 1000).toFixed(1) + ' s';
  try {
    const context = await browser.newContext(kPhone);
    const page = await openPage(context);
    try {
      await firstVisit(page, url, results);
      console.log('  the first visit done at ' + seconds());
      await offlineVisit(context, page, results, 'offline', kBuyFlyway);
      console.log('  the offline visit done at ' + seconds());
      await updateVisits(context, page, url, site, results);
      console.log('  the second build done at ' + seconds());
      await offlineVisit(context, page, results, 'offline on the second build', kPlaneLands);
      await page.screenshot({ path: path.join(out, 'browser-offline.png') });
      results.push({ name: 'no errors on the page', ok: page.errors.length === 0, detail: page.errors.join(' | ') || undefined });
    } finally {
      await context.close();
    }
  } catch (e) {
    results.push({ name: 'the offline test ran to its end', ok: false, detail: e.message });
  } finally {
    await browser.close();
  }
  failed += report('browser app', results);
  process.exit(failed ? 1 : 0);
}

main();
