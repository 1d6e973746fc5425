#!/usr/bin/env node
// The web build in a real browser (Debian's Chromium, headless), played by touch through
// DevTools with a dish's walkthrough from tests/replays and held against the headless
// desktop build playing the same script from the same frame (the first once more on a
// phone's shape): the screens reached, the screenshots, the music and sounds in order, a
// resting second finger, the page hidden and shown, a phone's size (the game at 16:9
// between bars) and a phone held upright (the turn-me picture, the game resting), a page
// that grows after it loaded, Escape on the home screen, a slow network (the loading
// picture, then the first screen whole), a broken server (the message, a picture's plain
// box), offline play after an update that failed, and a console, the browser's reports and
// a network with nothing wrong or foreign in them.
//   browser_test.js SITE_DIR GAME REPLAYS_DIR WORK_DIR
// KK_WEB_DISHES=all plays every dish's walkthrough (a pattern picks some); the softy's by
// default.
'use strict';

const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { serve, launch, openPage } = require('./browser');
const { difference, offBars } = require('./shots');
const { slowNetwork, brokenLoads, offlineUpdate } = require('./arrival');
const { parseReplay, playReplay, fingers } = require('./replay');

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

// A screen held against its headless shot of the same frame: only the drawing differs
// (the browser's scaling and anti-aliasing move edges by a pixel: 0.5% of the blocks at
// most here, none by more than 80). A missing or misplaced picture of 100 x 100 pixels is
// 1% of the blocks; a small one, the sound button, puts blocks 110 off.
const MOST_OFF = 0.01;
const WORST_BLOCK = 96;
// With `region`, only that part of the page's shot is compared.
async function compareShot(page, name, refDir, outDir, region = null) {
  const expected = path.join(refDir, name + '.png');
  if (!check(fs.existsSync(expected), `no headless shot ${expected}`)) return null;
  // A picture the screen shows for the first time may still be on its way.
  await page.waitFor('kkTest.drawnComplete()', 'every picture of ' + name);
  const actual = await page.screenshot();
  fs.writeFileSync(path.join(outDir, name + '.png'), actual);
  const d = difference(actual, expected, path.join(outDir, name + '.diff.png'), region);
  console.log(`  shot ${name}: ${d.text}`);
  check(d.off <= MOST_OFF && d.worst <= WORST_BLOCK,
    `shot ${name} differs from the headless one: ${d.text} (see ${outDir})`);
  return actual;
}

// Where the page drew the game's screen, in device pixels, and the headless size that draws
// the same picture.
async function drawnRegion(page, ratio) {
  const [x, y, width, height] = (await page.evaluate('kkTest.gameRect()')).map(v => Math.round(v * ratio));
  return { x, y, width, height, size: `${width}x${height}` };
}

