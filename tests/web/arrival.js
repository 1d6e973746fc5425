// How the page arrives when the network is not kind: slowly (the loading picture, then the
// first screen whole), broken (a program that is not there, a missing picture), and updated
// to a version that cannot be fetched whole (the version before plays on offline). Each
// test serves its site on an origin of its own, so no offline cache of another gets in
// the way. `check(ok, message)` notes a problem (see browser_test.js).
'use strict';

const fs = require('fs');
const path = require('path');
const { PNG } = require('pngjs');
const { serve, openPage } = require('./browser');
const { difference, crop, share } = require('./shots');

const sleep = ms => new Promise(r => setTimeout(r, ms));
const PINK = [0xff, 0xe3, 0xec];  // the loading picture's card
const BLACK = [24, 24, 24];

// A phone (844 x 390 at a pixel ratio of 3) over 1.5 Mbit/s: the loading picture within a
// second, filling; at 3, 6 and 10 s either it or the first screen whole, never black and
// never with a picture missing; a visit that writes nothing to the console.
async function slowNetwork(chrome, site, work, check) {
  console.log('a slow network:');
  const outDir = path.join(work, 'page', 'slow');
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve(site);
  const page = await openPage(chrome.port, 844, 390, 3, true);
  try {
    const { Network, Page } = page.client;
    await Network.emulateNetworkConditions({
      offline: false, latency: 40, downloadThroughput: 1.5e6 / 8, uploadThroughput: 1.5e6 / 8 });
    const started = Date.now();
    await Page.navigate({ url: server.origin + '/' });
    const marks = [1, 3, 6, 10];
    const shots = new Map();
    const fills = [];
    while (shots.size < marks.length) {
      const due = marks.find(m => !shots.has(m) && Date.now() - started >= m * 1000);
      try {
        if (due) shots.set(due, await page.screenshot());
        fills.push(await page.evaluate('typeof KKLoad === "object" ? KKLoad.filled() : 0'));
      } catch (e) {
        // While the page is still being committed, DevTools has none to ask: again soon.
        if (!/attached|context/i.test(e.message)) throw e;
      }
      await sleep(100);
    }
    await page.waitFor('!document.getElementById("loading")', 'the first screen', 60);
    const loaded = (Date.now() - started) / 1000;
    await sleep(300);
    const whole = await page.screenshot();
    fs.writeFileSync(path.join(outDir, 'whole.png'), whole);
    // The top half of the game's screen (693 x 390 points between bars): the pointing hand,
    // which may have come meanwhile, is lower down, by the play button.
    const top = { x: 240, y: 0, width: 2050, height: 580 };
    const reference = path.join(outDir, 'whole_top.png');
    fs.writeFileSync(reference, PNG.sync.write(crop(PNG.sync.read(whole), top)));
    const seen = [];
    for (const [mark, shot] of shots) {
      fs.writeFileSync(path.join(outDir, `at_${mark}s.png`), shot);
      const black = share(shot, BLACK, 0, true);
      check(black < 0.002, `slow network: ${(100 * black).toFixed(1)}% of the page is black at ${mark} s`);
      if (share(shot, PINK, 6) > 0.02) {
        seen.push(`${mark} s loading`);
        continue;
      }
      const d = difference(shot, reference, path.join(outDir, `at_${mark}s.diff.png`), top);
      seen.push(`${mark} s ${d.text}`);
      check(mark > 1 && d.off <= 0.01, `slow network: at ${mark} s the page shows neither the loading ` +
        `picture nor the whole first screen (${d.text}; see ${outDir})`);
    }
    const rising = fills.filter((f, i) => f > (i ? fills[i - 1] : 0) && f < 1).length;
    check(rising >= 2 && fills[fills.length - 1] > 0,
      `slow network: the loading picture filled in ${rising} steps (${fills.map(f => f.toFixed(2)).join(' ')})`);
    console.log(`  ${seen.join(', ')}; filled in ${rising} steps; the first screen after ${loaded.toFixed(1)} s`);
    check(page.notes.console.length === 0, 'slow network: the console of a visit says ' +
      page.notes.console.map(c => c.text).join('; '));
    return page.notes;
  } finally {
    await page.close();
    server.stop();
  }
}

const visible = id => `(e => !!e && getComputedStyle(e).visibility === 'visible')(document.getElementById(${JSON.stringify(id)}))`;

