// Measures the site in headless Chromium (SwiftShader's WebGL 2, as the browser tests use):
//   start: the bytes a first visit transfers (compressed, as sent) and the milliseconds from
//          navigation to the hub's first frame, each the best of REPEAT fresh profiles;
//   fps:   the frames per second each game draws at 720x1280 while its bot plays, its longest
//          frame and frames over 25 ms, the CPU time per frame of each of the browser's processes
//          and the page's CPU profile (RUN_SECONDS, default 20).
//   node bench/web_page_bench.mjs start|fps SITE_URL [REPEAT]
import { readdirSync, readFileSync } from 'node:fs';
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

// CPU seconds used so far by the browser this bench started (the processes below this one), by
// kind (gpu-process, renderer, browser, ...), read from /proc.
function browserCpuSeconds() {
  const procs = new Map();
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      procs.set(Number(pid), { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]),
                               cmdline: readFileSync(`/proc/${pid}/cmdline`, 'utf8') });
    } catch { /* gone meanwhile */ }
  }
  const mine = (pid) => {
    for (let p = pid; p > 1; p = procs.get(p)?.ppid ?? 0) if (p === process.pid) return true;
    return false;
  };
  const byKind = {};
  for (const [pid, p] of procs) {
    if (pid === process.pid || !mine(pid)) continue;
    const kind = (/--type=([\w-]+)/.exec(p.cmdline) || [null, 'browser'])[1];
    byKind[kind] = (byKind[kind] || 0) + p.ticks / 100;  // utime + stime, in ticks of 1/100 s
  }
  return byKind;
}

// The `count` functions of a CPU profile with the most self time, as "share% name".
function topSelfTime(profile, count) {
  const self = new Map();
  let total = 0;
  for (const node of profile.nodes) {
    const name = node.callFrame.functionName || `(${node.callFrame.url.split('/').pop() || 'program'})`;
    self.set(name, (self.get(name) || 0) + (node.hitCount || 0));
    total += node.hitCount || 0;
  }
  return [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, count)
    .map(([name, hits]) => `${(100 * hits / Math.max(total, 1)).toFixed(1)}% ${name}`);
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
  // Each game's frames over RUN_SECONDS (default 20) after three settling seconds: the rate, the
  // longest frame and the frames over 25 ms (a steady 60 has none); then five seconds of the
  // page's CPU profile, its top entries by self time, to say where the frame goes.
  const seconds = Number(process.env.RUN_SECONDS || 20);
  for (const scene of ['Level1', 'DunLevel1', 'PelGame']) {
    const context = await browser.newContext(portrait);
    const page = await context.newPage();
    await start(page, `${url}?scene=${scene}&seed=1&autoplay=1`);
    await page.waitForTimeout(3000);
    const cpuBefore = browserCpuSeconds();
    const times = await page.evaluate((span) => new Promise((resolve) => {
      const t = [];
      const tick = (now) => { t.push(now); if (now - t[0] < span) requestAnimationFrame(tick); else resolve(t); };
      requestAnimationFrame(tick);
    }), seconds * 1000);
    const gaps = times.slice(1).map((t, i) => t - times[i]);
    const fps = 1000 * gaps.length / (times[times.length - 1] - times[0]);
    console.log(`${scene}: ${fps.toFixed(1)} frames a second at 720x1280 over ${seconds} s, longest frame ` +
                `${Math.max(...gaps).toFixed(1)} ms, ${gaps.filter((g) => g > 25).length} of ${gaps.length} over 25 ms`);
    const cpuAfter = browserCpuSeconds();
    console.log('  CPU per frame by process: ' + Object.keys(cpuAfter).filter((k) => cpuAfter[k] - (cpuBefore[k] || 0) > 0.05)
      .map((k) => `${k} ${(1000 * (cpuAfter[k] - (cpuBefore[k] || 0)) / gaps.length).toFixed(1)} ms`).join(', '));
    const cdp = await context.newCDPSession(page);
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.start');
    await page.waitForTimeout(5000);
    const { profile } = await cdp.send('Profiler.stop');
    console.log(`  page's profile: ${topSelfTime(profile, 8).join(', ')}`);
    await context.close();
  }
} else {
  console.error('usage: node bench/web_page_bench.mjs start|fps SITE_URL [REPEAT]');
  process.exitCode = 2;
}
await browser.close();
