// The page left alone: it rests after 30 s without a touch, draws nothing on its canvas while
// it rests (the browser's frame callback still ticks), and the first touch after plays on.
//   NODE_PATH=build/test/web/node/node_modules node bench/page_rest.js build/test/web/site
// Prints the canvas calls in the first 10 s, by 35 s and from 35 to 40 s, and the scene a
// tap on play then leads to; exits 1 when the resting page drew or the tap did nothing.
const path = require('path');
const { serve, launch, openPage } = require(path.join(__dirname, '..', 'tests', 'web', 'browser'));

const sleep = ms => new Promise(r => setTimeout(r, ms));

(async () => {
  const site = process.argv[2] || path.join(__dirname, '..', 'build', 'test', 'web', 'site');
  const server = await serve(site);
  const chrome = await launch();
  let ok = true;
  try {
    const page = await openPage(chrome.port, 844, 390, 3, true);  // a phone, held across
    await page.load(server.origin + '/?test');
    // Every call that paints the canvas is counted from the page itself.
    await page.evaluate(`(() => {
      window.kkDraws = 0;
      const c = document.querySelector('canvas').getContext('2d');
      for (const f of ['drawImage', 'fillRect', 'clearRect']) {
        const o = c[f];
        c[f] = function (...a) { ++window.kkDraws; return o.apply(this, a); };
      }
    })()`);
    await sleep(10000);
    const early = await page.evaluate('window.kkDraws');
    await sleep(25000);
    const before = await page.evaluate('window.kkDraws');
    await sleep(5000);
    const resting = (await page.evaluate('window.kkDraws')) - before;
    console.log(`canvas calls: first 10 s ${early}; by 35 s ${before}; from 35 to 40 s ${resting}`);
    const rect = await page.evaluate('kkTest.gameRect()');
    const x = rect[0] + rect[2] * 509 / 1024, y = rect[1] + rect[3] * (1 - 235 / 768);
    await page.client.Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(80);
    await page.client.Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
    await sleep(2500);
    const scene = await page.evaluate('kkTest.scene()');
    const marks = (await page.evaluate('kkTest.trace()')).filter(e => e.ev === 'rest' || e.ev === 'wake');
    console.log(`a tap on play after the rest: ${scene}; ${marks.map(e => JSON.stringify(e)).join(' ')}`);
    ok = resting === 0 && scene === 'Level_Screen';
    await page.close();
  } finally {
    chrome.stop();
    server.stop();
  }
  process.exit(ok ? 0 : 1);
})().catch(e => { console.error(e); process.exit(1); });
