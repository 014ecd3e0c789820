// What the browser tests share: headless Chromium, a phone-sized touch page that keeps its
// errors, and the game's probes (FlightdeckProbes, JSON) read from the page.
'use strict';
const { chromium } = require('playwright-core');

const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
function launchArgs() {
  const args = ['--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

const kPhone = { viewport: { width: 390, height: 845 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
// Probes count canvas pixels, the page's touches count CSS pixels.
const kTouchScale = 1 / 2;

// A page that keeps the errors it meets.
async function openPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error' && !/favicon/.test(m.text())) page.errors.push(m.text()); });
  return page;
}

async function waitFirstFrame(page) {
  await page.waitForFunction(() => window.flightdeckFirstFrameMs !== undefined, null, { timeout: 60000 });
}

// The page's probes (FlightdeckProbes, JSON), and a wait for `count` more frames (events land
// between frames).
function prober(page) {
  const probes = () => page.evaluate(() => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], [])));
  const frames = async (count) => {
    const start = (await probes()).frame;
    await page.waitForFunction((target) => JSON.parse(Module.ccall('FlightdeckProbes', 'string', [], [])).frame >= target,
      start + count, { timeout: 60000, polling: 'raf' });
  };
  return { probes, frames };
}

function launchBrowser() {
  return chromium.launch({ executablePath: kChromium, args: launchArgs() });
}

module.exports = { launchBrowser, kPhone, kTouchScale, openPage, waitFirstFrame, prober };
