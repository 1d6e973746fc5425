// The desktop's replay scripts played on the page through the browser's own touch and key
// events (DevTools' Input domain), in the design points of the 1024 x 768 space.
'use strict';

const fs = require('fs');

// One command a line, '#' starts a comment; the desktop checks the script's shape.
function parseReplay(file) {
  const commands = [];
  fs.readFileSync(file, 'utf8').split('\n').forEach((raw, i) => {
    const words = raw.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (!words.length) return;
    const [op, ...args] = words;
    commands.push({ line: i + 1, op, args, n: args.map(Number) });
  });
  return commands;
}

// Plays `commands` on `page` (see browser.js). `onShot(name)` is awaited at each shot. A
// `resting` finger ({x, y} in page pixels) is put down first and lifted at the end.
async function playReplay(page, commands, file, onShot, resting = null) {
  const { Input } = page.client;
  const [W, H] = [page.width, page.height];
  // The page's fit of the game's screen (landscape, the page's size) into the page.
  const screen = [Math.max(W, H), Math.min(W, H)];
  const scale = Math.min(W / screen[0], H / screen[1]);
  const left = (W - screen[0] * scale) / 2, top = (H - screen[1] * scale) / 2;
  const toPage = (x, y) => ({
    x: left + (x * screen[0] / 1024) * scale,
    y: top + (screen[1] - y * screen[1] / 768) * scale,
  });
  // Fingers are numbered as the replays number them; the page gives them ids of its own.
  const down = new Map();
  const point = (finger, p) => ({ x: p.x, y: p.y, id: finger === 'resting' ? 99 : finger + 1 });
  const points = () => Array.from(down, ([finger, p]) => point(finger, p));
  const frames = n => page.evaluate(`kkTest.afterFrames(${n})`);
  const fail = problem => { throw new Error(`${file}:${command.line}: ${problem}`); };
  // DevTools takes every finger down for a start or a move, and the finger lifted for an end.
  async function touch(type, finger, x, y, at = null) {
    if (type === 'touchEnd' || type === 'touchCancel') {
      const p = down.get(finger);
      if (!p) return;
      down.delete(finger);
      await Input.dispatchTouchEvent({ type, touchPoints: [point(finger, p)] });
    } else {
      down.set(finger, at || toPage(x, y));
      await Input.dispatchTouchEvent({ type, touchPoints: points() });
    }
    // Delivered at the end of one frame, seen by the game in the next.
    await frames(2);
  }
  // A finger's moves come at the pace of a real finger, a move a sixtieth of a second
  // (the headless run's frame), whatever the page's frames are doing meanwhile.
  async function drag(x0, y0, x1, y1, seconds) {
    await touch('touchStart', 0, x0, y0);
    const steps = Math.max(1, Math.round(seconds * 60));
    const start = Date.now();
    for (let k = 1; k <= steps; ++k) {
      const due = start + (k * seconds * 1000) / steps;
      await new Promise(r => setTimeout(r, Math.max(0, due - Date.now())));
      const t = k / steps;
      down.set(0, toPage(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t));
      await Input.dispatchTouchEvent({ type: 'touchMove', touchPoints: points() });
    }
    await frames(1);
    await touch('touchEnd', 0);
  }
  async function key(code) {
    for (const type of ['keyDown', 'keyUp']) {
      await Input.dispatchKeyEvent({ type, key: code, code, windowsVirtualKeyCode: code === 'Escape' ? 27 : 0 });
    }
    await frames(2);
  }

  let command = null;
  if (resting) await touch('touchStart', 'resting', 0, 0, resting);
  for (command of commands) {
    if (await page.evaluate('kkTest.ended()')) break;
    const { op, args, n } = command;
    switch (op) {
      case 'tap':
        await touch('touchStart', 0, n[0], n[1]);
        await touch('touchEnd', 0);
        break;
      case 'down': await touch('touchStart', n[2] || 0, n[0], n[1]); break;
      case 'move': await touch('touchMove', n[2] || 0, n[0], n[1]); break;
      case 'up': await touch('touchEnd', n[2] || 0); break;
      case 'cancel': await touch('touchCancel', n[0] || 0); break;
      case 'drag': await drag(n[0], n[1], n[2], n[3], n.length > 4 ? n[4] : 0.5); break;
      case 'wait': await page.evaluate(`kkTest.afterTime(${n[0]})`); break;
      case 'back': await key('Escape'); break;
      case 'background': await page.hide(true); break;
      case 'foreground': await page.hide(false); break;
      case 'shot': await onShot(args[0]); break;
      case 'goto':
        if (!(await page.evaluate(`kkTest.goto(${JSON.stringify(args[0])})`))) fail('unknown screen ' + args[0]);
        await frames(2);
        break;
      case 'set':
        if (!(await page.evaluate(`kkTest.set(${JSON.stringify(args[0])}, ${n[1]})`))) fail('unknown variable ' + args[0]);
        break;
      case 'expect': {
        // The page's frames keep their own time, so a change a frame or two later than in
        // the headless run is waited for (ten seconds of game time at most).
        const wanted = args[0] === 'scene' ? args[1] : Number(args[2]);
        const read = args[0] === 'scene' ? '(kkTest.changing() ? null : kkTest.scene())' : `kkTest.get(${JSON.stringify(args[1])})`;
        const got = await page.evaluate(`(async () => {
          const until = kkTest.time() + 10;
          let got = ${read};
          while (got !== ${JSON.stringify(wanted)} && kkTest.time() < until && !kkTest.ended()) {
            await kkTest.afterFrames(1);
            got = ${read};
          }
          return got;
        })()`);
        if (got !== wanted) fail(`expected ${args.slice(0, -1).join(' ')} ${wanted}, got ${got}`);
        break;
      }
      default: fail('unknown command ' + op);
    }
  }
  if (resting) await Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [point('resting', down.get('resting'))] });
}

module.exports = { parseReplay, playReplay };
