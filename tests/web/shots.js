// What the browser tests see in a page's screenshots: how far one is from another, block by
// block, and the share of pixels of a colour.
'use strict';

const fs = require('fs');
const { PNG } = require('pngjs');

// How far a page's screenshot is from the headless shot of the same screen. Scaling and
// anti-aliasing move single pixels a little; a missing or misplaced picture changes whole
// blocks. A block is off when its pixels differ by more than 40 of 255 on average.
const BLOCK = 16;
// `region` ({x, y, width, height} in device pixels) picks the part of the page's shot that
// shows the game, when it has bars around it. On a screen whose points are not whole design
// points the desktop's renderer puts each picture on whole pixels and the page does not:
// there a pixel is held against the closest of the desktop's within one pixel of it.
function difference(actual, expectedFile, diffFile, region = null) {
  let a = PNG.sync.read(actual);
  const e = PNG.sync.read(fs.readFileSync(expectedFile));
  if (region) a = crop(a, region);
  if (a.width !== e.width || a.height !== e.height) {
    return { off: 1, text: `size ${a.width}x${a.height}, expected ${e.width}x${e.height}` };
  }
  const bw = Math.ceil(a.width / BLOCK), bh = Math.ceil(a.height / BLOCK);
  const sums = new Float64Array(bw * bh), counts = new Uint32Array(bw * bh);
  const diff = new PNG({ width: a.width, height: a.height });
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const i = (y * a.width + x) * 4;
      let d = 255;
      const slack = region ? 1 : 0;
      for (let dy = -slack; dy <= slack; ++dy) {
        for (let dx = -slack; dx <= slack; ++dx) {
          const ex = Math.min(e.width - 1, Math.max(0, x + dx)), ey = Math.min(e.height - 1, Math.max(0, y + dy));
          const j = (ey * e.width + ex) * 4;
          d = Math.min(d, Math.max(Math.abs(a.data[i] - e.data[j]), Math.abs(a.data[i + 1] - e.data[j + 1]),
            Math.abs(a.data[i + 2] - e.data[j + 2])));
        }
      }
      const b = Math.floor(y / BLOCK) * bw + Math.floor(x / BLOCK);
      sums[b] += d;
      counts[b]++;
      diff.data[i] = diff.data[i + 1] = diff.data[i + 2] = 255 - d;
      diff.data[i + 3] = 255;
    }
  }
  let off = 0, worst = 0;
  for (let b = 0; b < sums.length; ++b) {
    const mean = sums[b] / counts[b];
    if (mean > 40) off++;
    worst = Math.max(worst, mean);
  }
  fs.writeFileSync(diffFile, PNG.sync.write(diff));
  return { off: off / sums.length, worst,
    text: `${(100 * off / sums.length).toFixed(2)}% of blocks off, the worst by ${worst.toFixed(0)}` };
}

function crop(png, { x, y, width, height }) {
  const out = new PNG({ width, height });
  PNG.bitblt(png, out, x, y, width, height, 0, 0);
  return out;
}

// The share of the shot outside `region` that is not the bars' colour (the kitchen's cream).
const BARS = [0xff, 0xf4, 0xe0];
function offBars(shot, region) {
  const png = PNG.sync.read(shot);
  let off = 0, all = 0;
  for (let y = 0; y < png.height; ++y) {
    for (let x = 0; x < png.width; ++x) {
      if (x >= region.x && x < region.x + region.width && y >= region.y && y < region.y + region.height) continue;
      const i = (y * png.width + x) * 4;
      all++;
      if (BARS.some((c, k) => Math.abs(png.data[i + k] - c) > 8)) off++;
    }
  }
  return all ? off / all : 0;
}

// The share of the shot's pixels within `tolerance` of `colour` on every channel (or, with
// `darkest`, no brighter than it on any).
function share(shot, colour, tolerance, darkest = false) {
  const png = PNG.sync.read(shot);
  let n = 0;
  for (let i = 0; i < png.data.length; i += 4) {
    const near = darkest ? [0, 1, 2].every(k => png.data[i + k] <= colour[k])
      : [0, 1, 2].every(k => Math.abs(png.data[i + k] - colour[k]) <= tolerance);
    if (near) n++;
  }
  return n / (png.width * png.height);
}

module.exports = { difference, crop, offBars, share, BARS };
