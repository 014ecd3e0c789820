// Checks of the engine test scene's screenshots, the same for the desktop window and the
// browser: colours at the places the scene reported (its probes), ink in every language's line,
// and what changed between the shot before and the shot after the tap.
'use strict';
const fs = require('fs');
const zlib = require('zlib');

// 8-bit RGB or RGBA PNG files, as both screenshot paths write them.
function readPng(path) {
  const data = fs.readFileSync(path);
  if (data.readUInt32BE(0) !== 0x89504e47) throw new Error(path + ' is not a PNG');
  let offset = 8, width = 0, height = 0, channels = 0;
  const chunks = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset);
    const type = data.toString('ascii', offset + 4, offset + 8);
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0)
        throw new Error(path + ': only 8-bit RGB(A) PNGs without interlacing');
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      chunks.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = value & 255;
    }
  }
  return {
    width, height,
    at(x, y) {
      x = Math.max(0, Math.min(width - 1, Math.round(x)));
      y = Math.max(0, Math.min(height - 1, Math.round(y)));
      const i = y * stride + x * channels;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    },
  };
}

function hex(text) {
  return [1, 3, 5].map((i) => parseInt(text.substr(i, 2), 16));
}

// The mean colour of the 5 x 5 pixels around a point, against edges of antialiasing.
function sample(image, point, scale) {
  const sum = [0, 0, 0];
  for (let dy = -2; dy <= 2; ++dy)
    for (let dx = -2; dx <= 2; ++dx) {
      const c = image.at(point[0] * scale + dx, point[1] * scale + dy);
      for (let k = 0; k < 3; ++k) sum[k] += c[k];
    }
  return sum.map((v) => Math.round(v / 25));
}

function near(colour, expected, tolerance) {
  return colour.every((v, k) => Math.abs(v - expected[k]) <= tolerance);
}

function luminance(c) {
  return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
}

// Dark text pixels inside a rectangle [left, top, right, bottom].
function ink(image, rect, scale) {
  let dark = 0;
  for (let y = Math.ceil(rect[1] * scale); y < rect[3] * scale; ++y)
    for (let x = Math.ceil(rect[0] * scale); x < rect[2] * scale; ++x)
      if (luminance(image.at(x, y)) < 120) ++dark;
  return dark;
}

// Every check as {name, ok, detail}. `scale` maps probe pixels to screenshot pixels (the
// browser's device pixel ratio).
function checkScene({ before, after, probesBefore, probesAfter, scale = 1, zoomed }) {
  const results = [];
  const check = (name, ok, detail) => results.push({ name, ok: Boolean(ok), detail });
  const colours = probesBefore.colors;
  const show = (c) => 'rgb(' + c.join(', ') + ')';

  check('screenshot size', before.width === Math.round(probesBefore.screen[0] * scale) &&
        before.height === Math.round(probesBefore.screen[1] * scale),
        before.width + 'x' + before.height);
  const sea = sample(before, probesBefore.sea, scale);
  check('sea is blue water', sea[2] > sea[0] + 50 && sea[2] > sea[1] + 10, show(sea));
  const panel = sample(before, probesBefore.panel, scale);
  check('panel colour', near(panel, hex(colours.panel), 16), show(panel) + ' for ' + colours.panel);
  const icon = sample(before, probesBefore.icon, scale);
  check('coin icon is gold', icon[0] > 180 && icon[1] > 110 && icon[2] < 120, show(icon));
  const fillOn = sample(before, probesBefore.fillOn, scale);
  check('fill bar filled part', near(fillOn, hex(colours.fill), 24), show(fillOn) + ' for ' + colours.fill);
  const fillOff = sample(before, probesBefore.fillOff, scale);
  check('fill bar empty part', near(fillOff, hex(colours.bar), 24), show(fillOff) + ' for ' + colours.bar);
  for (const line of probesBefore.lines) {
    const dark = ink(before, line.rect, scale);
    check('text ink in the ' + line.code + ' line', dark >= 40 * scale * scale, dark + ' dark pixels');
  }
  check('no missing glyphs', probesBefore.missingGlyphs === 0, probesBefore.missingGlyphs + ' missing');

  const buttonBefore = sample(before, probesBefore.button, scale);
  check('button before the tap', near(buttonBefore, hex(colours.buttonBefore), 28),
        show(buttonBefore) + ' for ' + colours.buttonBefore);
  const buttonAfter = sample(after, probesAfter.button, scale);
  check('button after the tap', near(buttonAfter, hex(colours.buttonAfter), 28),
        show(buttonAfter) + ' for ' + colours.buttonAfter);
  check('one tap arrived', probesAfter.clicks === 1, probesAfter.clicks + ' taps');
  check('the tween kept turning the box', probesAfter.turning !== probesBefore.turning,
        probesBefore.turning + ' -> ' + probesAfter.turning);
  if (zoomed)
    check(zoomed + ' zoomed the deck camera', probesAfter.cameraSize < probesBefore.cameraSize,
          probesBefore.cameraSize + ' -> ' + probesAfter.cameraSize);
  return results;
}

function report(label, results) {
  let failed = 0;
  for (const r of results) {
    console.log((r.ok ? '  ok   ' : '  FAIL ') + label + ': ' + r.name + (r.detail !== undefined ? ' (' + r.detail + ')' : ''));
    if (!r.ok) ++failed;
  }
  return failed;
}

module.exports = { readPng, hex, sample, near, luminance, checkScene, report };

// node shots.js LABEL BEFORE.png AFTER.png PROBES.before.json PROBES.after.json [ZOOMED-BY]
if (require.main === module) {
  const [label, beforePath, afterPath, probesBeforePath, probesAfterPath, zoomed] = process.argv.slice(2);
  const results = checkScene({
    before: readPng(beforePath),
    after: readPng(afterPath),
    probesBefore: JSON.parse(fs.readFileSync(probesBeforePath, 'utf8')),
    probesAfter: JSON.parse(fs.readFileSync(probesAfterPath, 'utf8')),
    zoomed,
  });
  process.exit(report(label, results) ? 1 : 0);
}
