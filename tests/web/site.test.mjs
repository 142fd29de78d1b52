// The site in headless Chromium: the hub draws and follows the window, the language button
// rewrites the texts, taps open the games' menus, each game plays under its bot and by touch, progress survives a reload,
// the site plays offline after one visit and a new build replaces what the browser kept, a
// second tab waits for the first, the music plays, the screenshot key downloads, the console
// opens, a browser without WebGL 2 is told so, and nothing in the page reports an error. Run by
// scripts/web-test.sh (node's test runner).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  ask, kStartTimeout, launch, openPage, pixelStats, start, startServer, swipe, tap, touch, waitForAnswer,
} from './browser.mjs';

const site = process.env.POCKET_WEB_SITE || 'build-web/site';
const shots = process.env.POCKET_WEB_SHOTS || 'build-web/test-shots';
const portrait = { viewport: { width: 720, height: 1280 }, hasTouch: true, isMobile: true };
const landscape = { viewport: { width: 1280, height: 720 }, hasTouch: true };
const problems = [];
let server;
let browser;

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await startServer(site);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

// A fresh profile (its own IndexedDB, service worker and cache) with one page.
async function freshPage(options) {
  const context = await browser.newContext(options);
  return { context, page: await openPage(context, problems) };
}

const canvasSize = (page) => page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);

test('the hub draws, fills the window at its pixel ratio and follows a rotation', { timeout: 4 * kStartTimeout }, async () => {
  const { context, page } = await freshPage({ ...portrait, deviceScaleFactor: 2 });
  await start(page, server.url + '?scene=Hub');
  await waitForAnswer(page, 'HubCanvas/Band/Title/Text.text', (t) => t === 'POCKET ARCADE');
  assert.deepEqual(await canvasSize(page), [1440, 2560], 'the canvas has the window\'s device pixels');
  const tall = await page.screenshot({ path: `${shots}/hub-portrait.png` });
  const t = await pixelStats(page, tall);
  assert.ok(t.colours > 40 && t.busy > 0.15, `the portrait hub shows something: ${JSON.stringify(t)}`);
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 2560, null, { timeout: 30_000 });
  await page.waitForTimeout(500);
  const wide = await pixelStats(page, await page.screenshot({ path: `${shots}/hub-landscape.png` }));
  assert.ok(wide.colours > 40 && wide.busy > 0.15, `the landscape hub shows something: ${JSON.stringify(wide)}`);
  await context.close();
});

test('the language button rewrites the texts, in portrait and landscape', { timeout: 4 * kStartTimeout }, async () => {
  // The button sits at the foot's centre: 92 units wide, 30 up in landscape, 96 and 36 in portrait.
  for (const [options, button] of [[portrait, { x: 360, y: 1280 - 36 - 48 }], [landscape, { x: 640, y: 720 - 30 - 46 }]]) {
    const { context, page } = await freshPage(options);
    await start(page, server.url + '?scene=Hub');
    await waitForAnswer(page, 'HubCanvas/Band/Title/Text.text', (t) => t === 'POCKET ARCADE');
    await tap(page, button.x, button.y);
    await waitForAnswer(page, 'HubCanvas/Band/Title/Text.text', (t) => t === '口袋街机');
    assert.notEqual(await ask(page, 'HubCanvas/Band/Subtitle/Text.text'), 'CHOOSE A GAME');
    await page.screenshot({ path: `${shots}/hub-chinese-${options.viewport.width}.png` });
    await tap(page, button.x, button.y);
    await waitForAnswer(page, 'HubCanvas/Band/Title/Text.text', (t) => t === 'POCKET ARCADE');
    await context.close();
  }
});

test('taps walk from the hub into each game\'s menu', { timeout: 3 * 2 * kStartTimeout }, async () => {
  // The cards' PLAY buttons in the landscape hub.
  for (const [x, menu] of [[228, 'VexMenu'], [640, 'DunMenu'], [1052, 'PelMenu']]) {
    const { context, page } = await freshPage(landscape);
    await start(page, `${server.url}?scene=Hub`);
    await tap(page, x, 416);
    await waitForAnswer(page, 'scene', (s) => s === menu, 30_000);
    await page.screenshot({ path: `${shots}/${menu}-touch.png` });
    await context.close();
  }
});