// On a `wide` page (a phone's shape, 19.5:9, at twice a phone's size in CSS pixels): the
// game at 16:9 between bars at the sides, each screen held against the headless build at
// the game's shape.
async function walkthrough(chrome, origin, replay, first, wide = false) {
  const name = path.basename(replay, '.replay') + (wide ? '_wide' : '');
  console.log(`${name}:`);
  const refDir = path.join(work, 'headless', name);
  const outDir = path.join(work, 'page', name);
  fs.mkdirSync(outDir, { recursive: true });
  // One device pixel to each CSS pixel: the page's screen has as many points as the
  // headless one it is held against (a pulse to an absolute scale looks bigger on a screen
  // of fewer points), and enough of them that the desktop's software scaling rounds no
  // picture a pixel astray.
  const page = wide ? await openPage(chrome.port, 1688, 780, 1, false) : await openPage(chrome.port, 1024, 768);
  try {
    await page.load(origin + '/?test');
    // A click asked for before its sound has arrived is dropped as late, by design; the
    // walkthrough's first tap comes once the sounds are in, as a child's would on a busy machine.
    await page.evaluate('kkTest.soundsArrived()');
    // The page has run on its own since it loaded; the headless run starts from the same
    // frame, and from here on the test paces both alike.
    await page.evaluate('kkTest.pace(true)');
    const ahead = await page.evaluate('kkTest.frames()');
    const script = path.join(work, name + '.replay');
    fs.writeFileSync(script, `wait ${ahead / 60}\n` + fs.readFileSync(replay, 'utf8'));
    const region = wide ? await drawnRegion(page, 1) : null;
    if (wide) check(region.size === '1386x780', `${name}: the game is drawn at ${JSON.stringify(region)}`);
    const reference = headless(wide ? region.size : '1024x768', script, refDir);
    const started = Date.now();
    try {
      // In the first, a second finger resting on the grass from the first drag on must not
      // get in the way of the one that plays.
      await playReplay(page, parseReplay(replay), replay, shot => compareShot(page, shot, refDir, outDir, region),
        { resting: first ? { x: page.width - 10, y: page.height - 10 } : null });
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
    // As many device pixels as the design space: the 1x set; the wide page's game is wider.
    const sets = pictureSets(page.notes.requests);
    check(sets === (wide ? '2x' : '1x'), `${name}: the page fetched the pictures of the sets ${sets}`);
    const last = reference[reference.length - 1];
    if (last.ev === 'exit' && last.how === 'game') {
      check(await page.evaluate('kkTest.ended()'), `${name}: the game did not close as the headless one did`);
    }
    return page.notes;
  } finally {
    await page.close();
  }
}

// The sets of pictures ('1x', '2x', '3x') a page fetched.
function pictureSets(requests) {
  const sets = new Set();
  for (const u of requests) {
    const m = /\/resources\/(?:(\dx)\/)?[^/]+\.png$/.exec(new URL(u).pathname);
    if (m) sets.add(m[1] || '1x');
  }
  return [...sets].sort().join(' ');
}

function sameList(got, want, what) {
  const at = got.findIndex((s, i) => s !== want[i]);
  check(got.length === want.length && at < 0,
    `${what} differ at #${at < 0 ? Math.min(got.length, want.length) : at} of ${want.length}: ` +
    `page ${got[at < 0 ? want.length : at] || '(end)'}, desktop ${want[at < 0 ? got.length : at] || '(end)'}`);
}

// Escape on the home screen leaves the page playing (a page cannot close). A tap starts
// the sound; hiding the page stops the game and holds its music, showing it carries on.
async function hiding(chrome, origin) {
  console.log('Escape, and hiding the page:');
  const page = await openPage(chrome.port, 1024, 768);
  try {
    await page.load(origin + '/?test');
    const { Input } = page.client;
    for (const type of ['keyDown', 'keyUp']) {
      await Input.dispatchKeyEvent({ type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
    }
    const frames = await page.evaluate('kkTest.frames()');
    await page.evaluate('kkTest.afterFrames(10)');
    const after = await page.evaluate('({ ended: kkTest.ended(), frames: kkTest.frames(), scene: kkTest.scene() })');
    check(!after.ended && after.frames >= frames + 10 && after.scene === 'Home_Screen',
      `Escape on the home screen: ${JSON.stringify(after)}`);
    await Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x: 900, y: 268, id: 1 }] });
    await page.evaluate('kkTest.afterFrames(2)');
    await Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
    await page.waitFor('kkTest.audio().musicPlaying && kkTest.audio().context === "running"', 'the music to play');
    await page.hide(true);
    const still = await page.evaluate('kkTest.frames()');
    await new Promise(r => setTimeout(r, 400));
    const hidden = await page.evaluate('({ frames: kkTest.frames(), audio: kkTest.audio().context })');
    check(hidden.audio === 'suspended', `hidden page: its sound is ${hidden.audio}, not held`);
    check(hidden.frames === still, `hidden page: the game ran ${hidden.frames - still} frames`);
    await page.hide(false);
    await page.waitFor('kkTest.audio().context === "running"', 'the sound to carry on');
    await page.evaluate('kkTest.afterFrames(5)');
    check(await page.evaluate('kkTest.audio().musicPlaying'), 'shown again: the music is gone');
    return page.notes;
  } finally {
    await page.close();
  }
}

