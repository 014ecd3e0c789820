// Checks of the deck's screenshots, the same for the desktop window and the browser, at the
// places the game reported (its probes, app/DeckProbes.cpp): the first view of a new game, a
// busy deck (bare deck, open sea, a parked plane, a strip for sale at its price), and a deck
// the player has dragged or zoomed.
'use strict';
const fs = require('fs');
const { readPng, hex, sample, near, luminance, report } = require('./shots');

const show = (c) => 'rgb(' + c.join(', ') + ')';
const spread = (c) => Math.max(...c) - Math.min(...c);
// The deck's paint and its lanes are greys, some a little blue; the sea and the planes are vivid.
const isDeck = (c) => spread(c) <= 60 && luminance(c) >= 40 && luminance(c) <= 235;
const isSea = (c) => c[2] > c[0] + 40 && c[2] > c[1];

// The share of points whose colour passes `test`, and the colours seen.
function share(image, points, scale, test) {
  const colours = points.map((p) => sample(image, p, scale));
  return { share: colours.length ? colours.filter(test).length / colours.length : 0, colours };
}

// The share of the pixels in [left, top, right, bottom] near one of the colours.
function colourShare(image, rect, scale, colours, tolerance) {
  let hits = 0, all = 0;
  for (let y = Math.ceil(rect[1] * scale); y < rect[3] * scale; ++y)
    for (let x = Math.ceil(rect[0] * scale); x < rect[2] * scale; ++x) {
      ++all;
      const c = image.at(x, y);
      if (colours.some((expected) => near(c, expected, tolerance))) ++hits;
    }
  return all ? hits / all : 0;
}

function plateOf(probes, line) {
  return (probes.plates || []).find((p) => p.line === line);
}

function insideScreen(rect, probes) {
  return rect[0] >= 0 && rect[1] >= 0 && rect[2] <= probes.screen[0] && rect[3] <= probes.screen[1];
}

// A fresh game: the first strip's "Free" plate, where the guide's hand points first, lies whole
// on the first screen in the buy colour (the guide brings the camera to the flyway's plate
// later); after the player's tap on the strip's plate the strip is bought.
function checkFirstView({ before, probesBefore, probesAfter, scale = 1 }) {
  const results = checkFreePlate({ image: before, probes: probesBefore, line: 'strip 0', view: 'the first view', scale });
  const check = (name, ok, detail) => results.push({ name, ok: Boolean(ok), detail });
  check('the tap on the plate bought the first strip', probesAfter.strips[0] === 'Unlock',
    probesBefore.strips[0] + ' -> ' + probesAfter.strips[0]);
  return results;
}

// The "Free" plate of `line` lies whole on the screen, drawn in the buy colour.
function checkFreePlate({ image, probes, line, view, scale = 1 }) {
  const results = [];
  const check = (name, ok, detail) => results.push({ name, ok: Boolean(ok), detail });
  const plate = plateOf(probes, line);
  check(view + ' shows the ' + line + ' plate', plate && plate.price === 'Free' && insideScreen(plate.rect, probes),
    plate ? plate.price + ' at ' + plate.rect.map(Math.round) : 'not there');
  if (!plate) return results;
  const orange = colourShare(image, plate.rect, scale, [hex(probes.colors.plate)], 30);
  check('the ' + line + ' plate is drawn in the buy colour', orange >= 0.35,
    Math.round(orange * 100) + '% of it ' + probes.colors.plate);
  return results;
}

