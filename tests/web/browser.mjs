// What the browser tests share: the site's server, a headless Chromium on WebGL 2 (Debian's,
// through SwiftShader), pages with their console watched, touches, the app's own answers
// (window.pocketArcade.query), and pixel counts of screenshots.
import { spawn, execFileSync } from 'node:child_process';
import { once } from 'node:events';
import { chromium } from 'playwright-core';

export const kStartTimeout = 120_000;  // a fresh 2-core machine compiles the module slowly

// Starts scripts/web/serve.mjs on a free port; resolves to { url, stop }.
export async function startServer(site) {
  const server = spawn(process.execPath, ['scripts/web/serve.mjs', site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  let text = '';
  for await (const chunk of server.stdout) {
    text += chunk;
    const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
    if (m) return { url: m[1], stop: async () => { server.kill(); await once(server, 'exit'); } };
  }
  throw new Error('the server did not start: ' + text);
}

// The installed Chromium: Debian's, found on PATH, never a downloaded one.
export async function launch() {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath, args });
}

// A page whose console errors, uncaught exceptions and app error lines are collected.
export async function openPage(context, problems) {
  const page = await context.newPage();
  page.on('console', (m) => {
    const text = m.text();
    if (m.type() === 'error' || /^error: /.test(text)) problems.push(`${page.url()}: console ${m.type()}: ${text}`);
  });
  page.on('pageerror', (e) => problems.push(`${page.url()}: uncaught: ${e.message}`));
  return page;
}

// Goes to `address` and waits for the app's first frame.
export async function start(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => window.pocketArcade && window.pocketArcade.firstFrameMs !== null, null,
                             { timeout: kStartTimeout });
}

export const ask = (page, question) => page.evaluate((q) => window.pocketArcade.query(q), question);

// Waits until the app's answer to `question` passes `test` (polling; timeout in ms).
export async function waitForAnswer(page, question, test, timeout = 60_000) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await ask(page, question);
    if (test(last)) return last;
    if (Date.now() > end) throw new Error(`"${question}" never passed; last answer: ${JSON.stringify(last)}`);
    await page.waitForTimeout(250);
  }
}

// Fingers through the DevTools protocol, so several can be down at once. `points` are
// [{id, x, y}] in CSS pixels from the top left.
// One protocol session per page: the browser keeps the fingers down per session.
const sessions = new WeakMap();
export async function touch(page, type, points) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  await sessions.get(page).send('Input.dispatchTouchEvent',
                                { type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id ?? 0 })) });
}

export async function tap(page, x, y) {
  await touch(page, 'touchStart', [{ x, y }]);
  await page.waitForTimeout(80);
  await touch(page, 'touchEnd', []);
}

export async function swipe(page, from, to, steps = 6) {
  await touch(page, 'touchStart', [from]);
  for (let i = 1; i <= steps; i++) {
    await page.waitForTimeout(16);
    await touch(page, 'touchMove', [{ x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps }]);
  }
  await touch(page, 'touchEnd', []);
}

// The distinct colours of a screenshot (counted in the page, whose image decoder reads PNG)
// and the share of pixels that differ from the most common one.
export async function pixelStats(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const counts = new Map();
    for (let i = 0; i < d.length; i += 16) {
      const k = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
      counts.set(k, (counts.get(k) || 0) + 1);
    }
    const most = Math.max(...counts.values());
    const total = d.length / 16;
    return { colours: counts.size, busy: 1 - most / total };
  }, png.toString('base64'));
}