// The program answering 404: the message within 10 s; its button, once the program is
// back, starts the game. A picture of the first screen answering 404 is drawn as the
// desktop's plain box and named once.
async function brokenLoads(chrome, dir, check) {
  console.log('a broken server:');
  const wasm = path.join(dir, 'kidskitchen.wasm');
  const sun = path.join(dir, 'resources', 'sun.png');
  fs.renameSync(wasm, wasm + '.away');
  const server = await serve(dir);
  const page = await openPage(chrome.port, 1024, 768);
  try {
    const started = Date.now();
    await page.client.Page.navigate({ url: server.origin + '/?test' });
    let shown = true;
    await page.waitFor(visible('problem'), 'the message', 10).catch(() => { shown = false; });
    const seconds = (Date.now() - started) / 1000;
    check(shown, 'no program: no message within 10 s');
    const message = await page.evaluate(`({ words: document.querySelector('#problem p').textContent,
      button: document.getElementById('again').getBoundingClientRect().toJSON() })`);
    check(/could not load.*try again/.test(message.words) && message.button.width > 40,
      `no program: the message says "${message.words}" with a button of ${message.button.width} pixels`);
    console.log(`  no program: the message after ${seconds.toFixed(1)} s`);

    fs.renameSync(wasm + '.away', wasm);
    fs.renameSync(sun, sun + '.away');
    const { Input } = page.client;
    const x = message.button.x + message.button.width / 2, y = message.button.y + message.button.height / 2;
    for (const type of ['mousePressed', 'mouseReleased']) {
      await Input.dispatchMouseEvent({ type, x, y, button: 'left', clickCount: 1 });
    }
    await page.waitFor('typeof kkTest === "object" && kkTest.ready() && kkTest.firstFrameMs() !== null',
      'the game after trying again', 30);
    check(await page.evaluate('kkTest.scene()') === 'Home_Screen', 'tried again: no home screen');
    check(!(await page.evaluate(visible('problem'))), 'tried again: the message stays');
    // The sun (at 161, 683 in design points) is a grey box with a darker edge.
    const png = PNG.sync.read(await page.screenshot());
    const at = (px, py) => Array.from(png.data.subarray((py * png.width + px) * 4, (py * png.width + px) * 4 + 3));
    const middle = at(161, 768 - 683);
    check(middle.every(c => Math.abs(c - 214) <= 2), `missing sun: its middle is ${middle}, not the box's grey`);
    const named = page.notes.console.filter(c => c.text.includes('sun.png'));
    check(named.length === 1 && /plain box/.test(named[0].text),
      `missing sun: named ${named.length} time(s) in the console: ${named.map(c => c.text).join('; ')}`);
    const errors = page.notes.errors.filter(e => !/status of 404/.test(e));
    check(errors.length === 0, 'a broken server: page errors ' + errors.join('; '));
  } finally {
    await page.close();
    server.stop();
    if (fs.existsSync(sun + '.away')) fs.renameSync(sun + '.away', sun);
    if (fs.existsSync(wasm + '.away')) fs.renameSync(wasm + '.away', wasm);
  }
}

// Every .png under `dir`.
function pngs(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap(e => (e.isDirectory()
    ? pngs(path.join(dir, e.name)) : e.name.endsWith('.png') ? [path.join(dir, e.name)] : []));
}

// Version A kept for offline play (the page, the program, the sounds and its screen's set
// of pictures, whole, and no other set); version B published with its pictures failing;
// the page opened again, and then offline: A plays.
async function offlineUpdate(chrome, dir, check) {
  console.log('offline, and an update that fails:');
  const server = await serve(dir);
  const page = await openPage(chrome.port, 1024, 768);
  try {
    await page.load(server.origin + '/?test');
    await page.waitFor('navigator.serviceWorker.controller !== null', 'the offline cache to take the page');
    const cachedSets = `caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys())
      .then(rs => { const n = {}; for (const r of rs) {
        const m = /\\/resources\\/(?:(\\dx)\\/)?[^/]+\\.png$/.exec(new URL(r.url).pathname);
        if (m) n[m[1] || '1x'] = (n[m[1] || '1x'] || 0) + 1; } return n; }))))`;
    const listing = fs.readFileSync(path.join(dir, 'files.js'), 'utf8');
    const files = JSON.parse(listing.slice(listing.indexOf('{'), listing.lastIndexOf('}') + 1));
    const ones = Object.keys(files.pictures).filter(n => !/^\dx\//.test(n)).length;
    await page.waitFor(`${cachedSets}.then(c => c.length === 1 && c[0]['1x'] === ${ones})`, 'the 1x pictures in the offline cache', 60);
    const cached = await page.evaluate(cachedSets);
    check(JSON.stringify(cached) === JSON.stringify([{ '1x': ones }]), `offline: the caches hold the sets ${JSON.stringify(cached)}`);

    const a = files.version;
    for (const name of ['files.js', 'sw.js']) {
      const file = path.join(dir, name);
      fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace(`"version":"${a}"`, `"version":"${a}b"`));
    }
    for (const png of pngs(path.join(dir, 'resources'))) fs.unlinkSync(png);
    await page.load(server.origin + '/?test');
    const update = await page.evaluate(`(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      let w = null;
      r.addEventListener('updatefound', () => { w = r.installing; });
      try { await r.update(); } catch (e) { return 'refused'; }
      w = w || r.installing || r.waiting;
      if (!w) return 'none';
      const over = () => w.state === 'redundant' || w.state === 'activated';
      if (!over()) await new Promise(res => w.addEventListener('statechange', () => over() && res()));
      return w.state;
    })()`);
    console.log(`  the update that cannot be fetched whole: ${update}`);
    check(update === 'redundant' || update === 'refused', `update: the new version's worker is ${update}, not thrown away`);

    server.stop();
    await page.load(server.origin + '/?test');
    await page.waitFor('kkTest.drawnComplete()', 'every picture of the home screen offline');
    const offline = await page.evaluate('({ scene: kkTest.scene(), version: KK_FILES.version })');
    check(offline.scene === 'Home_Screen' && offline.version === a,
      `offline after the update: ${offline.scene} of version ${offline.version}, not the home screen of ${a}`);
    await page.evaluate('kkTest.afterFrames(10)');
    return page.notes;
  } finally {
    await page.close();
    server.stop();
  }
}

module.exports = { slowNetwork, brokenLoads, offlineUpdate };