const games = [
  { scene: 'Level1', score: 'GameController/VexGameController.score' },
  { scene: 'DunLevel1', score: 'GameController/DunGameController.score' },
  { scene: 'PelGame', score: 'GameController/PelGameController.score' },
];

test('each game plays under its bot', { timeout: 3 * 4 * kStartTimeout }, async () => {
  for (const game of games) {
    const { context, page } = await freshPage(portrait);
    await start(page, `${server.url}?scene=${game.scene}&seed=1&autoplay=1`);
    assert.equal(await ask(page, 'scene'), game.scene);
    await waitForAnswer(page, game.score, (s) => Number(s) > 0, 90_000);
    await page.screenshot({ path: `${shots}/${game.scene}-bot.png` });
    await context.close();
  }
});

test('the shooter fires where a finger holds, with a second finger down', { timeout: 4 * kStartTimeout }, async () => {
  const { context, page } = await freshPage(portrait);
  await start(page, `${server.url}?scene=Level1&seed=1&device=phone`);
  await page.waitForTimeout(1000);
  await touch(page, 'touchStart', [{ id: 1, x: 360, y: 300 }]);
  await touch(page, 'touchStart', [{ id: 1, x: 360, y: 300 }, { id: 2, x: 600, y: 1100 }]);
  await waitForAnswer(page, 'Shot/VexShot.moveSpeed', (a) => !a.startsWith('error'), 30_000);
  await page.screenshot({ path: `${shots}/Level1-touch.png` });
  await touch(page, 'touchEnd', []);
  await context.close();
});

test('the coin chase follows a finger', { timeout: 4 * kStartTimeout }, async () => {
  const { context, page } = await freshPage(landscape);
  await start(page, `${server.url}?scene=PelGame&seed=1&device=phone`);
  // The how-to-play card's button, then a drag across the garden.
  await tap(page, 640, 626);
  await page.waitForTimeout(500);
  const before = await ask(page, 'GameController/PelGameController.targetPosition');
  await touch(page, 'touchStart', [{ x: 200, y: 200 }]);
  for (let i = 1; i <= 10; i++) {
    await page.waitForTimeout(50);
    await touch(page, 'touchMove', [{ x: 200 + 60 * i, y: 200 + 20 * i }]);
  }
  await waitForAnswer(page, 'GameController/PelGameController.targetPosition', (a) => a !== before, 30_000);
  await touch(page, 'touchEnd', []);
  await page.screenshot({ path: `${shots}/PelGame-touch.png` });
  await context.close();
});

test('coins earned by swipes in the lane game survive a reload', { timeout: 6 * kStartTimeout }, async () => {
  const { context, page } = await freshPage(portrait);
  await start(page, `${server.url}?scene=DunLevel1&seed=1&device=phone`);
  // Forward is a swipe up and to the right (the first are swallowed until the level has
  // settled); the storm then catches the idle character.
  const end = Date.now() + 60_000;
  while (Number(await ask(page, 'GameController/DunGameController.score')) < 3) {
    assert.ok(Date.now() < end, 'the character hops forward on swipes');
    await swipe(page, { x: 300, y: 800 }, { x: 450, y: 650 });
    await page.waitForTimeout(300);
  }
  const coins = await waitForAnswer(page, 'setting Dunmarra_Coins', (c) => Number(c) > 0, 120_000);
  await page.screenshot({ path: `${shots}/DunLevel1-touch.png` });
  await page.evaluate(() => window.pocketArcade.flushed());
  await page.reload();
  await page.waitForFunction(() => window.pocketArcade && window.pocketArcade.firstFrameMs !== null, null, { timeout: kStartTimeout });
  assert.equal(await ask(page, 'setting Dunmarra_Coins'), coins);
  await context.close();
});

test('after one visit the site plays offline', { timeout: 4 * kStartTimeout }, async () => {
  const { context, page } = await freshPage(portrait);
  await start(page, `${server.url}?scene=Hub`);
  assert.equal(await page.evaluate(() => window.pocketArcade.offlineReady), true);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60_000 });
  await context.setOffline(true);
  await page.goto(`${server.url}?scene=PelGame&seed=2&autoplay=1`);
  await page.waitForFunction(() => window.pocketArcade && window.pocketArcade.firstFrameMs !== null, null, { timeout: kStartTimeout });
  await waitForAnswer(page, 'GameController/PelGameController.score', (s) => Number(s) > 0, 90_000);
  await context.close();
});

