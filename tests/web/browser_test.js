#!/usr/bin/env node
// The web build in a real browser (Debian's Chromium, headless), played by touch through
// DevTools with a dish's walkthrough from tests/replays and held against the headless
// desktop build playing the same script from the same frame: the screens reached, the
// screenshots, the music and sounds in order, a resting second finger, the page hidden
// and shown, a phone's size and the turn-me picture upright, offline play, and a console
// and network with nothing wrong or foreign in them.
//   browser_test.js SITE_DIR GAME REPLAYS_DIR WORK_DIR
// KK_WEB_DISHES=all plays every dish's walkthrough (a pattern picks some); the softy's by
// default.
'use strict';

const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { PNG } = require('pngjs');
const { serve, launch, openPage } = require('./browser');
const { parseReplay, playReplay } = require('./replay');

const [site, game, replays, work] = process.argv.slice(2);
if (!work) {
  console.error('usage: browser_test.js SITE_DIR GAME REPLAYS_DIR WORK_DIR');
  process.exit(2);
}
const problems = [];
function check(ok, message) {
  if (!ok) {
    problems.push(message);
    console.log('FAILED: ' + message);
  }
  return ok;
}

function readTrace(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter(Boolean).map(JSON.parse);
}

// The desktop build headless: its shots and trace for one script at one size.
function headless(size, replay, dir) {
  fs.mkdirSync(dir, { recursive: true });
  const trace = path.join(dir, 'trace.jsonl');
  const run = spawnSync(game, ['--headless', '--size', size, '--replay', replay, '--trace', trace, '--shots', dir],
    { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`the headless run of ${replay} failed (status ${run.status}): ${run.stderr}`);
  return readTrace(trace);
}

// Music and sounds in the order they were asked for.
function sounds(trace) {
  return trace.filter(e => e.ev === 'music' || e.ev === 'sound').map(e => e.ev + ' ' + e.file);
}

// How far a page's screenshot is from the headless shot of the same screen. Scaling and
// anti-aliasing move single pixels a little; a missing or misplaced picture changes whole
// blocks. A block is off when its pixels differ by more than 40 of 255 on average.
const BLOCK = 16;
function difference(actual, expectedFile, diffFile) {
  const a = PNG.sync.read(actual);
  const e = PNG.sync.read(fs.readFileSync(expectedFile));
  if (a.width !== e.width || a.height !== e.height) {
    return { off: 1, text: `size ${a.width}x${a.height}, expected ${e.width}x${e.height}` };
  }
  const bw = Math.ceil(a.width / BLOCK), bh = Math.ceil(a.height / BLOCK);
  const sums = new Float64Array(bw * bh), counts = new Uint32Array(bw * bh);
  const diff = new PNG({ width: a.width, height: a.height });
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const i = (y * a.width + x) * 4;
      const d = Math.max(Math.abs(a.data[i] - e.data[i]), Math.abs(a.data[i + 1] - e.data[i + 1]),
        Math.abs(a.data[i + 2] - e.data[i + 2]));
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

// A screen held against its headless shot of the same frame: only the drawing differs
// (the browser's scaling and anti-aliasing move edges by a pixel: 0.5% of the blocks at
// most here, none by more than 80). A missing or misplaced picture of 100 x 100 pixels is
// 1% of the blocks; a small one, the sound button, puts blocks 110 off.
const MOST_OFF = 0.01;
const WORST_BLOCK = 96;
async function compareShot(page, name, refDir, outDir) {
  const expected = path.join(refDir, name + '.png');
  if (!check(fs.existsSync(expected), `no headless shot ${expected}`)) return;
  // A picture the screen shows for the first time may still be on its way.
  await page.waitFor('kkTest.drawnComplete()', 'every picture of ' + name);
  const actual = await page.screenshot();
  fs.writeFileSync(path.join(outDir, name + '.png'), actual);
  const d = difference(actual, expected, path.join(outDir, name + '.diff.png'));
  console.log(`  shot ${name}: ${d.text}`);
  check(d.off <= MOST_OFF && d.worst <= WORST_BLOCK,
    `shot ${name} differs from the headless one: ${d.text} (see ${outDir})`);
}

async function walkthrough(chrome, origin, replay, first) {
  const name = path.basename(replay, '.replay');
  console.log(`${name}:`);
  const refDir = path.join(work, 'headless', name);
  const outDir = path.join(work, 'page', name);
  fs.mkdirSync(outDir, { recursive: true });
  const page = await openPage(chrome.port, 1024, 768);
  try {
    await page.load(origin + '/?test');
    // The page has run on its own since it loaded; the headless run starts from the same
    // frame, and from here on the test paces both alike.
    await page.evaluate('kkTest.pace(true)');
    const ahead = await page.evaluate('kkTest.frames()');
    const script = path.join(work, name + '.replay');
    fs.writeFileSync(script, `wait ${ahead / 60}\n` + fs.readFileSync(replay, 'utf8'));
    const reference = headless('1024x768', script, refDir);
    const started = Date.now();
    try {
      // In the first, a second finger resting on the grass from the first drag on must not
      // get in the way of the one that plays.
      await playReplay(page, parseReplay(replay), replay, shot => compareShot(page, shot, refDir, outDir),
        { resting: first ? { x: 1014, y: 758 } : null });
    } finally {
      // Beside the shots, for when something differs.
      fs.writeFileSync(path.join(outDir, 'trace.jsonl'),
        (await page.evaluate('kkTest.trace()')).map(e => JSON.stringify(e)).join('\n') + '\n');
    }
    console.log(`  played in ${((Date.now() - started) / 1000).toFixed(1)} s`);
    const trace = await page.evaluate('kkTest.trace()');
    const scenes = trace.filter(e => e.ev === 'scene').map(e => e.name);
    const wantScenes = reference.filter(e => e.ev === 'scene').map(e => e.name);
    check(JSON.stringify(scenes) === JSON.stringify(wantScenes),
      `${name}: the page went through ${scenes.join(' ')}; headless through ${wantScenes.join(' ')}`);
    const want = sounds(reference);
    sameList(sounds(trace), want, `${name}: music and sounds the game asked for`);
    // What Web Audio did with each, in its order, against what the desktop asked for. The
    // test runs the game faster than a clock would, so an effect the game stops within a
    // few frames (at a change of scene) may be stopped before it sounds; none may fail or
    // come too late.
    const audio = await page.evaluate('kkTest.audio()');
    fs.writeFileSync(path.join(outDir, 'sounds.json'), JSON.stringify(audio.outcomes, null, 1));
    // Music and effects are channels of their own: each keeps the desktop's order.
    for (const kind of ['music', 'sound']) {
      sameList(audio.outcomes.filter(o => o.kind === kind).map(o => `${o.kind} ${o.path.replace(/^resources\//, '')}`),
        want.filter(w => w.startsWith(kind + ' ')), `${name}: ${kind} on the page`);
    }
    const bad = audio.outcomes.filter(o => o.outcome !== 'started' && o.outcome !== 'stopped first');
    check(bad.length === 0, `${name}: sounds not played: ${JSON.stringify(bad.slice(0, 5))}`);
    const stopped = audio.outcomes.filter(o => o.outcome === 'stopped first').length;
    console.log(`  ${audio.outcomes.length - stopped} of ${audio.outcomes.length} music and sounds started, ` +
      `${stopped} stopped by the game first`);
    const missing = trace.filter(e => e.ev === 'log' && /missing (picture|sound)/.test(e.text));
    check(missing.length === 0, `${name}: ${missing.map(e => e.text).join('; ')}`);
    const last = reference[reference.length - 1];
    if (last.ev === 'exit' && last.how === 'game') {
      check(await page.evaluate('kkTest.ended()'), `${name}: the game did not close as the headless one did`);
    }
    return page.notes;
  } finally {
    await page.close();
  }
}

function sameList(got, want, what) {
  const at = got.findIndex((s, i) => s !== want[i]);
  check(got.length === want.length && at < 0,
    `${what} differ at #${at < 0 ? Math.min(got.length, want.length) : at} of ${want.length}: ` +
    `page ${got[at < 0 ? want.length : at] || '(end)'}, desktop ${want[at < 0 ? got.length : at] || '(end)'}`);
}

// A tap starts the sound; hiding the page stops the game and holds its music, showing it
// carries on.
async function hiding(chrome, origin) {
  console.log('hiding the page:');
  const page = await openPage(chrome.port, 1024, 768);
  try {
    await page.load(origin + '/?test');
    const { Input } = page.client;
    await Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x: 900, y: 268, id: 1 }] });
    await page.evaluate('kkTest.afterFrames(2)');
    await Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
    await page.waitFor('kkTest.audio().musicPlaying && kkTest.audio().context === "running"', 'the music to play');
    await page.hide(true);
    const frames = await page.evaluate('kkTest.frames()');
    await new Promise(r => setTimeout(r, 400));
    const hidden = await page.evaluate('({ frames: kkTest.frames(), audio: kkTest.audio().context })');
    check(hidden.audio === 'suspended', `hidden page: its sound is ${hidden.audio}, not held`);
    check(hidden.frames === frames, `hidden page: the game ran ${hidden.frames - frames} frames`);
    await page.hide(false);
    await page.waitFor('kkTest.audio().context === "running"', 'the sound to carry on');
    await page.evaluate('kkTest.afterFrames(5)');
    check(await page.evaluate('kkTest.audio().musicPlaying'), 'shown again: the music is gone');
    return page.notes;
  } finally {
    await page.close();
  }
}

