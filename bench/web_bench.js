#!/usr/bin/env node
// The web build's figures, measured in one run in Debian's Chromium (headless, software
// rendering): the time from load to the first whole frame of the home screen, from the
// server and from the page's offline cache, against the desktop window's cold start to the
// same frame shown (on $DISPLAY, taken in turns with the page's loads), the frame time on
// the busiest screen
// (from the page's own performance.now()), and what a player downloads, compressed as a
// static server sends it.
//   web_bench.js SITE_DIR FAMILY_BENCH
// FAMILY_BENCH is the desktop benchmark program, whose start-child part opens the game's
// window and says when its first frame is shown. Needs NODE_PATH with the browser test's
// modules and a display (see bench/web_bench.sh).
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve, launch, openPage } = require('../tests/web/browser');

const [site, familyBench] = process.argv.slice(2);
if (!familyBench) {
  console.error('usage: web_bench.js SITE_DIR FAMILY_BENCH');
  process.exit(2);
}
const RUNS = 5;
const median = v => v.slice().sort((a, b) => a - b)[Math.floor(v.length / 2)];
const ms = v => v.toFixed(0) + ' ms';

// The desktop's cold start: the program started in a new process, its window open and the
// home screen's first frame shown (the child writes a byte on its fourth descriptor then).
function desktopStart() {
  return new Promise((resolve, reject) => {
    const t0 = process.hrtime.bigint();
    const child = spawn(familyBench, ['start-child', 'game', '-', '3'], {
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
      env: { ...process.env, SDL_VIDEODRIVER: 'x11' },
    });
    let shown = null;
    child.stdio[3].once('data', () => { shown = Number(process.hrtime.bigint() - t0) / 1e6; });
    child.on('error', reject);
    child.on('exit', () => shown === null ? reject(new Error('the desktop window showed no frame')) : resolve(shown));
  });
}

// Load to the first frame with every picture of the home screen, from the server with
// nothing cached, and from the page's own offline cache (its service worker; the browser's
// HTTP cache stays off), taken in turns in the same browser once a first visit has filled
// the offline cache, and in turns with the desktop window's cold start, so that none meets a
// colder browser or a busier machine than the others.
async function firstFrames(chrome, origin) {
  const first = await openPage(chrome.port, 1024, 768);
  await first.load(origin + '/?test');
  await first.waitFor('navigator.serviceWorker.controller !== null', 'the offline cache to take the page', 60);
  await first.close();
  const once = async offline => {
    const page = await openPage(chrome.port, 1024, 768);
    await page.client.Network.setCacheDisabled({ cacheDisabled: true });
    await page.client.Network.setBypassServiceWorker({ bypass: !offline });
    await page.load(origin + '/?test');
    const served = await page.evaluate('navigator.serviceWorker.controller !== null');
    if (served !== offline) throw new Error(`the page was ${served ? '' : 'not '}served from its offline cache`);
    const ms = await page.evaluate('kkTest.firstFrameMs()');
    await page.close();
    return ms;
  };
  const server = [], cached = [], desktop = [];
  for (let i = 0; i < RUNS; ++i) {
    server.push(await once(false));
    desktop.push(await desktopStart());
    cached.push(await once(true));
  }
  return { server, cached, desktop };
}