// A busy deck: bare deck and open sea where the probes say, a parked plane, workers carrying
// and the plate of a strip for sale at its price; the camera within its limits.
function checkBusyDeck({ image, probes, scale = 1 }) {
  const results = [];
  const check = (name, ok, detail) => results.push({ name, ok: Boolean(ok), detail });
  check('screenshot size', image.width === Math.round(probes.screen[0] * scale) &&
    image.height === Math.round(probes.screen[1] * scale), image.width + 'x' + image.height);
  const deck = share(image, probes.deck, scale, isDeck);
  check('the deck is grey deck', probes.deck.length >= 4 && deck.share >= 0.6,
    Math.round(deck.share * 100) + '% of ' + probes.deck.length + ' points, e.g. ' + deck.colours.slice(0, 3).map(show).join(' '));
  if (probes.world % 3 !== 0) {
    const sea = share(image, probes.sea, scale, isSea);
    check('the sea is blue water', probes.sea.length >= 1 && sea.share >= 0.6,
      Math.round(sea.share * 100) + '% of ' + probes.sea.length + ' points, e.g. ' + sea.colours.slice(0, 3).map(show).join(' '));
  }
  const plane = probes.plane ? sample(image, probes.plane.wing, scale) : null;
  check('a parked plane shows its colours', plane && spread(plane) >= 60 && !isSea(plane),
    plane ? probes.plane.model + ' ' + probes.plane.state + ', ' + show(plane) : 'no plane');
  check('a plane on a strip', probes.plane && probes.plane.onStrip,
    probes.planesOnStrips + ' planes on the strips');
  check('workers carrying', probes.carrying.length >= 1,
    probes.carrying.map((w) => w.items + ' items').join(', ') || 'nobody');
  const priced = (probes.plates || []).find((p) => p.line.startsWith('strip') && p.price !== 'Free');
  check('a strip for sale shows its price', priced, priced ? priced.line + ' for ' + priced.price : 'none');
  if (priced) {
    const colours = [hex(probes.colors.plate), hex(probes.colors.plateOff)];
    const onPlate = colourShare(image, priced.rect, scale, colours, 30);
    check('its plate is drawn', onPlate >= 0.35, Math.round(onPlate * 100) + '% in the plate colours');
  }
  check('the camera is within its limits', probes.camera.withinLimits,
    JSON.stringify(probes.camera.target.map(Math.round)));
  return results;
}

// After the player's drag and zoom: the camera moved and zoomed, and stayed within its limits.
function checkMoved({ probesBefore, probesAfter, moved }) {
  const a = probesBefore.camera, b = probesAfter.camera;
  const distance = Math.hypot(...a.target.map((v, k) => v - b.target[k]));
  return [
    { name: moved + ' moved the camera', ok: distance > 1,
      detail: a.target.map(Math.round) + ' -> ' + b.target.map(Math.round) },
    { name: moved + ' zoomed the camera', ok: a.size !== b.size, detail: a.size + ' -> ' + b.size },
    { name: 'the camera stayed within its limits', ok: b.withinLimits,
      detail: 'target ' + b.target.map(Math.round) + ', size ' + b.size },
  ];
}

// After fingers that went on past the edges: the camera zoomed out to its widest and stopped at
// an edge of its limits, never beyond.
function checkPushed({ probesBefore, probesAfter }) {
  const b = probesAfter.camera, limits = b.limits;
  const at = (value, edge) => Math.abs(value - edge) < 0.5;
  const edges = [['left', b.target[0]], ['right', b.target[0]], ['down', b.target[2]], ['up', b.target[2]]]
    .filter(([edge, value]) => at(value, limits[edge])).map(([edge]) => edge);
  return [
    { name: 'a closing pinch zoomed out to the widest view', ok: at(b.size, limits.maxSize),
      detail: probesBefore.camera.size + ' -> ' + b.size + ' (widest ' + limits.maxSize + ')' },
    { name: 'long drags stopped the camera at an edge', ok: edges.length > 0,
      detail: 'target ' + b.target.map(Math.round) + ' at ' + (edges.join(' and ') || 'no edge') },
    { name: 'the camera stayed within its limits at the edge', ok: b.withinLimits,
      detail: 'target ' + b.target.map(Math.round) + ', size ' + b.size },
  ];
}

module.exports = { checkFirstView, checkFreePlate, checkBusyDeck, checkMoved, checkPushed };

// node deck-shots.js LABEL FOLDER MOVED-BY: the shots and probes a run left in FOLDER
// (LABEL-deck-start.png, LABEL-deck-bought.png, LABEL-deck.png, LABEL-deck-moved.png with the
// probes LABEL-deck-start.{before,after}.json and LABEL-deck.{before,after}.json).
if (require.main === module) {
  const [label, folder, moved] = process.argv.slice(2);
  const file = (name) => folder + '/' + label + '-' + name;
  const json = (name) => JSON.parse(fs.readFileSync(file(name), 'utf8'));
  const results = [
    ...checkFirstView({ before: readPng(file('deck-start.png')),
      probesBefore: json('deck-start.before.json'), probesAfter: json('deck-start.after.json') }),
    ...checkBusyDeck({ image: readPng(file('deck.png')), probes: json('deck.before.json') }),
    ...checkMoved({ probesBefore: json('deck.before.json'), probesAfter: json('deck.after.json'),
      moved }),
  ];
  process.exit(report(label, results) ? 1 : 0);
}