// A phone on its side (844 x 390, three device pixels to each CSS pixel, wider than 16:9):
// the game's screen is 693 x 390 points in the middle with plain bars at the sides, and a
// tap lands where the play button is drawn (the phone's walkthrough holds each screen
// against the headless build). Held upright, the page shows the turn-me picture and the
// game rests as on a hidden page: no frames, no game time, the sound held; turned back,
// it goes on.
async function phone(chrome, origin) {
  console.log('phone size:');
  const outDir = path.join(work, 'page', 'phone');
  fs.mkdirSync(outDir, { recursive: true });
  const ratio = 3;
  const page = await openPage(chrome.port, 844, 390, ratio, true);
  try {
    await page.load(origin + '/?test');
    await page.evaluate('kkTest.pace(true)');
    await page.waitFor('kkTest.drawnComplete()', 'every picture of the home screen');
    const region = await drawnRegion(page, ratio);
    check(region.size === '2079x1170' && region.y === 0 && Math.abs(region.x - (2532 - 2079) / 2) <= 0.5,
      `phone: the game is drawn at ${JSON.stringify(region)}, not 693 x 390 points in the middle`);
    const shot = await page.screenshot();
    fs.writeFileSync(path.join(outDir, 'phone_home.png'), shot);
    const off = offBars(shot, region);
    check(off < 0.001, `phone: ${(100 * off).toFixed(1)}% of the bars beside the game are not the bars' colour`);
    const replay = path.join(work, 'phone.replay');
    fs.writeFileSync(replay, 'expect scene Home_Screen\ntap 509 260\nexpect scene Level_Screen\n');
    await playReplay(page, parseReplay(replay), replay, () => {});
    await page.waitFor('kkTest.drawnComplete()', 'every picture of the dish selection');
    // 2079 device pixels across 1024 design units, 2.03 to each: the 2x set, and nothing of
    // the others.
    const sets = pictureSets(page.notes.requests);
    check(sets === '2x', `phone: the page fetched the pictures of the sets ${sets}`);

    // Upright: nothing of the game runs, as with a hidden page.
    await page.evaluate('kkTest.pace(false)');
    const { Input } = page.client;
    await Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x: 20, y: 20, id: 1 }] });
    await Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
    await page.waitFor('kkTest.audio().musicPlaying && kkTest.audio().context === "running"', 'the music to play');
    await page.resize(390, 844);
    await page.waitFor('matchMedia("(orientation: portrait)").matches', 'the page to stand upright');
    const upright = await page.evaluate(`({
      turn: getComputedStyle(document.getElementById('turn')).display,
      game: getComputedStyle(document.getElementById('game')).visibility })`);
    check(upright.turn === 'flex' && upright.game === 'hidden',
      `upright phone: turn-me ${upright.turn}, game ${upright.game}`);
    await new Promise(r => setTimeout(r, 100));  // the frame under way when it turned
    const before = await page.evaluate('({ frames: kkTest.frames(), time: kkTest.time() })');
    await new Promise(r => setTimeout(r, 400));
    const after = await page.evaluate('({ frames: kkTest.frames(), time: kkTest.time(), audio: kkTest.audio().context })');
    check(after.audio === 'suspended', `upright phone: its sound is ${after.audio}, not held`);
    check(after.frames === before.frames && after.time === before.time,
      `upright phone: the game ran ${after.frames - before.frames} frames, ${(after.time - before.time).toFixed(2)} s`);
    await page.resize(844, 390);
    await page.waitFor('kkTest.audio().context === "running"', 'the sound to carry on, turned back');
    await page.evaluate('kkTest.afterFrames(5)');
    check(await page.evaluate('kkTest.audio().musicPlaying'), 'turned back: the music is gone');
    check(await page.evaluate('kkTest.scene()') === 'Level_Screen', 'turned back: not on the dish selection');
    return page.notes;
  } finally {
    await page.close();
  }
}

// One-switch play on a phone (?assist=switch): taps anywhere on the screen, in the middle,
// in a corner, on the bars beside the game, each do what the hand shows, until the softy is
// made and the dish selection is back.
async function oneSwitch(chrome, origin) {
  console.log('one switch on a phone:');
  const page = await openPage(chrome.port, 844, 390, 3, true);
  try {
    await page.load(origin + '/?test&assist=switch');
    await page.evaluate('kkTest.pace(true)');
    const hand = fingers(page);
    const anywhere = [{ x: 422, y: 195 }, { x: 10, y: 380 }, { x: 834, y: 10 }, { x: 600, y: 300 }, { x: 60, y: 60 }];
    let taps = 0, inSofty = false;
    for (; taps < 80; ++taps) {
      await hand.put(1, anywhere[taps % anywhere.length]);
      await page.evaluate('kkTest.step(1)');
      await hand.lift(1);
      await page.evaluate('kkTest.step(120)');
      const now = await page.evaluate('({ scene: kkTest.scene(), lock: kkTest.get("lockscene") })');
      inSofty = inSofty || now.scene.startsWith('Phase_4_Softy');
      if (inSofty && now.lock === 1 && now.scene === 'Level_Screen') break;
    }
    const trace = await page.evaluate('kkTest.trace()');
    const acted = trace.filter(e => e.ev === 'assist' && e.level === 'switch').length;
    const scenes = new Set(trace.filter(e => e.ev === 'scene').map(e => e.name));
    check(taps < 80 && scenes.has('Phase_4_Softy_Cup_View4') && scenes.has('Phase_4_Softy_Cup_View2'),
      `one switch: the softy was not made in ${taps} taps (scenes: ${[...scenes].join(' ')})`);
    console.log(`  the softy in ${taps + 1} taps anywhere, ${acted} gestures done`);
    return page.notes;
  } finally {
    await page.close();
  }
}