// Every screen drawn at every frame for a while; the busiest is the one that draws the most
// pictures, and on it: the frame rate and the time each frame's work takes (the game's
// frame and the canvas calls; the browser rasterises later, off the page's thread, so the
// frame rate and the gaps between frames tell whether it keeps up).
async function frameTimes(chrome, origin) {
  const page = await openPage(chrome.port, 1024, 768);
  await page.load(origin + '/?test');
  await page.evaluate('kkTest.forceDraw(true)');
  const measure = async seconds => {
    await page.evaluate('kkTest.frameLog().length');
    const before = await page.evaluate('performance.now()');
    await new Promise(r => setTimeout(r, seconds * 1000));
    const log = (await page.evaluate('kkTest.frameLog()')).filter(f => f[0] >= before);
    const work = log.map(f => f[1]);
    const gaps = log.slice(1).map((f, i) => f[0] - log[i][0]);
    return { frames: log.length, fps: log.length / seconds, work, gaps, items: await page.evaluate('kkTest.itemCount()') };
  };
  let busiest = null;
  for (const screen of await page.evaluate('kkTest.screens()')) {
    await page.evaluate(`kkTest.goto(${JSON.stringify(screen)})`);
    await page.evaluate('kkTest.afterTime(1.2)');  // past the fade, pictures in
    await page.waitFor('kkTest.drawnComplete()', 'the pictures of ' + screen);
    const m = await measure(0.6);
    const mean = m.work.reduce((a, b) => a + b, 0) / Math.max(1, m.work.length);
    if (!busiest || m.items > busiest.items || (m.items === busiest.items && mean > busiest.mean)) {
      busiest = { screen, mean, items: m.items };
    }
  }
  await page.evaluate(`kkTest.goto(${JSON.stringify(busiest.screen)})`);
  await page.evaluate('kkTest.afterTime(1.2)');
  const m = await measure(5);
  await page.close();
  return { screen: busiest.screen, ...m };
}

function downloadSize() {
  const served = /\.(html|js|wasm|json|webmanifest|svg)$/;  // what a server compresses
  let raw = 0, sent = 0, gzipAll = 0;
  const byKind = {};
  const walk = dir => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const f = path.join(dir, e.name);
      if (e.isDirectory()) { walk(f); continue; }
      const data = fs.readFileSync(f);
      const gz = zlib.gzipSync(data, { level: 6 }).length;
      const kind = path.extname(f).slice(1);
      raw += data.length;
      gzipAll += gz;
      sent += served.test(f) ? gz : data.length;
      byKind[kind] = (byKind[kind] || 0) + (served.test(f) ? gz : data.length);
    }
  };
  walk(site);
  return { raw, sent, gzipAll, byKind };
}

async function main() {
  const mb = n => (n / 1e6).toFixed(2) + ' MB';
  const server = await serve(site);
  const chrome = await launch();
  try {
    const { server: first, cached, desktop } = await firstFrames(chrome, server.origin);
    const frames = await frameTimes(chrome, server.origin);
    const size = downloadSize();
    const d = median(desktop), f = median(first), c = median(cached);
    console.log(`desktop window's cold start to the first frame of the home screen shown: ${ms(d)} (median of ${RUNS}; ` +
      `${desktop.map(ms).join(', ')})`);
    console.log(`first frame of the home screen from the server: ${ms(f)} (median of ${RUNS}; ` +
      `${first.map(ms).join(', ')}): ${(f / d).toFixed(2)}x the desktop's (goal 1.5x)`);
    console.log(`first frame from the offline cache: ${ms(c)} (median of ${RUNS}; ${cached.map(ms).join(', ')}): ` +
      `${(c / d).toFixed(2)}x the desktop's (goal 1.5x), ${(c / f).toFixed(2)}x the server's (goal 1.1x)`);
    const work = frames.work.slice().sort((a, b) => a - b);
    const p95 = work[Math.floor(work.length * 0.95)] || 0;
    console.log(`busiest screen ${frames.screen} (${frames.items} pictures, every frame drawn): ` +
      `${frames.fps.toFixed(1)} frames a second (goal 60), frame work median ${median(work).toFixed(2)} ms, ` +
      `95th percentile ${p95.toFixed(2)} ms, longest gap between frames ${Math.max(...frames.gaps).toFixed(1)} ms`);
    console.log(`download: ${mb(size.sent)} as served (code gzipped, pictures and sounds as they are; ` +
      `all gzipped ${mb(size.gzipAll)}, raw ${mb(size.raw)}; goal under 15 MB): ` +
      Object.entries(size.byKind).sort((a, b) => b[1] - a[1]).map(([k, n]) => `${k} ${mb(n)}`).join(', '));
  } finally {
    chrome.stop();
    server.stop();
  }
  process.exit(0);
}

main().catch(e => {
  console.error('web bench: ' + (e.stack || e));
  process.exit(1);
});
