// Timings of the browser build in headless Chromium (called by bench/run-render-web):
// navigation to the first drawn frame of the game, five fresh loads; then the large test scene's
// frames.
'use strict';
const { chromium } = require('playwright-core');

const kLoads = 5;
const kMeasuredFrames = 300;

async function main() {
  const url = process.argv[2];
  const args = ['--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args });
  try {
    const firstFrames = [];
    for (let i = 0; i < kLoads; ++i) {
      const context = await browser.newContext({ viewport: { width: 390, height: 845 }, deviceScaleFactor: 2 });
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => window.flightdeckFirstFrameMs !== undefined, null, { timeout: 60000 });
      firstFrames.push(await page.evaluate(() => window.flightdeckFirstFrameMs));
      await context.close();
    }
    firstFrames.sort((a, b) => a - b);
    console.log('navigation to the first frame (game, ' + kLoads + ' fresh loads): median ' +
      Math.round(firstFrames[kLoads >> 1]) + ' ms, best ' + Math.round(firstFrames[0]) + ' ms, worst ' +
      Math.round(firstFrames[kLoads - 1]) + ' ms');

    const context = await browser.newContext({ viewport: { width: 390, height: 845 }, deviceScaleFactor: 2 });
    const page = await context.newPage();
    await page.goto(url + '?scene=engine-test-large');
    const stats = () => page.evaluate(() => JSON.parse(Module.ccall('FlightdeckFrameStats', 'string', [], [])));
    await page.waitForFunction((n) => window.Module && Module.ccall &&
      JSON.parse(Module.ccall('FlightdeckFrameStats', 'string', [], [])).measured >= n,
      kMeasuredFrames, { timeout: 180000, polling: 500 });
    const s = await stats();
    console.log('engine-test-large in the browser (software WebGL): ' + s.meshes + ' meshes, ' +
      s.cpuMs.toFixed(3) + ' ms CPU per frame over ' + s.measured + ' frames, ' + s.drawCalls +
      ' draw calls, ' + s.instances + ' instances, ' + s.triangles + ' triangles');
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error('run-render-web: ' + e.message);
  process.exit(1);
});