// A phone on its side, two device pixels to each CSS pixel: the game is stretched to the
// page as on the desktop at that size. Upright, the page shows the turn-me picture instead.
async function phone(chrome, origin) {
  console.log('phone size:');
  const refDir = path.join(work, 'headless', 'phone');
  const outDir = path.join(work, 'page', 'phone');
  fs.mkdirSync(outDir, { recursive: true });
  const page = await openPage(chrome.port, 844, 390, 2);
  try {
    await page.load(origin + '/?test');
    // A second in, on both (the buttons bounce: the same frame is compared).
    await page.evaluate('kkTest.pace(true)');
    const ahead = await page.evaluate('kkTest.frames()');
    await page.evaluate(`kkTest.step(${Math.max(0, 60 - ahead)})`);
    const script = path.join(work, 'phone.replay');
    fs.writeFileSync(script, `expect scene Home_Screen\nwait ${Math.max(60, ahead) / 60}\nshot phone_home\n`);
    // The phone's canvas has two pixels to each point: the desktop's at twice the size.
    headless('1688x780', script, refDir);
    await compareShot(page, 'phone_home', refDir, outDir);
    await page.client.Emulation.setDeviceMetricsOverride({ width: 390, height: 844, deviceScaleFactor: 2, mobile: true });
    await page.waitFor('matchMedia("(orientation: portrait)").matches', 'the page to stand upright');
    const upright = await page.evaluate(`({
      turn: getComputedStyle(document.getElementById('turn')).display,
      game: getComputedStyle(document.getElementById('game')).visibility })`);
    check(upright.turn === 'flex' && upright.game === 'hidden',
      `upright phone: turn-me ${upright.turn}, game ${upright.game}`);
    return page.notes;
  } finally {
    await page.close();
  }
}

