// The game's windows in the browser: each opened on a fresh save by the page's ?show=WINDOW (the
// desktop program's --show), shot once it has opened, and checked cheaply at the places the game
// reported (its probes' "windows"): the window is open, its panel lies on the screen, and the
// panel and the frame are drawn (neither black nor one flat colour). Shots go to
// OUTPUT-FOLDER/web-windows/ for a person to look at.
'use strict';
const fs = require('fs');
const path = require('path');
const { readPng, luminance } = require('./shots');
const { kPhone, openPage, waitFirstFrame, prober } = require('./browser-kit');

// The windows of play, each as the desktop window shots show it (game/ui/Showcase.cpp).
const kWindows = ['UpgradeLineWindow', 'UpgradeWindow', 'WorldWindow', 'SpinWindow',
  'AchievementWindow', 'TipGiftWindow', 'TipGuideWindow', 'GoldItemWindow', 'CEOWindow',
  'MissionWindow', 'ShopWindow', 'SettingWindow',
  // The sea chart and a battle come through the darkening of a scene change: longer waits, and
  // in battle the level window is the one open.
  { show: 'MapWindow', frames: 120 }, { show: 'Battle', window: 'LevelInfoWindow', frames: 180, varied: 0.05 }];
// Frames for the opening animation (0.2 s or 0.3 s; a slow frame counts as 0.1 s at most) to
// end and the lists to fill.
const kOpenFrames = 10;

// Over a grid of pixels in [left, top, right, bottom]: the mean luminance and the share of
// pixels away from the commonest colour.
function variety(image, rect, scale, step = 4) {
  const counts = new Map();
  const colours = [];
  for (let y = Math.ceil(rect[1] * scale); y < rect[3] * scale; y += step)
    for (let x = Math.ceil(rect[0] * scale); x < rect[2] * scale; x += step) {
      const c = image.at(x, y);
      colours.push(c);
      const key = c.map((v) => v >> 4).join(',');
      counts.set(key, (counts.get(key) || 0) + 1);
    }
  if (!colours.length) return { light: 0, varied: 0 };
  let common = null, most = -1;
  for (const [key, count] of counts) if (count > most) { most = count; common = key.split(',').map((v) => (v << 4) + 8); }
  const far = colours.filter((c) => c.some((v, k) => Math.abs(v - common[k]) > 40)).length;
  const light = colours.reduce((sum, c) => sum + luminance(c), 0) / colours.length;
  return { light, varied: far / colours.length };
}

// The window `name` is open with its panel on the screen, and the panel and the whole frame are
// drawn: some light (not a black frame) and more than one flat colour (a battle's frame is mostly
// open sea, so it asks for less variety).
function checkWindow({ image, probes, name, scale = 1, minVaried = 0.1 }) {
  const results = [];
  const check = (what, ok, detail) => results.push({ name: name + ': ' + what, ok: Boolean(ok), detail });
  const open = (probes.windows || []).map((w) => w.name);
  const window = (probes.windows || []).find((w) => w.name === name);
  check('is open', window, open.join(', ') || 'no window');
  const screen = [0, 0, probes.screen[0], probes.screen[1]];
  const frame = variety(image, screen, scale, 8);
  check('the frame is drawn', frame.light >= 30 && frame.varied >= minVaried,
    'light ' + Math.round(frame.light) + ', ' + Math.round(frame.varied * 100) + '% varied');
  if (!window || !window.panel) return results;
  // A sheet may run on a little below the screen's edge.
  const [left, top, right, bottom] = window.panel;
  const area = Math.max(0, right - left) * Math.max(0, bottom - top);
  const inside = Math.max(0, Math.min(right, screen[2]) - Math.max(left, 0)) *
    Math.max(0, Math.min(bottom, screen[3]) - Math.max(top, 0));
  check('its panel is on the screen', area > 100 * 100 && inside >= 0.9 * area,
    window.panel.map(Math.round).join(',') + ', ' + Math.round(area ? inside / area * 100 : 0) + '% on it');
  const panel = variety(image, window.panel, scale);
  check('its panel is drawn', panel.light >= 40 && panel.varied >= 0.04,
    'light ' + Math.round(panel.light) + ', ' + Math.round(panel.varied * 100) + '% away from its commonest colour');
  return results;
}

// Every window in a page of its own on a fresh save (a new browser context: empty storage).
async function windowShotsTest(browser, url, out) {
  const folder = path.join(out, 'web-windows');
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  const results = [];
  for (const entry of kWindows) {
    const { show, window = show, frames: wait = kOpenFrames, varied = 0.1 } = typeof entry === 'string' ? { show: entry } : entry;
    const context = await browser.newContext(kPhone);
    try {
      const page = await openPage(context);
      const { probes, frames } = prober(page);
      await page.goto(url + '?show=' + show);
      await waitFirstFrame(page);
      await frames(wait);
      const seen = await probes();
      const shot = path.join(folder, show + '.png');
      await page.screenshot({ path: shot });
      results.push(...checkWindow({ image: readPng(shot), probes: seen, name: window, minVaried: varied }));
      if (page.errors.length)
        results.push({ name: show + ': no errors on the page', ok: false, detail: page.errors.join(' | ') });
    } finally {
      await context.close();
    }
  }
  return results;
}

module.exports = { checkWindow, windowShotsTest };
