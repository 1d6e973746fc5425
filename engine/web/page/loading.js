// The page while the game arrives: the cup fills as the program and then the first screen's
// pictures come in, and when they cannot (a file that is not there, a connection that
// dropped or stays silent) a message (a picture, and words for the parent) with a button
// that tries again. The program is fetched here, so its bytes can be counted; page.js hands
// it to the game (KKLoad.instantiate) and says how far the first screen is.
'use strict';

var KKLoad = (function () {
  const loading = document.getElementById('loading');
  const level = document.getElementById('level');
  const problem = document.getElementById('problem');
  // From now on this script says when the message shows, not the page's style.
  problem.classList.add('watched');

  // Nothing arriving for this long means the game will not load.
  const SILENCE_MS = 8000;
  // The cup: the program fills most of it, the first screen's pictures the rest.
  const PROGRAM_SHARE = 0.6;
  let program = 0, pictures = 0, filled = 0;
  let heard = performance.now();
  let finished = false, failed = false;

  function fill() {
    const f = PROGRAM_SHARE * program + (1 - PROGRAM_SHARE) * pictures;
    if (f <= filled) return;
    filled = Math.min(1, f);
    // From under the cup (158) to the tip of the swirl (6).
    level.setAttribute('y', String(158 - 152 * filled));
  }
  function arrived() {
    heard = performance.now();
  }

  function fail(why) {
    if (finished || failed) return;
    failed = true;
    console.warn('kidskitchen: the game could not load: ' + why);
    loading.style.display = 'none';
    problem.classList.add('shown');
  }

  // A page left or held upright stops its frames, and so its pictures: that is no silence.
  const upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
  const watch = setInterval(() => {
    if (finished || failed) return clearInterval(watch);
    if (document.hidden || upright.matches) return arrived();
    if (performance.now() - heard > SILENCE_MS) fail('nothing arrived for ' + SILENCE_MS / 1000 + ' s');
  }, 500);

  for (const name of ['files.js', 'page.js', 'kidskitchen.js']) {
    const script = document.querySelector('script[src="' + name + '"]');
    script.addEventListener('load', arrived);
    script.addEventListener('error', () => fail(name + ' did not arrive'));
  }

  // Read as it arrives (the browser's preload of it is taken up), and handed on as a stream
  // so the browser compiles it meanwhile.
  const wasm = fetch('kidskitchen.wasm').then(response => {
    if (!response.ok) throw new Error('kidskitchen.wasm answered ' + response.status + ' ' + response.statusText);
    const total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !total) return response;
    const reader = response.body.getReader();
    let got = 0;
    const body = new ReadableStream({
      async pull(out) {
        try {
          const { done, value } = await reader.read();
          if (done) return out.close();
          arrived();
          got += value.byteLength;
          program = got / total;
          fill();
          out.enqueue(value);
        } catch (e) {
          fail('kidskitchen.wasm stopped arriving (' + e.message + ')');
          out.error(e);
        }
      },
    }, { highWaterMark: 1 << 30, size: chunk => chunk.byteLength });
    return new Response(body, { headers: { 'Content-Type': 'application/wasm' } });
  });
  wasm.catch(e => fail(e.message));

  return {
    // The program's instantiation, as emscripten asks for it (Module.instantiateWasm).
    instantiate(imports, receive) {
      wasm.then(response => (WebAssembly.instantiateStreaming
        ? WebAssembly.instantiateStreaming(response, imports)
        : response.arrayBuffer().then(bytes => WebAssembly.instantiate(bytes, imports))))
        .then(made => {
          program = 1;
          fill();
          arrived();
          receive(made.instance, made.module);
        }, e => fail('the program could not start (' + e.message + ')'));
      return {};
    },
    // The share of the first screen's pictures in (or given up on).
    pictures(share) {
      if (share > pictures) arrived();
      pictures = Math.max(pictures, share);
      fill();
    },
    fail,
    failed: () => failed,
    // The first screen is whole on the canvas.
    done() {
      if (finished) return;
      finished = true;
      loading.remove();
      problem.classList.remove('shown');
    },
    filled: () => filled,
  };
})();
