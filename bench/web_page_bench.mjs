// Measures the site in headless Chromium (SwiftShader's WebGL 2, as the browser tests use):
//   start: the bytes a first visit transfers (compressed, as sent) and the milliseconds from
//          navigation to the hub's first frame, each the best of REPEAT fresh profiles;
//   fps:   the frames per second each game draws at 720x1280 while its bot plays.
//   node bench/web_page_bench.mjs start|fps SITE_URL [REPEAT]
import { launch, start } from '../tests/web/browser.mjs';

const [mode, url, repeat = '3'] = process.argv.slice(2);
const browser = await launch();
const portrait = { viewport: { width: 720, height: 1280 }, hasTouch: true, isMobile: true };

async function firstVisit() {
  const context = await browser.newContext(portrait);
  const page = await context.newPage();
  let bytes = 0;
  const count = async (request) => {
    const sizes = await request.sizes();
    bytes += sizes.responseBodySize + sizes.responseHeadersSize;
  };
  const pending = [];
  context.on('requestfinished', (request) => pending.push(count(request)));
  await start(page, url + '?scene=Hub');
  const ms = await page.evaluate(() => window.pocketArcade.firstFrameMs);
  // What the service worker fetches for offline play counts too (mostly revalidations).
  await page.evaluate(() => window.pocketArcade.offlineReady);
  await page.waitForTimeout(1000);
  await Promise.all(pending);
  await context.close();
  return { bytes, ms };
}

if (mode === 'start') {
  const runs = [];
  for (let i = 0; i < Number(repeat); i++) runs.push(await firstVisit());
  const best = (k) => Math.min(...runs.map((r) => r[k]));
  console.log(`first visit: ${(best('bytes') / 1e6).toFixed(2)} MB transferred (best of ${runs.length}: ` +
              runs.map((r) => (r.bytes / 1e6).toFixed(2)).join(', ') + ')');
  console.log(`hub's first frame: ${best('ms').toFixed(0)} ms after navigation (best of ${runs.length}: ` +
              runs.map((r) => r.ms.toFixed(0)).join(', ') + ')');
} else if (mode === 'fps') {
  for (const scene of ['Level1', 'DunLevel1', 'PelGame']) {
    const context = await browser.newContext(portrait);
    const page = await context.newPage();
    await start(page, `${url}?scene=${scene}&seed=1&autoplay=1`);
    await page.waitForTimeout(3000);
    const fps = await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const t0 = performance.now();
      const tick = (t) => { frames++; if (t - t0 < 10000) requestAnimationFrame(tick); else resolve(frames * 1000 / (t - t0)); };
      requestAnimationFrame(tick);
    }));
    console.log(`${scene}: ${fps.toFixed(1)} frames a second at 720x1280`);
    await context.close();
  }
} else {
  console.error('usage: node bench/web_page_bench.mjs start|fps SITE_URL [REPEAT]');
  process.exitCode = 2;
}
await browser.close();
