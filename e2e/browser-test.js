// The browser screenshot tests in headless Chromium on a phone-sized, touch-enabled page at a
// device pixel ratio of 2, with real touch events:
//   1. the engine test scene: a shot once it has settled, then a two-finger pinch and a tap, a
//      shot after, and the same pixel checks as the desktop test; also the loading bar goes, the
//      page itself neither scrolls nor zooms, and a save flushed before a reload is there after;
//   2. the game on a fresh save: the guide's first steps (the first view with the hand on the
//      first strip's "Free" plate, a tap on it and the new-plane window, a tap on its OK and the
//      guide's next step on the flyway's plate), and no leave asked to show notifications nor a
//      reminder set while reminders are off; then the page's scripted player (?autoplay) buys on;
//   3. every window of play on a fresh save of its own (window-shots.js);
//   4. the game on a save the scripted player made (SAVE-FILE), once the deck is busy: pixel
//      checks as on the desktop, then a drag and a pinch on the deck, which must move and zoom
//      the camera within its limits, and pinches and drags on past the edges, which must stop
//      it at them.
// Shots stay in build/e2e/.
//
//   node browser-test.js URL OUTPUT-FOLDER SAVE-FILE
'use strict';
const fs = require('fs');
const path = require('path');
const { readPng, checkScene, report } = require('./shots');
const { launchBrowser, kPhone, kTouchScale, openPage, waitFirstFrame, prober } = require('./browser-kit');
const { checkFirstView, checkFreePlate, checkBusyDeck, checkMoved, checkPushed } = require('./deck-shots');
const { checkWindow, windowShotsTest } = require('./window-shots');

const kSettledFrame = 60;

// Fingers through the browser's own touch input: a drag with one, a spreading pinch with two.
async function drag(cdp, frames, from, to) {
  const at = (t) => [{ x: from[0] + (to[0] - from[0]) * t, y: from[1] + (to[1] - from[1]) * t, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  await frames(2);
  for (let step = 1; step <= 10; ++step) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(step / 10) });
    await frames(1);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await frames(2);
}

// Two fingers `from` apart on each side of `centre`, spreading (or closing) to `to`.
async function pinch(cdp, frames, centre, from, to) {
  const fingers = (spread) => [
    { x: centre[0] - spread, y: centre[1], id: 1 }, { x: centre[0] + spread, y: centre[1], id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(from) });
  await frames(2);
  const step = to > from ? 5 : -5;
  for (let spread = from + step; step > 0 ? spread <= to : spread >= to; spread += step) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(spread) });
    await frames(2);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await frames(2);
}

async function engineTest(browser, url, out) {
  const results = [];
  let firstFrameMs = 0;
  const context = await browser.newContext(kPhone);
  try {
    const page = await openPage(context);
    const errors = page.errors;

    const { probes, frames } = prober(page);
    await page.goto(url + '?scene=engine-test');
    await waitFirstFrame(page);
    firstFrameMs = await page.evaluate(() => window.flightdeckFirstFrameMs);
    await page.waitForFunction((target) => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], [])).frame >= target,
      kSettledFrame, { timeout: 60000, polling: 'raf' });

    const probesBefore = await probes();
    const beforePath = path.join(out, 'browser-before.png');
    await page.screenshot({ path: beforePath });
    // A pinch: two fingers down, then spreading apart, a frame between each step.
    const cdp = await context.newCDPSession(page);
    await pinch(cdp, frames, [195, 220], 40, 60);

    // A tap on the button, through the page's touch events.
    await page.touchscreen.tap(probesBefore.button[0] * kTouchScale, probesBefore.button[1] * kTouchScale);
    await page.waitForFunction(() => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], [])).clicks > 0,
      null, { timeout: 60000, polling: 'raf' });
    await frames(20);
    const probesAfter = await probes();
    const afterPath = path.join(out, 'browser-after.png');
    await page.screenshot({ path: afterPath });

    // The first tap starts the page's audio, as browsers only allow after a gesture.
    const audio = await page.evaluate(() => {
      const contexts = typeof AL === 'undefined' ? [] : Object.values(AL.contexts || {});
      return contexts.map((c) => c && c.audioCtx && c.audioCtx.state);
    });
    const page_ = await page.evaluate(() => ({
      loadingGone: document.getElementById('loading').classList.contains('done'),
      zoom: window.visualViewport ? window.visualViewport.scale : 1,
      scrollX: window.scrollX, scrollY: window.scrollY,
      canvas: document.getElementById('canvas').getBoundingClientRect().toJSON(),
    }));
    results.push(...checkScene({
      before: readPng(beforePath), after: readPng(afterPath), probesBefore, probesAfter,
      scale: 1, zoomed: 'a two-finger pinch',
    }));
    results.push({ name: 'the tap started the sound', ok: audio.length > 0 && audio.every((state) => state === 'running'),
      detail: audio.join(', ') || 'no audio context' });
    results.push({ name: 'the loading bar went away', ok: page_.loadingGone });
    results.push({ name: 'the page neither zoomed nor scrolled', ok: page_.zoom === 1 && page_.scrollX === 0 && page_.scrollY === 0,
      detail: 'zoom ' + page_.zoom + ', scroll ' + page_.scrollX + ',' + page_.scrollY });
    results.push({ name: 'the canvas fills the phone screen', ok: page_.canvas.x === 0 && page_.canvas.y === 0 &&
      Math.round(page_.canvas.width) === 390 && Math.round(page_.canvas.height) === 845,
      detail: Math.round(page_.canvas.width) + 'x' + Math.round(page_.canvas.height) });
    results.push({ name: 'no errors on the page', ok: errors.length === 0, detail: errors.join(' | ') || undefined });

    // The save survives a reload: kept in the browser's storage after the flush.
    await page.evaluate(() => Module.ccall('FlightdeckRemember', null, ['number'], [4242]));
    await page.waitForFunction(() => Module.flightdeckSyncing === false, null, { timeout: 30000 });
    await page.reload();
    await waitFirstFrame(page);
    const reloaded = await probes();
    results.push({ name: 'the save came back after a reload', ok: reloaded.remembered === 4242,
      detail: String(reloaded.remembered) });
  } finally {
    await context.close();
  }
  return { results, firstFrameMs };
}