// With the server gone, the page and the game still come from the offline cache.
async function offline(chrome, origin, server) {
  console.log('offline:');
  const page = await openPage(chrome.port, 1024, 768);
  try {
    await page.load(origin + '/?test');
    await page.waitFor('navigator.serviceWorker.controller !== null', 'the offline cache to take the page');
    server.stop();
    await page.load(origin + '/?test');
    check(await page.evaluate('kkTest.scene()') === 'Home_Screen', 'offline: no home screen');
    await page.evaluate('kkTest.afterFrames(10)');
    return page.notes;
  } finally {
    await page.close();
  }
}

async function main() {
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  // One whole dish from a fresh start (the softy: home, the dish selection, the dish to its
  // end); KK_WEB_DISHES=all plays every dish's walkthrough, or a pattern picks some.
  const pattern = process.env.KK_WEB_DISHES || '^softy_';
  const only = pattern === 'all' ? null : new RegExp(pattern);
  const walkthroughs = fs.readdirSync(replays).filter(f => f.endsWith('_walkthrough.replay'))
    .filter(f => !only || only.test(f)).sort();
  if (!walkthroughs.length) throw new Error('no *_walkthrough.replay in ' + replays);
  const server = await serve(site);
  const chrome = await launch();
  const notes = [];
  try {
    for (const [i, f] of walkthroughs.entries()) notes.push(await walkthrough(chrome, server.origin, path.join(replays, f), i === 0));
    notes.push(await hiding(chrome, server.origin));
    notes.push(await phone(chrome, server.origin));
    notes.push(await offline(chrome, server.origin, server));
  } finally {
    chrome.stop();
    server.stop();
  }
  for (const n of notes) {
    for (const e of n.errors) check(false, 'page error: ' + e);
    for (const c of n.console.filter(c => c.type === 'error' || c.type === 'warning')) check(false, `console ${c.type}: ${c.text}`);
    const foreign = n.requests.filter(u => !u.startsWith(server.origin + '/'));
    check(foreign.length === 0, 'requests beyond the local server: ' + foreign.slice(0, 5).join(' '));
  }
  const passed = problems.length === 0;
  console.log(passed ? 'browser test: passed' : `browser test: ${problems.length} problem(s)`);
  process.exit(passed ? 0 : 1);
}

main().catch(e => {
  console.error('browser test: ' + (e.stack || e));
  process.exit(1);
});
