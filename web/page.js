// The page around the app: checks for WebGL 2, lets one tab play at a time, shows the loading
// bar, keeps the app's data folder (/data, settings.db) in IndexedDB, registers the service
// worker that keeps the site for offline play, and starts the app with the address's
// ?scene=NAME&seed=N&autoplay=1&device=KIND. The app calls Module.pocketPersist after every committed write
// of its settings, Module.pocketFirstFrame after its first frame and Module.pocketDownload with
// a finished screenshot. window.pocketArcade shows the page's state to tests and benchmarks.
'use strict';
(() => {
  const cover = document.getElementById('cover');
  const fill = document.getElementById('fill');
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const chinese = /^zh\b/i.test(navigator.language || '');
  const say = (en, zh) => (chinese ? zh + '\n' + en : en + '\n' + zh);
  // A Chinese browser installs the app under its Chinese name.
  if (chinese) document.getElementById('manifest').href = 'manifest-zh.webmanifest';
  const state = window.pocketArcade = {
    started: false, firstFrameMs: null, persisted: 0, persistErrors: 0,
    flushed: () => Promise.resolve(), offlineReady: null,
  };

  function message(text) {
    cover.classList.add('message');
    cover.classList.remove('gone');
    status.textContent = text;
  }

  function hasWebGL2() {
    try { return !!document.createElement('canvas').getContext('webgl2'); } catch (e) { return false; }
  }

  // The app's files change only with a new build, and the worker keeps them for offline play.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) {
      state.offlineReady = Promise.resolve(false);
      return;
    }
    state.offlineReady = navigator.serviceWorker.register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then(() => true, (e) => { console.warn('offline play unavailable: ' + e); return false; });
  }

  // One tab plays: the others wait, saying so, and take over when it closes. Two tabs writing
  // the same store would overwrite each other's progress.
  function oneTab(start) {
    if (!navigator.locks) { start(); return; }
    navigator.locks.request('pocket-arcade-player', { ifAvailable: true }, (lock) => {
      if (lock) { start(); return new Promise(() => {}); }
      message(say('Pocket Arcade is open in another tab. Close it to play here.',
                  '口袋街机已在另一个标签页中打开。关闭它即可在这里玩。'));
      navigator.locks.request('pocket-arcade-player', () => {
        location.reload();
        return new Promise(() => {});
      });
      return undefined;
    });
  }

  // Copies the data folder to IndexedDB; a request while a copy runs starts one more after it,
  // so the last committed write is always copied.
  let copying = null;
  let again = false;
  function persist() {
    if (copying) { again = true; return copying; }
    copying = new Promise((resolve) => {
      Module.FS.syncfs(false, (err) => {
        if (err) { state.persistErrors++; console.warn('saving progress failed: ' + err); }
        else state.persisted++;
        resolve();
      });
    }).then(() => {
      copying = null;
      if (again) { again = false; return persist(); }
      return undefined;
    });
    return copying;
  }

  function mountData() {
    const FS = Module.FS;
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    Module.addRunDependency('pocket-data');
    FS.syncfs(true, (err) => {
      if (err) console.warn('reading saved progress failed: ' + err);
      Module.removeRunDependency('pocket-data');
    });
  }

  function download(path) {
    const bytes = Module.FS.readFile(path);
    const url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = path.split('/').pop();
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function progress(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m) {
      const percent = Math.floor(100 * Number(m[1]) / Math.max(1, Number(m[2])));
      fill.style.width = percent + '%';
      status.textContent = say('Loading ' + percent + '%', '加载中 ' + percent + '%');
    } else if (text) {
      status.textContent = say('Starting…', '正在启动…');
    }
  }

  function args() {
    const q = new URLSearchParams(location.search);
    const a = [];
    const scene = q.get('scene');
    if (scene) a.push('--scene', scene);
    const seed = q.get('seed');
    if (seed) a.push('--seed', seed);
    if (q.get('autoplay') === '1') a.push('--autoplay');
    // A touch screen is a phone to the games' start prompts and swipes.
    const device = q.get('device') || (matchMedia('(pointer: coarse)').matches ? 'phone' : null);
    if (device) a.push('--device', device);
    return a;
  }

  function start() {
    state.started = true;
    status.textContent = say('Loading 0%', '加载中 0%');
    window.Module = {
      canvas,
      arguments: args(),
      preRun: [mountData],
      setStatus: progress,
      print: (t) => console.log(t),
      printErr: (t) => console.log(t),
      pocketPersist: persist,
      pocketDownload: download,
      pocketFirstFrame: () => {
        state.firstFrameMs = performance.now();
        cover.classList.add('gone');
        canvas.focus();
      },
      onAbort: (what) => message(say('Pocket Arcade stopped: ' + what, '口袋街机已停止：' + what)),
    };
    state.flushed = () => (copying || Promise.resolve());
    // "scene", "setting KEY" or a field path such as "GameController/PelGameController.score".
    state.query = (question) => Module.ccall('pocket_page_query', 'string', ['string'], [question]);
    // A hidden page may be closed without another word: its progress is copied now.
    document.addEventListener('visibilitychange', () => { if (document.hidden && Module.FS) persist(); });
    window.addEventListener('pagehide', () => { if (Module.FS) persist(); });
    const script = document.createElement('script');
    script.src = 'app.js';
    script.onerror = () => message(say('The game could not be loaded. Check the connection and reload.',
                                       '无法加载游戏。请检查网络后重新加载。'));
    document.body.appendChild(script);
  }

  registerWorker();
  if (!hasWebGL2()) {
    message(say('This browser cannot show Pocket Arcade: it needs WebGL 2. Try a current Chrome, Firefox, Safari or Edge.',
                '此浏览器无法显示口袋街机：需要 WebGL 2。请使用最新的 Chrome、Firefox、Safari 或 Edge。'));
    return;
  }
  oneTab(start);
})();