// Counts the page's requests for leave to show notifications.
function countPermissionAsks() {
  window.flightdeckPermissionAsks = 0;
  if (typeof Notification === 'undefined') return;
  const ask = Notification.requestPermission.bind(Notification);
  Notification.requestPermission = (...args) => { ++window.flightdeckPermissionAsks; return ask(...args); };
}

// The guide's step on which the hand points at the first flyway's plate.
const kGuideBuyFlyway = 2;

// A fresh game: the guide's first steps through the player's taps, and nothing asked or set for
// reminders; then the page's scripted player buys on from there.
async function firstMinutesTest(browser, url, out) {
  const results = [];
  const context = await browser.newContext(kPhone);
  try {
    await context.addInitScript(countPermissionAsks);
    const page = await openPage(context);
    const { probes, frames } = prober(page);
    const tap = (point) => page.touchscreen.tap(point[0] * kTouchScale, point[1] * kTouchScale);
    await page.goto(url);
    await waitFirstFrame(page);
    await frames(60);
    const probesBefore = await probes();
    const shot = path.join(out, 'browser-deck-start.png');
    await page.screenshot({ path: shot });
    const plate = probesBefore.plates.find((p) => p.line === 'strip 0');
    if (plate) await tap(plate.button);
    await frames(30);
    const probesAfter = await probes();
    const boughtShot = path.join(out, 'browser-deck-bought.png');
    await page.screenshot({ path: boughtShot });
    results.push(...checkFirstView({ before: readPng(shot), probesBefore, probesAfter, scale: 1 }));
    results.push(...checkWindow({ image: readPng(boughtShot), probes: probesAfter, name: 'NewPlaneWindow' }));

    // The new-plane window's OK: the camera goes to the first flyway and the hand to its plate.
    const newPlane = probesAfter.windows.find((w) => w.name === 'NewPlaneWindow');
    if (newPlane && newPlane.button) await tap(newPlane.button);
    await page.waitForFunction((step) => {
      const p = JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], []));
      const c = p.camera;
      return p.guide.step === step && Math.hypot(...c.position.map((v, k) => v - c.target[k])) < 0.5;
    }, kGuideBuyFlyway, { timeout: 60000, polling: 'raf' }).catch(() => {});
    // The hand and its bubble take a third of a second to reach the plate.
    await frames(8);
    const next = await probes();
    const flywayShot = path.join(out, 'browser-guide-flyway.png');
    await page.screenshot({ path: flywayShot });
    results.push({ name: 'the OK closed the new-plane window', ok: !next.windows.some((w) => w.name === 'NewPlaneWindow'),
      detail: next.windows.map((w) => w.name).join(', ') });
    results.push({ name: 'the guide went on to the flyway\'s plate', ok: next.guide.step === kGuideBuyFlyway,
      detail: 'step ' + next.guide.step });
    results.push(...checkFreePlate({ image: readPng(flywayShot), probes: next, line: 'flyway 0', view: 'the guide\'s next step' }));

    // Reminders are off on a fresh save: past the start's two seconds nothing was asked or set.
    await page.waitForFunction(() => performance.now() - window.flightdeckFirstFrameMs > 3000, null, { timeout: 30000 });
    const reminders = await page.evaluate(() => ({
      asks: window.flightdeckPermissionAsks,
      waiting: Object.keys(Module.engineReminders || {}).length,
      permission: typeof Notification === 'undefined' ? 'none' : Notification.permission,
    }));
    results.push({ name: 'no leave asked to show notifications on start', ok: reminders.asks === 0,
      detail: reminders.asks + ' asks, permission ' + reminders.permission });
    results.push({ name: 'no reminder set while reminders are off', ok: reminders.waiting === 0,
      detail: reminders.waiting + ' waiting' });

    await page.goto(url + '?autoplay');
    await waitFirstFrame(page);
    let bought = true;
    await page.waitForFunction(() => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], [])).flyways[0] === 'Unlock',
      null, { timeout: 30000, polling: 500 }).catch(() => { bought = false; });
    results.push({ name: 'the page\'s scripted player bought the first flyway', ok: bought });
    results.push({ name: 'no errors on the game\'s page', ok: page.errors.length === 0,
      detail: page.errors.join(' | ') || undefined });
  } finally {
    await context.close();
  }
  return results;
}