// A tablet's page that grows after it loaded (the browser's bar hides once the first touch
// asks for full screen): the canvas follows at once, the screen shown stays as it was laid
// out, letterboxed and never stretched, and the next scene takes the whole page. A change
// of pixel ratio alone refits the canvas too.
async function growing(chrome, origin) {
  console.log('a page that grows:');
  const refDir = path.join(work, 'headless', 'growing');
  const outDir = path.join(work, 'page', 'growing');
  fs.mkdirSync(outDir, { recursive: true });
  const ratio = 1;  // as many points as the headless screens it is held against
  const page = await openPage(chrome.port, 1024, 700, ratio, true);
  try {
    await page.load(origin + '/?test');
    await page.evaluate('kkTest.pace(true)');
    const ahead = await page.evaluate('kkTest.frames()');
    await page.evaluate(`kkTest.step(${Math.max(0, 60 - ahead)})`);
    const frames = Math.max(60, ahead);
    await page.resize(1024, 768);
    await page.waitFor('document.getElementById("game").width === 1024 && document.getElementById("game").height === 768',
      'the canvas to follow the page');
    await page.waitFor('kkTest.gameRect()[3] > 0 && kkTest.gameRect()[1] > 0', 'the home screen drawn again');
    const region = await drawnRegion(page, ratio);
    check(region.size === '1024x700' && region.x === 0 && region.y === 34,
      `grown page: the home screen laid out for 1024 x 700 is drawn at ${JSON.stringify(region)}`);
    fs.writeFileSync(path.join(work, 'before.replay'), `expect scene Home_Screen\nwait ${frames / 60}\nshot grown_home\n`);
    headless(region.size, path.join(work, 'before.replay'), refDir);
    const shot = await compareShot(page, 'grown_home', refDir, outDir, region);
    if (shot) {
      const off = offBars(shot, region);
      check(off < 0.001, `grown page: ${(100 * off).toFixed(1)}% of the bars are not the bars' colour`);
    }
    // The next scene is laid out for the page as it is now.
    const replay = path.join(work, 'grown.replay');
    fs.writeFileSync(replay, 'tap 509 260\nexpect scene Level_Screen\nshot grown_selection\n');
    fs.writeFileSync(path.join(work, 'grown_ref.replay'), `expect scene Home_Screen\nwait ${frames / 60}\n` +
      fs.readFileSync(replay, 'utf8'));
    headless('1024x768', path.join(work, 'grown_ref.replay'), refDir);
    await playReplay(page, parseReplay(replay), replay, name => compareShot(page, name, refDir, outDir));
    const whole = await drawnRegion(page, ratio);
    check(whole.size === '1024x768', `grown page: the dish selection is drawn at ${JSON.stringify(whole)}`);
    const laidOut = (await page.evaluate('kkTest.trace()')).filter(e => e.ev === 'log' && /^(WIDTH|HEIGHT)==/.test(e.text))
      .map(e => Math.round(Number(e.text.split('==')[1])));
    check(JSON.stringify(laidOut.slice(-2)) === '[1024,768]',
      `grown page: the dish selection was laid out for ${laidOut.slice(-2).join(' x ')}, not 1024 x 768`);
    // Moved to a denser screen, the page keeps its size and the canvas takes the new pixels.
    await page.resize(1024, 768, 2);
    await page.waitFor('document.getElementById("game").width === 2048 && kkTest.gameRect()[2] === 1024',
      'the canvas to follow the pixel ratio');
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
    // The first once more on a phone's shape, where the game's screen has bars beside it.
    notes.push(await walkthrough(chrome, server.origin, path.join(replays, walkthroughs[0]), false, true));
    notes.push(await hiding(chrome, server.origin));
    notes.push(await phone(chrome, server.origin));
    notes.push(await oneSwitch(chrome, server.origin));
    notes.push(await growing(chrome, server.origin));
    notes.push(await slowNetwork(chrome, site, work, check));
    // A copy of the site to break and to update.
    const spare = path.join(work, 'spare_site');
    fs.cpSync(site, spare, { recursive: true });
    await brokenLoads(chrome, spare, check);
    notes.push(await offlineUpdate(chrome, spare, check));
  } finally {
    chrome.stop();
    server.stop();
  }
  for (const n of notes) {
    for (const e of n.errors) check(false, 'page error: ' + e);
    for (const w of n.warnings) check(false, 'browser warning: ' + w);
    for (const r of n.reports) check(false, 'browser report: ' + r);
    for (const c of n.console.filter(c => c.type === 'error' || c.type === 'warning')) check(false, `console ${c.type}: ${c.text}`);
    const foreign = n.requests.filter(u => !/^http:\/\/127\.0\.0\.1:\d+\//.test(u));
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
