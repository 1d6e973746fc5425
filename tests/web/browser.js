// What the browser test and the web benchmark share: the site served on this machine by a
// plain static server, Debian's Chromium headless, and a DevTools client on one page of it
// that notes every console message, page error and request.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const CDP = require('chrome-remote-interface');

const CHROMIUM = process.env.KK_CHROMIUM || '/usr/bin/chromium';

// Resolves with what a child process prints first that matches `pattern`.
function waitForLine(child, stream, pattern, what) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error(what + ' did not start: ' + seen.slice(-500))), 30000);
    child[stream].on('data', chunk => {
      seen += chunk.toString();
      const m = seen.match(pattern);
      if (m) {
        clearTimeout(timer);
        resolve(m);
      }
    });
    child.on('exit', code => reject(new Error(what + ' ended (status ' + code + '): ' + seen.slice(-500))));
  });
}

// The same server scripts/web uses, on a free port of the loopback address.
async function serve(dir) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  server.stderr.on('data', () => {});  // one line a request
  const m = await waitForLine(server, 'stdout', /port (\d+)/, 'the static server');
  return { origin: 'http://127.0.0.1:' + m[1], stop: () => server.kill() };
}

async function launch() {
  if (!fs.existsSync(CHROMIUM)) throw new Error('no browser at ' + CHROMIUM);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kk-chromium-'));
  // The window is larger than any page the tests open: a touch beyond the window's edge
  // reaches the page as one it may not cancel.
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--mute-audio', '--screen-info={1920x1080}', '--window-size=1920,1080', '--user-data-dir=' + profile, '--remote-debugging-port=0'];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = spawn(CHROMIUM, args.concat(['about:blank']), { stdio: ['ignore', 'ignore', 'pipe'] });
  const m = await waitForLine(browser, 'stderr', /DevTools listening on ws:\/\/[^:]+:(\d+)\//, 'Chromium');
  const port = Number(m[1]);
  return {
    port,
    stop: () => {
      browser.kill();
      setTimeout(() => fs.rmSync(profile, { recursive: true, force: true }), 500).unref();
    },
  };
}

// A page of the browser at `width` x `height` CSS pixels, `ratio` device pixels to each,
// with touch (a phone's or tablet's screen when `mobile`). Everything it logs or requests is
// kept in `notes`: the browser's own warnings too, and every intervention it makes.
async function openPage(port, width, height, ratio = 1, mobile = false) {
  const target = await CDP.New({ port, url: 'about:blank' });
  const client = await CDP({ port, target });
  const { Page, Runtime, Network, Emulation, Log } = client;
  const notes = { console: [], errors: [], warnings: [], reports: [], requests: [] };
  Runtime.consoleAPICalled(e => notes.console.push({
    type: e.type, text: e.args.map(a => (a.value !== undefined ? String(a.value) : a.description || '')).join(' '),
  }));
  Runtime.exceptionThrown(e => notes.errors.push(e.exceptionDetails.exception
    ? e.exceptionDetails.exception.description : e.exceptionDetails.text));
  Log.entryAdded(e => {
    const { level, source, text, url } = e.entry;
    if (level === 'error') notes.errors.push(text + ' ' + (url || ''));
    else if (level === 'warning' || source === 'intervention') notes.warnings.push(`${source} ${level}: ${text}`);
  });
  Network.requestWillBeSent(e => notes.requests.push(e.request.url));
  await Promise.all([Page.enable(), Runtime.enable(), Network.enable(), Log.enable()]);
  const size = { width, height };
  // Another screen for the page, as turning a phone or the browser's bar hiding gives.
  async function resize(w, h, r = ratio, m = mobile) {
    size.width = w;
    size.height = h;
    await Emulation.setDeviceMetricsOverride({ width: w, height: h, deviceScaleFactor: r, mobile: m, screenWidth: w, screenHeight: h });
  }
  await resize(width, height);
  await Emulation.setTouchEmulationEnabled({ enabled: true, maxTouchPoints: 5 });

  async function evaluate(expression) {
    const r = await Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) {
      throw new Error('in the page: ' + expression + ': ' +
        (r.exceptionDetails.exception ? r.exceptionDetails.exception.description : r.exceptionDetails.text));
    }
    return r.result.value;
  }
  async function waitFor(expression, what, seconds = 20) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      if (await evaluate(expression)) return;
      if (Date.now() > until) throw new Error('timed out waiting for ' + what);
      await new Promise(r => setTimeout(r, 20));
    }
  }
  async function load(url) {
    await Page.navigate({ url });
    await waitFor('typeof kkTest === "object" && kkTest.ready() && kkTest.firstFrameMs() !== null',
      'the first frame of ' + url);
  }
  // PNG bytes of what the page shows, one pixel per device pixel.
  async function screenshot() {
    const shot = await Page.captureScreenshot({ format: 'png', clip: { x: 0, y: 0, width: size.width, height: size.height, scale: 1 } });
    return Buffer.from(shot.data, 'base64');
  }
  // Hides the page as leaving it for another window does (and shows it again).
  async function hide(hidden) {
    const { windowId } = await client.Browser.getWindowForTarget();
    // A window the page took full screen is restored before it can be minimised.
    await client.Browser.setWindowBounds({ windowId, bounds: { windowState: 'normal' } });
    if (hidden) await client.Browser.setWindowBounds({ windowId, bounds: { windowState: 'minimized' } });
    await waitFor(`document.hidden === ${hidden}`, hidden ? 'the page to hide' : 'the page to show');
  }
  return { client, notes, evaluate, waitFor, load, screenshot, hide, resize,
    get width() { return size.width; }, get height() { return size.height; },
    // The browser's reports of the page are read before it goes.
    close: async () => {
      try {
        notes.reports = await evaluate('typeof kkTest === "object" ? kkTest.reports() : []');
      } catch (e) { /* a page that never loaded has none */ }
      await client.close();
    } };
}

module.exports = { serve, launch, openPage };