// A busy deck from the scripted player's save, then a drag and a pinch on it.
async function busyDeckTest(browser, url, out, savePath) {
  const results = [];
  const context = await browser.newContext(kPhone);
  try {
    await context.addInitScript((text) => { window.flightdeckSeedSaves = { 'prefs.sav': text }; },
      fs.readFileSync(savePath, 'utf8'));
    const page = await openPage(context);
    const { probes, frames } = prober(page);
    await page.goto(url);
    await waitFirstFrame(page);
    // A loaded machine can take more than the five minutes of a break between making the save
    // and this visit: the away window's Collect then gives the deck back.
    await frames(30);
    const away = (await probes()).windows.find((w) => w.name === 'OfflineWindow');
    if (away && away.button) {
      await page.touchscreen.tap(away.button[0] * kTouchScale, away.button[1] * kTouchScale);
      await frames(30);
    }
    let busy = true;
    await page.waitForFunction(() => Module.ccall('FlightdeckBusy', 'number', [], []) === 1,
      null, { timeout: 90000, polling: 'raf' }).catch(() => { busy = false; });
    results.push({ name: 'the deck got busy', ok: busy });
    await page.evaluate(() => Module.ccall('FlightdeckHold', null, [], []));
    await frames(20);
    // The camera is back at the default view; a worker may have set down its load meanwhile, so
    // the shot waits (bounded) for a frame that shows the deck busy again, and game time stands
    // still while the probes and the shot are taken.
    await page.waitForFunction(() => Module.ccall('FlightdeckBusy', 'number', [], []) === 1,
      null, { timeout: 30000, polling: 'raf' }).catch(() => {});
    await page.evaluate(() => Module.ccall('FlightdeckFreeze', null, ['number'], [1]));
    await frames(2);
    const probesBefore = await probes();
    const shot = path.join(out, 'browser-deck.png');
    await page.screenshot({ path: shot });
    await page.evaluate(() => Module.ccall('FlightdeckFreeze', null, ['number'], [0]));
    results.push(...checkBusyDeck({ image: readPng(shot), probes: probesBefore, scale: 1 }));

    const cdp = await context.newCDPSession(page);
    await drag(cdp, frames, [100, 250], [300, 150]);
    await pinch(cdp, frames, [195, 300], 40, 70);
    await frames(40);
    const probesAfter = await probes();
    await page.screenshot({ path: path.join(out, 'browser-deck-moved.png') });
    fs.writeFileSync(path.join(out, 'browser-deck.before.json'), JSON.stringify(probesBefore));
    fs.writeFileSync(path.join(out, 'browser-deck.after.json'), JSON.stringify(probesAfter));
    results.push(...checkMoved({ probesBefore, probesAfter, moved: 'a drag and a pinch' }));

    // Fingers that go on past the edges: the camera stops at its limits.
    for (let i = 0; i < 3; ++i) await pinch(cdp, frames, [195, 420], 160, 20);
    for (let i = 0; i < 6; ++i) await drag(cdp, frames, [40, 780], [350, 60]);
    await frames(40);
    const pushed = await probes();
    await page.screenshot({ path: path.join(out, 'browser-deck-pushed.png') });
    fs.writeFileSync(path.join(out, 'browser-deck.pushed.json'), JSON.stringify(pushed));
    results.push(...checkPushed({ probesBefore: probesAfter, probesAfter: pushed }));
    results.push({ name: 'no errors on the busy deck\'s page', ok: page.errors.length === 0,
      detail: page.errors.join(' | ') || undefined });
  } finally {
    await context.close();
  }
  return results;
}

async function main() {
  const [url, out, savePath] = process.argv.slice(2);
  const browser = await launchBrowser();
  let failed = 0;
  try {
    const started = Date.now();
    const seconds = () => ((Date.now() - started) / 1000).toFixed(1) + ' s';
    const engine = await engineTest(browser, url, out);
    failed += report('browser', engine.results);
    console.log('  first frame ' + Math.round(engine.firstFrameMs) + ' ms after navigation; ' + seconds());
    failed += report('browser deck', await firstMinutesTest(browser, url, out));
    console.log('  the first minutes done at ' + seconds());
    failed += report('browser windows', await windowShotsTest(browser, url, out));
    console.log('  the windows done at ' + seconds());
    failed += report('browser deck', await busyDeckTest(browser, url, out, savePath));
    console.log('  the busy deck done at ' + seconds());
  } finally {
    await browser.close();
  }
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error('browser-test: ' + e.message);
  process.exit(1);
});