test('a new build replaces what the browser kept', { timeout: 4 * kStartTimeout }, async () => {
  // A copy of the site whose worker then changes, as the next build's would.
  const copy = mkdtempSync(join(tmpdir(), 'pocket-site-'));
  cpSync(site, copy, { recursive: true });
  const own = await startServer(copy);
  try {
    const { context, page } = await freshPage(portrait);
    await start(page, `${own.url}?scene=Hub`);
    assert.equal(await page.evaluate(() => window.pocketArcade.offlineReady), true);
    const version = /const VERSION = '([0-9a-f]+)'/.exec(readFileSync(join(copy, 'sw.js'), 'utf8'))[1];
    const kept = () => page.evaluate(() => caches.keys());
    await page.waitForFunction((v) => caches.keys().then((k) => k.includes('pocket-arcade-' + v)), version, { timeout: 60_000 });
    const worker = readFileSync(join(copy, 'sw.js'), 'utf8').replace(version, 'next' + version);
    rmSync(join(copy, 'sw.js.gz'));
    writeFileSync(join(copy, 'sw.js'), worker);
    await page.reload();
    await page.waitForFunction((v) => caches.keys().then((k) => k.length === 1 && k[0] === 'pocket-arcade-next' + v),
                               version, { timeout: 60_000 }).catch(async (e) => {
      throw new Error(`${e.message}; caches: ${JSON.stringify(await kept())}`);
    });
    await context.close();
  } finally {
    await own.stop();
    rmSync(copy, { recursive: true, force: true });
  }
});

test('a second tab waits while the first plays, and takes over when it closes', { timeout: 4 * kStartTimeout }, async () => {
  const context = await browser.newContext(portrait);
  const first = await openPage(context, problems);
  await start(first, `${server.url}?scene=Hub`);
  const second = await openPage(context, problems);
  await second.goto(`${server.url}?scene=Hub`);
  await second.waitForFunction(() => /another tab/.test(document.getElementById('status').textContent), null, { timeout: 30_000 });
  assert.equal(await second.evaluate(() => window.pocketArcade.started), false);
  await first.close();
  await second.waitForFunction(() => window.pocketArcade && window.pocketArcade.firstFrameMs !== null, null, { timeout: kStartTimeout });
  await context.close();
});

test('the music player plays its Ogg tracks', { timeout: 2 * kStartTimeout }, async () => {
  const { context, page } = await freshPage(portrait);
  await start(page, `${server.url}?scene=Music`);
  await waitForAnswer(page, 'MusicCanvas/NowPlaying/Text.text', (t) => /\(000:0[2-9]\//.test(t), 60_000);
  await context.close();
});

test('the screenshot key downloads the picture and keeps it out of the saved folder', { timeout: 2 * kStartTimeout }, async () => {
  const { context, page } = await freshPage({ ...landscape, acceptDownloads: true });
  await start(page, `${server.url}?scene=Hub`);
  const download = page.waitForEvent('download', { timeout: 30_000 });
  await page.keyboard.press('w');
  assert.match((await download).suggestedFilename(), /\.png$/);
  assert.deepEqual(await page.evaluate(() => Module.FS.readdir('/data').filter((f) => f.endsWith('.png'))), []);
  await context.close();
});

test('the back-quote key opens the on-screen log console', { timeout: 2 * kStartTimeout }, async () => {
  const { context, page } = await freshPage(landscape);
  await start(page, `${server.url}?scene=Hub`);
  assert.equal(await ask(page, 'Console/Msg.openDebug'), 'false');
  await page.keyboard.press('Backquote');
  await waitForAnswer(page, 'Console/Msg.openDebug', (a) => a === 'true', 10_000);
  await page.screenshot({ path: `${shots}/hub-console.png` });
  await context.close();
});

test('without WebGL 2 the page says so in both languages', { timeout: kStartTimeout }, async () => {
  const { context, page } = await freshPage(portrait);
  await page.addInitScript(() => {
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
    };
  });
  await page.goto(`${server.url}?scene=Hub`);
  await page.waitForFunction(() => /WebGL 2/.test(document.getElementById('status').textContent), null, { timeout: 30_000 });
  assert.match(await page.evaluate(() => document.getElementById('status').textContent), /需要 WebGL 2/);
  assert.equal(await page.evaluate(() => window.pocketArcade.started), false);
  await context.close();
});

test('no page reported an error', () => {
  assert.deepEqual(problems, []);
});
