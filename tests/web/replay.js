// The desktop's replay scripts played on the page through the browser's own touch
// events (DevTools' Input domain), in the design points of the 1024 x 768 space. The test
// paces the game's frames as the headless build does for a replay: a touch, then a frame;
// a wait of s seconds, 60 s frames; an expect of a scene, the frames until its fade is over.
// So each touch meets the game at the same frame as in the headless run, and a shot shows
// the same moment.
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

// Fingers on the page: DevTools takes every point down for a start or a move (and makes
// the touchstart or touchmove of the one that changed), and the lifted one for an end. A move is not waited for
// by the browser (nothing on the page scrolls), and moves that pile up are merged into one:
// each is waited for until the page has heard it.
function fingers(page) {
  const { Input } = page.client;
  const down = new Map();
  let sent = null;
  const points = () => Array.from(down, ([id, p]) => ({ x: p.x, y: p.y, id }));
  async function send(type, touchPoints) {
    if (sent === null) sent = await page.evaluate('kkTest.touchCount()');
    await Input.dispatchTouchEvent({ type, touchPoints });
    sent++;
    const heard = await page.evaluate(
      `Promise.race([kkTest.touchesHeard(${sent}), new Promise(r => setTimeout(() => r(false), 20000))])`);
    if (!heard) throw new Error(`the page never heard a ${type} at ${JSON.stringify(touchPoints)}`);
  }
  return {
    async put(id, p) {
      const was = down.get(id);
      if (was && was.x === p.x && was.y === p.y) return;
      down.set(id, p);
      await send(was ? 'touchMove' : 'touchStart', points());
    },
    async lift(id, cancel = false) {
      const p = down.get(id);
      if (!p) return;
      down.delete(id);
      await send(cancel ? 'touchCancel' : 'touchEnd', [{ x: p.x, y: p.y, id }]);
    },
    isDown: id => down.has(id),
  };
}

// Plays `commands` on `page` (see browser.js), which the test paces (kkTest.pace(true)).
// `onShot(name)` is awaited at each shot. With `resting` ({x, y} in page pixels), a second
// finger comes down there during the first drag and rests until the end.
async function playReplay(page, commands, file, onShot, { hand = fingers(page), resting = null } = {}) {
  const RESTING = 15;  // DevTools takes ids below 16
  // Design points land on the game's screen as the page last drew it (its fit may change
  // from scene to scene when the page is resized): the design space stretches over it.
  let rect = null;
  const fit = async () => { rect = await page.evaluate('kkTest.gameRect()'); };
  const toPage = (x, y) => ({
    x: rect[0] + x / 1024 * rect[2],
    y: rect[1] + (1 - y / 768) * rect[3],
  });
  const step = n => page.evaluate(`kkTest.step(${n})`);
  let command = null;
  const fail = problem => { throw new Error(`${file}:${command.line}: ${problem}`); };
  // The replays number fingers from 0; the page's touch ids are its own, a new one for each
  // touch, as a device gives.
  const ids = new Map();
  let lastId = 0;
  const id = finger => {
    if (!ids.has(finger) || !hand.isDown(ids.get(finger))) {
      do lastId = lastId % 8 + 1; while (hand.isDown(lastId));
      ids.set(finger, lastId);
    }
    return ids.get(finger);
  };
  async function drag(x0, y0, x1, y1, seconds) {
    await fit();
    await hand.put(id(0), toPage(x0, y0));
    await step(1);
    if (resting && !hand.isDown(RESTING)) await hand.put(RESTING, resting);
    const steps = Math.max(1, Math.round(seconds * 60));
    for (let k = 1; k <= steps; ++k) {
      const t = k / steps;
      await hand.put(id(0), toPage(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t));
      await step(1);
    }
    await hand.lift(id(0));
    await step(1);
  }

  for (command of commands) {
    if (await page.evaluate('kkTest.ended()')) break;
    const { op, args, n } = command;
    switch (op) {
      case 'tap':
        await fit();
        await hand.put(id(0), toPage(n[0], n[1]));
        await step(1);
        await hand.lift(id(0));
        await step(1);
        break;
      case 'down':
      case 'move':
        await fit();
        await hand.put(id(n[2] || 0), toPage(n[0], n[1]));
        await step(1);
        break;
      case 'up':
        // The finger is lifted where the script says, as the headless run lifts it.
        await fit();
        if (hand.isDown(id(n[2] || 0))) await hand.put(id(n[2] || 0), toPage(n[0], n[1]));
        await hand.lift(id(n[2] || 0));
        await step(1);
        break;
      case 'cancel':
        await hand.lift(id(n[0] || 0), true);
        await step(1);
        break;
      case 'drag': await drag(n[0], n[1], n[2], n[3], n.length > 4 ? n[4] : 0.5); break;
      case 'wait': await step(Math.round(n[0] * 60)); break;
      case 'shot': await onShot(args[0]); break;
      case 'goto':
        if (!(await page.evaluate(`kkTest.goto(${JSON.stringify(args[0])})`))) fail('unknown screen ' + args[0]);
        await step(1);
        break;
      case 'set':
        if (!(await page.evaluate(`kkTest.set(${JSON.stringify(args[0])}, ${n[1]})`))) fail('unknown variable ' + args[0]);
        break;
      case 'expect': {
        let got, wanted;
        if (args[0] === 'scene') {
          await page.evaluate('kkTest.stepWhileChanging()');
          [got, wanted] = [await page.evaluate('kkTest.scene()'), args[1]];
        } else if (args[0] === 'loops') {
          [got, wanted] = [await page.evaluate('kkTest.audio().loops'), n[1]];
        } else {
          [got, wanted] = [await page.evaluate(`kkTest.get(${JSON.stringify(args[1])})`), n[2]];
        }
        if (got !== wanted) fail(`expected ${args.slice(0, -1).join(' ')} ${wanted}, got ${got}`);
        break;
      }
      // The page's hiding is tried apart (a hidden page has no frames to pace); a page has
      // no back key.
      default: fail('a command the page does not play: ' + op);
    }
  }
  if (resting) {
    if (!hand.isDown(RESTING)) fail('no drag to put a resting finger down in');
    await hand.lift(RESTING);
  }
}

module.exports = { parseReplay, playReplay, fingers };
