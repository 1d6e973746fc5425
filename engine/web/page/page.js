// The page around the game: the canvas, the pictures, Web Audio, the touches, mouse and
// keys, hiding and showing, full screen, offline caching, and (only when the page is opened
// with ?test) the hook a test reads the game through. The program (kidskitchen.js) calls
// into the global KK from engine/web/; KK_FILES is the build's own file list (files.js).
'use strict';

var KK = (function () {
  const testing = new URLSearchParams(location.search).has('test');
  const canvas = document.getElementById('game');
  const context = canvas.getContext('2d', { alpha: false });
  // The bars beside the game when the page's shape differs: the kitchen's cream.
  const BARS = '#fff4e0';
  const files = self.KK_FILES || { pictures: {}, sounds: [] };
  const loading = window.KKLoad || { instantiate: null, pictures() {}, fail() {}, done() {} };
  if (!self.KK_FILES) loading.fail('files.js holds no list of files');

  // Names may hold spaces and other characters a URL does not take as they are.
  function url(path) {
    return path.split('/').map(encodeURIComponent).join('/');
  }

  // ---- The canvas ----
  let dirty = true;
  let forceDraw = false;
  let firstFrameMs = null;

  let sizedRatio = 0;  // the pixel ratio the canvas was last sized for
  let cleared = false;  // sized again since the last frame drawn: its pixels are gone
  function pageSize() {
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    sizedRatio = ratio;
    const w = Math.round(box.width * ratio), h = Math.round(box.height * ratio);
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      dirty = true;
      cleared = true;
    }
    return [box.width, box.height, w, h];
  }

  // The game's screen in points: the page's size, landscape whichever way it is held.
  function screenSize() {
    const w = window.innerWidth, h = window.innerHeight;
    if (Math.min(w, h) < 64) return [1024, 768];
    return [Math.max(w, h), Math.min(w, h)];
  }

  const pictures = {
    list: [],
    free: [],  // places of pictures let go, for the next ones
    named: new Set(),  // pictures that failed, each named once
    // Starts loading a picture; the browser decodes it once and it is drawn from then on.
    add(path) {
      const p = { image: new Image(), ready: false, failed: false, released: false };
      p.image.decoding = 'async';
      p.image.src = url(path);
      p.image.decode().then(
        () => { p.ready = true; dirty = true; },
        () => {
          if (p.released) return;
          p.failed = true;
          dirty = true;
          if (!pictures.named.has(path)) {
            pictures.named.add(path);
            console.warn('kidskitchen: missing picture: ' + path + ' did not load; it is drawn as a plain box');
          }
          // Before the first screen shows, a server that no longer answers means the game
          // cannot load; a server that answers only lacks this one file.
          if (firstFrameMs === null) {
            fetch(url(path), { method: 'HEAD', cache: 'no-store' })
              .catch(() => loading.fail('the pictures cannot be fetched (' + path + ')'));
          }
        });
      if (pictures.free.length) {
        const id = pictures.free.pop();
        pictures.list[id] = p;
        return id;
      }
      pictures.list.push(p);
      return pictures.list.length - 1;
    },
    // The game no longer needs it soon: the browser may drop its pixels.
    release(id) {
      const p = pictures.list[id];
      if (!p || !p.image) return;
      p.released = true;
      p.ready = false;
      p.image.src = '';
      pictures.list[id] = { image: null, ready: false, failed: false, released: true };
      pictures.free.push(id);
    },
  };

  let lastItemCount = 0;
  let lastComplete = false;  // the latest frame is the one on the canvas, every picture in
  let lastRect = [0, 0, 0, 0];  // where the game's screen was drawn, in canvas pixels
  // The frame on the canvas, to draw it again when the canvas is sized anew meanwhile.
  const shown = { items: new Float32Array(0), count: 0, pictures: [], rect: [0, 0, 0, 0] };

  // The plain box the desktop draws for a picture that cannot be read: grey with a darker
  // edge and rounded corners, at the picture's size.
  function roundedRect(x, y, w, h, r) {
    context.beginPath();
    context.moveTo(x + r, y);
    context.arcTo(x + w, y, x + w, y + h, r);
    context.arcTo(x + w, y + h, x, y + h, r);
    context.arcTo(x, y + h, x, y, r);
    context.arcTo(x, y, x + w, y, r);
    context.closePath();
    context.fill();
  }
  function box(w, h) {
    const r = Math.min(w, h) / 5, edge = Math.max(1, Math.min(w, h) / 25);
    context.fillStyle = 'rgb(150,150,150)';
    roundedRect(0, 0, w, h, r);
    context.fillStyle = 'rgb(214,214,214)';
    roundedRect(edge, edge, w - 2 * edge, h - 2 * edge, Math.max(0, r - edge));
  }

  // items: 11 floats each (see engine/web/web_backend.cpp); pics: the picture of each.
  function paint(items, count, pics, left, top, width, height) {
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.fillStyle = BARS;
    context.fillRect(0, 0, canvas.width, canvas.height);
    if (width <= 0 || height <= 0) return;
    context.save();
    context.beginPath();
    context.rect(left, top, width, height);
    context.clip();
    for (let i = 0; i < count; ++i) {
      const o = i * 11;
      context.globalAlpha = items[o + 10] / 255;
      if (items[o] === 1) {
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.fillStyle = 'rgb(' + items[o + 2] + ',' + items[o + 3] + ',' + items[o + 4] + ')';
        context.fillRect(left, top, width, height);
        continue;
      }
      const p = pics[i];
      if (!p || !(p.ready || p.failed)) continue;
      context.setTransform(items[o + 2], items[o + 3], items[o + 4], items[o + 5], items[o + 6], items[o + 7]);
      if (p.ready) context.drawImage(p.image, 0, 0, items[o + 8], items[o + 9]);
      else box(items[o + 8], items[o + 9]);
    }
    context.restore();
  }

  // A frame is drawn once every picture it shows has arrived (or is given up on): until
  // then the frame before stays (or the loading picture, before the first), never a
  // screen with pictures missing. True when it was drawn.
  function draw(items, count, left, top, width, height) {
    dirty = false;
    lastItemCount = count;
    const pics = new Array(count);
    let whole = true, area = 0, arrived = 0;
    for (let i = 0; i < count; ++i) {
      const o = i * 11;
      if (items[o] === 1) continue;
      const p = pictures.list[items[o + 1]];
      pics[i] = p;
      const a = items[o + 8] * items[o + 9];
      area += a;
      if (p.ready || p.failed) arrived += a;
      else whole = false;
    }
    if (firstFrameMs === null) loading.pictures(area > 0 ? arrived / area : 1);
    if (!whole) {
      // The next frame tries again, and a canvas sized anew meanwhile gets the frame before.
      dirty = true;
      lastComplete = false;
      if (cleared) {
        cleared = false;
        const [l, t, w, h] = shown.rect;
        paint(shown.items, shown.count, shown.pictures, l, t, w, h);
      }
      return false;
    }
    cleared = false;
    lastComplete = true;
    lastRect = [left, top, width, height];
    paint(items, count, pics, left, top, width, height);
    if (shown.items.length < items.length) shown.items = new Float32Array(items.length);
    shown.items.set(items);
    shown.count = count;
    shown.pictures = pics;
    shown.rect = lastRect;
    if (firstFrameMs === null) {
      firstFrameMs = performance.now();
      loading.done();
      afterFirstFrame();
    }
    return true;
  }

  // ---- Sound ----
  const audio = (function () {
    let ctx = null;
    let held = false;
    let musicGain = null;
    let musicVolume = 1;
    let music = null;  // { path, loop, source }
    const bytes = new Map();
    const buffers = new Map();
    const effects = new Map();
    const outcomes = [];  // what became of each sound asked for, for the test hook
    const loops = new Set();  // looping effects asked for and not stopped since

    function fetchBytes(path) {
      if (!bytes.has(path)) {
        bytes.set(path, fetch(url(path)).then(r => {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.arrayBuffer();
        }));
      }
      return bytes.get(path);
    }
    function buffer(path) {
      if (!buffers.has(path)) {
        buffers.set(path, fetchBytes(path)
          .then(b => new Promise((ok, fail) => ctx.decodeAudioData(b, ok, fail)))
          .catch(e => {
            console.warn('kidskitchen: missing sound: ' + path + ' cannot be played (' + (e && e.message || e) + ')');
            return null;
          }));
      }
      return buffers.get(path);
    }
    function note(kind, path, outcome) {
      if (testing && outcomes.length < 10000) outcomes.push({ kind, path, outcome });
    }
    // Effects start in the order the game asked for them, whichever is decoded first (the
    // music, on a channel of its own, starts as soon as it is decoded).
    let previous = Promise.resolve();
    function inTurn(path) {
      const ready = Promise.all([buffer(path), previous]).then(([b]) => b);
      previous = ready;
      return ready;
    }
    function startMusic() {
      const m = music;
      buffer(m.path).then(b => {
        if (!b || music !== m || m.source) return;
        const s = ctx.createBufferSource();
        s.buffer = b;
        s.loop = m.loop;
        s.connect(musicGain);
        s.start();
        m.source = s;
        note('music', m.path, 'started');
      });
    }
    function stopMusic() {
      if (music && music.source) music.source.stop();
      music = null;
    }
    function forget(id) {
      effects.delete(id);
    }
    function play(id, e) {
      const path = e.path;
      e.playing = true;
      inTurn(path).then(b => {
        if (!b || e.stopped) {
          note('sound', path, b ? 'stopped first' : 'failed');
          return forget(id);
        }
        // A short effect that took long to arrive would sound after its moment. A test that
        // paces the game runs it faster than the clock, in bursts: there the clock says
        // nothing of the game's moment.
        if (!e.loop && !api.pacedByTest() && performance.now() - e.asked > 500) {
          note('sound', path, 'too late');
          return forget(id);
        }
        const s = ctx.createBufferSource();
        s.buffer = b;
        s.loop = e.loop;
        s.playbackRate.value = e.pitch > 0 ? e.pitch : 1;
        const g = ctx.createGain();
        g.gain.value = Math.min(1, Math.max(0, e.gain));
        let last = g;
        if (ctx.createStereoPanner && e.pan) {
          const p = ctx.createStereoPanner();
          p.pan.value = Math.min(1, Math.max(-1, e.pan));
          g.connect(p);
          last = p;
        }
        s.connect(g);
        last.connect(ctx.destination);
        if (!e.loop) s.onended = () => forget(id);
        s.start();
        e.source = s;
        note('sound', path, 'started');
      });
    }

    return {
      // Browsers let sound start only from a touch, a click or a key.
      start() {
        if (ctx) {
          if (ctx.state === 'suspended' && !held) ctx.resume();
          return;
        }
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        ctx = new Context();
        musicGain = ctx.createGain();
        musicGain.gain.value = musicVolume;
        musicGain.connect(ctx.destination);
        if (held) ctx.suspend();
        // The effects asked for meanwhile that are still due, then, two frames on (once the
        // game has heard the touch and asked for its click), the music asked for before the
        // first touch (the home screen's): the browser decodes a sound at a time, and a click
        // decoded after the long music would come too late.
        for (const [id, e] of effects) if (!e.playing) play(id, e);
        requestAnimationFrame(() => requestAnimationFrame(() => { if (music) startMusic(); }));
        // Then every other sound is made ready, one at a time so that none holds up a sound
        // the game asks for meanwhile, and none is late at its first use.
        files.sounds.reduce((ready, name) => ready.then(() => buffer('resources/' + name)), previous);
      },
      // Fetched ahead (decoding needs the sound started).
      fetchAll() {
        for (const name of files.sounds) fetchBytes('resources/' + name);
      },
      music(path, loop) {
        stopMusic();
        if (!path) return;
        music = { path, loop, source: null };
        fetchBytes(path);
        if (ctx) startMusic();
      },
      musicVolume(v) {
        musicVolume = Math.min(1, Math.max(0, v));
        if (musicGain) musicGain.gain.value = musicVolume;
      },
      effect(id, path, loop, pitch, pan, gain) {
        if (loop) loops.add(id);
        const e = { source: null, stopped: false, asked: performance.now(), path, loop, pitch, pan, gain };
        effects.set(id, e);
        // Before the first touch is over there is no sound yet: the effect of that touch
        // (a button's click) starts with the sound.
        if (ctx) play(id, e);
      },
      stopEffect(id) {
        loops.delete(id);
        const e = effects.get(id);
        if (!e) return;
        e.stopped = true;
        if (e.source) e.source.stop();
        forget(id);
      },
      stopEffects() {
        loops.clear();
        for (const id of Array.from(effects.keys())) this.stopEffect(id);
      },
      // While the page is hidden everything holds where it is.
      hold(h) {
        held = h;
        if (ctx) h ? ctx.suspend() : ctx.resume();
      },
      stopAll() {
        this.stopEffects();
        stopMusic();
      },
      // Resolves once every sound's bytes have arrived (or failed).
      arrived() {
        return Promise.all(files.sounds.map(name => fetchBytes('resources/' + name).catch(() => null)));
      },
      state() {
        return {
          context: ctx ? ctx.state : 'none',
          music: music ? music.path : null,
          musicPlaying: !!(music && music.source),
          loops: loops.size,
          outcomes: outcomes.slice(),
        };
      },
    };
  })();

  // ---- Input ----
  const DOWN = 1, MOVE = 2, UP = 3, CANCEL = 4, SELECT = 6;
  const MOUSE = -1;
  const input = [];
  let mouseDown = false;
  let ended = false;

  function where(x, y) {
    const box = canvas.getBoundingClientRect();
    return { x: x - box.left, y: y - box.top };
  }
  function queue(kind, key, x, y) {
    const p = where(x, y);
    input.push({ kind, key, x: p.x, y: p.y });
  }
  let touchesHeard = 0;  // for the test hook
  function touches(kind) {
    return e => {
      // The browser lets a page cancel only some touches (not those of a scroll it has
      // begun); asking for the others only earns a warning.
      if (e.cancelable) e.preventDefault();
      touchesHeard += e.changedTouches.length;
      for (const t of e.changedTouches) queue(kind, t.identifier & 0x3fffffff, t.clientX, t.clientY);
    };
  }

  let askedFullscreen = false;
  // Once the game has closed, a new touch (not the lifting of one already down) starts
  // it afresh, as opening it again would.
  let restartArmed = false;
  // The moments a browser lets a page start sound and go full screen.
  function userActed(touch) {
    if (ended) {
      if (restartArmed || !touch) location.reload();
      return;
    }
    audio.start();
    if (touch && !askedFullscreen) {
      askedFullscreen = true;
      const root = document.documentElement;
      const ask = root.requestFullscreen || root.webkitRequestFullscreen;
      if (ask) {
        try {
          Promise.resolve(ask.call(root, { navigationUI: 'hide' }))
            .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
            .catch(() => {});
        } catch (e) { /* no full screen here: the game plays in the page */ }
      }
    }
  }

  canvas.addEventListener('touchstart', e => { touches(DOWN)(e); restartArmed = ended; }, { passive: false });
  canvas.addEventListener('touchmove', touches(MOVE), { passive: false });
  canvas.addEventListener('touchend', e => { touches(UP)(e); userActed(true); }, { passive: false });
  canvas.addEventListener('touchcancel', touches(CANCEL), { passive: false });
  canvas.addEventListener('mousedown', e => {
    // The other buttons are presses, as a switch's are.
    if (e.button !== 0) {
      e.preventDefault();
      userActed(false);
      input.push({ kind: SELECT, key: 0, x: 0, y: 0 });
      return;
    }
    e.preventDefault();
    userActed(false);
    if (mouseDown) return;
    mouseDown = true;
    queue(DOWN, MOUSE, e.clientX, e.clientY);
  });
  window.addEventListener('mousemove', e => { if (mouseDown) queue(MOVE, MOUSE, e.clientX, e.clientY); });
  window.addEventListener('mouseup', e => {
    if (e.button !== 0 || !mouseDown) return;
    mouseDown = false;
    queue(UP, MOUSE, e.clientX, e.clientY);
  });
  // Escape is the back key, and only the home screen answers it, by closing the game: a
  // page cannot close, so the game never hears it here (it froze the page until a touch
  // started it afresh).
  window.addEventListener('keydown', e => {
    if (e.key === 'Escape') return;
    userActed(false);
    // Space and Enter are what a single switch sends.
    if ((e.key === ' ' || e.key === 'Enter') && !e.repeat) {
      e.preventDefault();
      input.push({ kind: SELECT, key: 0, x: 0, y: 0 });
    }
  });
  for (const name of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart']) {
    document.addEventListener(name, e => e.preventDefault(), { passive: false });
  }
  // The canvas is fitted again to the page at the next frame (see pageSize), and the game's
  // screen follows from its next scene on.
  const refit = () => { dirty = true; };
  window.addEventListener('resize', refit);
  window.addEventListener('orientationchange', refit);
  document.addEventListener('fullscreenchange', refit);
  document.addEventListener('webkitfullscreenchange', refit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', refit);

  // Leaving the tab is the game's background, coming back its foreground; so is a phone
  // held upright, under its turn-me picture (the same query as the page's style).
  const upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
  const resting = () => document.hidden || upright.matches;
  function tellResting() {
    if (Module.calledRun) Module._kk_web_page_hidden(resting() ? 1 : 0);
  }
  document.addEventListener('visibilitychange', tellResting);
  if (upright.addEventListener) upright.addEventListener('change', tellResting);
  else upright.addListener(tellResting);

  // ---- Offline ----
  // The set of pictures the game reads for this screen ('', '2x/' or '3x/'): only it is
  // fetched, and only it is kept for offline play.
  let pictureFolder = null;
  let offlineAsked = false;
  function pictureSet(folder) {
    pictureFolder = folder;
    if (offlineAsked) keepOffline();
  }
  function keepOffline() {
    navigator.serviceWorker.ready.then(r => r.active && r.active.postMessage({ pictures: pictureFolder }));
  }
  // After the first frame, so that caching every file does not slow the start.
  function afterFirstFrame() {
    audio.fetchAll();
    if ('serviceWorker' in navigator && window.isSecureContext) {
      offlineAsked = true;
      navigator.serviceWorker.register('sw.js').then(() => { if (pictureFolder !== null) keepOffline(); },
        e => console.warn('kidskitchen: no offline play on this page (' + e.message + ')'));
    }
  }

  // ---- Frames ----
  const frameLog = [];
  function frameDone(workMs) {
    if (!testing) return;
    frameLog.push([performance.now(), workMs]);
    if (frameLog.length > 2000) frameLog.splice(0, 1000);
  }

  const endListeners = [];
  // The game has closed (the back key on the home screen): the page rests until a touch
  // starts it afresh.
  function gameEnded() {
    ended = true;
    audio.stopAll();
    audio.hold(true);
    for (const f of endListeners) f();
  }

  // The program's file system: the pictures' headers (their sizes, which the game reads
  // as it lays a screen out) and the sounds' names stand in for the files the browser
  // fetches itself.
  function fileStubs() {
    const FS = Module.FS;
    FS.mkdirTree('/resources');
    for (const name of Object.keys(files.pictures)) {
      const [w, h] = files.pictures[name];
      const header = new Uint8Array(24);
      header.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]);
      new DataView(header.buffer).setUint32(16, w);
      new DataView(header.buffer).setUint32(20, h);
      placeFile(FS, name, header);
    }
    for (const name of files.sounds) placeFile(FS, name, new Uint8Array(0));
    if (files.plan) placeFile(FS, 'picture_plan.txt', new TextEncoder().encode(files.plan));
  }
  function placeFile(FS, name, data) {
    const path = '/resources/' + name;
    const dir = path.substring(0, path.lastIndexOf('/'));
    if (dir !== '/resources') FS.mkdirTree(dir);
    FS.writeFile(path, data);
  }

  // ?assist=gentle or ?assist=switch: a parent's choice for this visit, never stored. Only
  // the two words are passed on; anything else in the address plays as usual.
  function assistAsked() {
    const level = new URLSearchParams(location.search).get('assist');
    return level === 'gentle' || level === 'switch' ? ['--assist', level] : [];
  }

  window.Module = {
    // A player's console stays quiet; a test's hears the advertising moments too.
    arguments: (testing ? ['--trace', '/trace.jsonl', '--ads-to-console'] : []).concat(assistAsked()),
    preRun: [fileStubs],
    // A page opened upright (or hidden) starts resting.
    postRun: [tellResting],
    print: text => console.log(text),
    printErr: text => console.warn(text),
    onAbort: what => loading.fail('the program stopped (' + what + ')'),
  };
  if (loading.instantiate) window.Module.instantiateWasm = loading.instantiate;

  const api = {
    screenSize, pageSize, pictures, pictureSet, draw, audio, input, frameDone, gameEnded,
    // A page moved to a screen of another pixel density keeps its size and may hear of
    // it by no event: the ratio is looked at every frame.
    needsRedraw: () => dirty || forceDraw || (window.devicePixelRatio || 1) !== sizedRatio,
    // A player's page paces itself; only a test's may take over (see below).
    pacedByTest: () => false,
    testFrame: () => false,
  };

  if (testing) {
    // What a test reads the game through; a player's page has none of it.
    const call = (name, ret, types, args) => Module.ccall(name, ret, types, args);
    let waiters = [];
    const origFrameDone = api.frameDone;
    api.frameDone = workMs => {
      origFrameDone(workMs);
      const now = { frames: Module._kk_test_frames(), time: Module._kk_test_time() };
      waiters = waiters.filter(w => !w(now));
    };
    const until = test => new Promise(resolve => {
      if (ended) return resolve({ ended: true });
      waiters.push(now => (now.ended || test(now)) && (resolve(now), true));
    });
    // Paced by the test, the game runs only the frames the test orders, so that it meets
    // the test's touches at the same frames as the headless build meets a replay's.
    let paced = false;
    const orders = [];
    api.pacedByTest = () => paced;
    api.testFrame = () => {
      while (orders.length) {
        if (orders[0].more()) return true;
        orders.shift().resolve();
      }
      return false;
    };
    const order = more => new Promise(resolve => {
      if (ended) return resolve();
      orders.push({ more, resolve });
    });
    endListeners.push(() => {
      waiters = waiters.filter(w => !w({ ended: true }));
      for (const o of orders.splice(0)) o.resolve();
    });
    // What the browser reports of the page beside its console (its interventions, say).
    const reports = [];
    if (window.ReportingObserver) {
      new ReportingObserver(list => {
        for (const r of list) reports.push(r.type + ': ' + (r.body && r.body.message || ''));
      }, { buffered: true }).observe();
    }
    window.kkTest = {
      reports: () => reports.slice(),
      ready: () => !!Module.calledRun && pictures.list.length > 0,
      ended: () => ended,
      trace: () => {
        try {
          return Module.FS.readFile('/trace.jsonl', { encoding: 'utf8' }).split('\n').filter(Boolean).map(JSON.parse);
        } catch (e) { return []; }
      },
      frames: () => Module._kk_test_frames(),
      time: () => Module._kk_test_time(),
      changing: () => !!Module._kk_test_changing(),
      scene: () => call('kk_test_scene', 'string', [], []),
      screens: () => call('kk_test_screens', 'string', [], []).split('\n').filter(Boolean),
      goto: name => !!call('kk_test_goto', 'number', ['string'], [name]),
      set: (name, value) => !!call('kk_test_set', 'number', ['string', 'number'], [name, value]),
      get: name => {
        const known = Module._malloc(4);
        const v = call('kk_test_get', 'number', ['string', 'number'], [name, known]);
        const ok = Module.HEAP32 ? Module.HEAP32[known >> 2] : 1;
        Module._free(known);
        return ok ? v : null;
      },
      // Resolve after `n` more game frames, or once `seconds` of game time have passed.
      afterFrames: n => { const f = Module._kk_test_frames() + n; return until(now => now.frames >= f); },
      afterTime: seconds => { const t = Module._kk_test_time() + seconds; return until(now => now.time >= t - 1e-9); },
      // Takes the pacing (true) or gives it back to the page (false).
      pace: on => { paced = on; },
      // Runs `n` frames, or the frames until a scene change is over (as a replay's expect).
      step: n => { let left = n; return order(() => left-- > 0); },
      stepWhileChanging: () => { let left = 100000; return order(() => Module._kk_test_changing() && left-- > 0); },
      firstFrameMs: () => firstFrameMs,
      frameLog: () => frameLog.slice(),
      itemCount: () => lastItemCount,
      // The game's screen as last drawn, in CSS pixels: [left, top, width, height].
      gameRect: () => lastRect.map(v => v / (window.devicePixelRatio || 1)),
      drawnComplete: () => lastComplete,
      forceDraw: on => { forceDraw = on; },
      audio: () => audio.state(),
      soundsArrived: () => audio.arrived().then(() => true),
      inputPending: () => input.length,
      // Resolves once the page has heard `n` touch events in all. Moves come without
      // waiting for the page (nothing on it scrolls), so a test waits for each.
      touchCount: () => touchesHeard,
      touchesHeard: n => new Promise(resolve => {
        const check = () => (touchesHeard >= n ? resolve(true) : setTimeout(check, 1));
        check();
      }),
    };
  }
  return api;
})();
