// The browser screenshot test: the engine test scene in headless Chromium on a phone-sized,
// touch-enabled page at a device pixel ratio of 2; a shot once it has settled, then a real
// two-finger pinch and a tap through the page's touch events, a shot after, and the same pixel
// checks as the desktop test. Also: the loading bar goes, the page itself neither scrolls nor
// zooms, and a save flushed before a reload is there after it. Shots stay in build/e2e/.
//
//   node browser-test.js URL OUTPUT-FOLDER
'use strict';
const path = require('path');
const { chromium } = require('playwright-core');
const { readPng, checkScene, report } = require('./shots');

const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kSettledFrame = 60;

function launchArgs() {
  const args = ['--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

async function main() {
  const [url, out] = process.argv.slice(2);
  const browser = await chromium.launch({ executablePath: kChromium, args: launchArgs() });
  let failed = 0;
  try {
    const context = await browser.newContext({
      viewport: { width: 390, height: 845 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error' && !/favicon/.test(m.text())) errors.push(m.text()); });

    await page.goto(url + '?scene=engine-test');
    await page.waitForFunction(() => window.flightdeckFirstFrameMs !== undefined, null, { timeout: 60000 });
    const firstFrameMs = await page.evaluate(() => window.flightdeckFirstFrameMs);
    const probes = () => page.evaluate(() => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], [])));
    // Waits for the scene to draw `frames` more frames (events land between frames).
    const frames = async (count) => {
      const start = (await probes()).frame;
      await page.waitForFunction((target) => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], [])).frame >= target,
        start + count, { timeout: 60000, polling: 'raf' });
    };
    await page.waitForFunction((target) => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], [])).frame >= target,
      kSettledFrame, { timeout: 60000, polling: 'raf' });

    const probesBefore = await probes();
    const beforePath = path.join(out, 'browser-before.png');
    await page.screenshot({ path: beforePath });
    const scale = 1 / 2;  // probes count canvas pixels, the page's touches count CSS pixels

    // A pinch: two fingers down, then spreading apart, a frame between each step.
    const cdp = await context.newCDPSession(page);
    const fingers = (spread) => [
      { x: 195 - spread, y: 220, id: 1 }, { x: 195 + spread, y: 220, id: 2 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(40) });
    await frames(2);
    for (let spread = 45; spread <= 60; spread += 5) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(spread) });
      await frames(2);
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await frames(2);

    // A tap on the button, through the page's touch events.
    await page.touchscreen.tap(probesBefore.button[0] * scale, probesBefore.button[1] * scale);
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
    const results = checkScene({
      before: readPng(beforePath), after: readPng(afterPath), probesBefore, probesAfter,
      scale: 1, zoomed: 'a two-finger pinch',
    });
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
    await page.waitForFunction(() => window.flightdeckFirstFrameMs !== undefined, null, { timeout: 60000 });
    const reloaded = await probes();
    results.push({ name: 'the save came back after a reload', ok: reloaded.remembered === 4242,
      detail: String(reloaded.remembered) });

    failed = report('browser', results);
    console.log('  first frame ' + Math.round(firstFrameMs) + ' ms after navigation');
  } finally {
    await browser.close();
  }
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error('browser-test: ' + e.message);
  process.exit(1);
});
