// The browser build end to end in headless Chromium at a phone's size: it
// loads, draws the field and the counters, plays under a held touch, opens the
// toolkit gallery and answers a tap. Needs build-web/ (scripts/build-web.sh);
// without it the run fails, it does not skip. Screenshots and measurements go
// to build-web/test-output/.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

import { serveFolder } from '../../scripts/serve-web.mjs';
import { Browser } from './Cdp.mjs';
import { changedShare, decodePng, regionStats } from './Png.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = path.resolve(process.env.DEEPVEIN_WEB_DIR || path.join(root, 'build-web'));
const outDir = path.join(webDir, 'test-output');
const phone = { width: 412, height: 915, scale: 2.6 };
// Generous: SwiftShader draws a 1071x2379 frame on the CPU of a busy machine.
const kLoadMs = 120000;

let server, browser, page, base;
const metrics = {};

function withDeadline(promise, ms, what) {
  let timer;
  return Promise.race([
    promise.finally(() => clearTimeout(timer)),
    new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(`${what}: nothing after ${ms} ms`)), ms); }),
  ]);
}

function evaluate(expression, ms = 60000) {
  return withDeadline(page.evaluate(expression), ms, expression);
}

function pageReport() {
  return `\n--- page console (last lines) ---\n${page.console.slice(-25).join('\n')}`;
}

// Loads the game with `query` and waits for its first frames.
async function load(query) {
  await page.goto(`${base}/index.html${query}`);
  const started = await evaluate(
    `new Promise((resolve) => {
       (function check() {
         if (deepvein.errors.length) resolve({ errors: deepvein.errors });
         else if (deepvein.frameCount() >= 1) resolve({ firstFrameMs: deepvein.firstFrameMs() - deepvein.loadStartMs });
         else requestAnimationFrame(check);
       })();
     })`, kLoadMs);
  assert.ok(!started.errors, `the game reported errors while starting: ${started.errors}${pageReport()}`);
  return started;
}

async function shot(name) {
  const png = await page.screenshot();
  fs.writeFileSync(path.join(outDir, `${name}.png`), png);
  return decodePng(png);
}

async function frames(n) {
  await evaluate(`deepvein.waitFrames(${n})`);
}

before(async () => {
  const index = path.join(webDir, 'index.html');
  if (!fs.existsSync(index)) throw new Error(`${index} is missing: build it with scripts/build-web.sh`);
  fs.mkdirSync(outDir, { recursive: true });
  ({ server } = await serveFolder(webDir));
  base = `http://127.0.0.1:${server.address().port}`;
  browser = await Browser.launch();
  page = await browser.newPage();
  await page.emulatePhone(phone.width, phone.height, phone.scale);
});

after(async () => {
  fs.writeFileSync(path.join(outDir, 'metrics.json'), JSON.stringify(metrics, null, 2) + '\n');
  console.log(`browser metrics: ${JSON.stringify(metrics)}`);
  if (browser) await browser.close();
  if (server) server.close();
});

test('the files a phone downloads stay under 3 MB compressed', () => {
  let raw = 0, gz = 0;
  for (const f of ['index.html', 'deepvein.js', 'deepvein.wasm', 'deepvein.data']) {
    const body = fs.readFileSync(path.join(webDir, f));
    raw += body.length;
    gz += zlib.gzipSync(body, { level: 9 }).length;
  }
  metrics.downloadBytes = raw;
  metrics.downloadGzipBytes = gz;
  assert.ok(gz < 3 * 1024 * 1024, `compressed download is ${gz} bytes`);
});

test('the mine shows the field and the counters at phone size', async () => {
  // Record 2 is the quick tuning: a held finger bursts blocks within a few dozen frames.
  const started = await load('?seed=1&param=2&trace=1&fixed-step=1');
  metrics.firstFrameMs = Math.round(started.firstFrameMs);
  metrics.firstFrameSinceNavigationMs = Math.round(await evaluate('deepvein.firstFrameMs()'));
  await frames(30);
  const size = await evaluate(`[document.getElementById('canvas').width, document.getElementById('canvas').height]`);
  assert.deepEqual(size, [Math.round(phone.width * phone.scale), Math.round(phone.height * phone.scale)],
    'the canvas has the page size times the device pixel ratio');
  const image = await shot('mine');
  const field = regionStats(image, 0.1, 0.35, 0.9, 0.8);
  assert.ok(field.colours >= 12 && field.deviation > 8,
    `the field looks blank: ${JSON.stringify(field)}${pageReport()}`);
  const counters = regionStats(image, 0.0, 0.0, 1.0, 0.12);
  assert.ok(counters.brightShare > 0.002 && counters.deviation > 10,
    `no counters at the top: ${JSON.stringify(counters)}${pageReport()}`);
});

function percentiles(values) {
  const v = values.slice().sort((a, b) => a - b);
  return { frames: v.length, median: +v[Math.floor(v.length / 2)].toFixed(2), p90: +v[Math.floor(v.length * 0.9)].toFixed(2) };
}

// Makes the page look hidden or shown to the game, as switching tabs or apps does.
function setPageHidden(hidden) {
  return evaluate(`(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => '${hidden ? 'hidden' : 'visible'}' });
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
}

const countEvents = `deepvein.trace().reduce((c, e) => {
  const key = e.event === 'pointer' ? 'pointer ' + e.state : e.event;
  c[key] = (c[key] || 0) + 1;
  return c;
}, {})`;

test('a held touch on the field strikes, damages and bursts blocks', async () => {
  const x = phone.width / 2, y = phone.height * 0.6;
  await page.touch('touchStart', x, y);
  const held = await evaluate(
    `deepvein.waitFor(() => {
       const seen = new Set(deepvein.trace().map((e) => e.event));
       return seen.has('strike') && seen.has('damage') && seen.has('burst');
     }, 1800)`, 600000);
  const counts = await evaluate(countEvents);
  metrics.heldTouchTrace = counts;
  assert.ok(held, `after holding, the trace has ${JSON.stringify(counts)}${pageReport()}`);
  for (const event of ['pointer down', 'strike', 'damage', 'burst']) {
    assert.ok(counts[event] > 0, `no ${event} in the trace: ${JSON.stringify(counts)}`);
  }
  assert.equal(counts['pointer up'] ?? 0, 0, 'the finger is still down');
  // (Headless Chromium lets sound start without a touch, so only "running" is checked.)
  assert.equal(await evaluate('deepvein.audioState()'), 'running', 'the sound runs');

  // Frame times while playing, on software WebGL.
  await frames(60);
  metrics.frameWorkMs = percentiles((await evaluate('deepvein.frameTimes()')).slice(-60));
  metrics.frameIntervalMs = percentiles((await evaluate('deepvein.frameIntervals()')).slice(-60));
  await shot('mine-played');

  // Hiding the page pauses the game, which lets go of the finger it can no longer see.
  await setPageHidden(true);
  await frames(3);
  await setPageHidden(false);
  await frames(3);
  const afterHide = await evaluate(countEvents);
  assert.equal(afterHide['pointer up'], 1, `hiding the page did not release the pointer: ${JSON.stringify(afterHide)}`);
  await page.touch('touchEnd', x, y);
  await frames(3);
  assert.equal((await evaluate(countEvents))['pointer up'], 1, 'the released touch is not let go twice');
});

test('the toolkit gallery opens and a tapped button answers', async () => {
  await load('?scene=ZubkitGallery');
  await frames(20);
  const before = await shot('gallery');
  // The "Tint" button, top middle, and its section's status line to its right
  // (reference layout 1080x1920 scaled to the page's width).
  const unit = phone.width / 1080, centreY = phone.height / 2;
  const tx = phone.width / 2, ty = centreY - 710 * unit;
  await page.touch('touchStart', tx, ty);
  await frames(3);
  await page.touch('touchEnd', tx, ty);
  await frames(30);
  const after = await shot('gallery-tapped');
  const statusTop = (centreY - (824 + 28) * unit) / phone.height;
  const statusBottom = (centreY - (824 - 28) * unit) / phone.height;
  const changed = changedShare(before, after, 0.5, statusTop, 1.0, statusBottom);
  assert.ok(changed > 0.01, `the status line did not change after the tap (${changed})${pageReport()}`);

  // A phone may take the GL context away; once it is back the page draws as before.
  await evaluate(`(() => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    window.deepveinLoseContext = gl.getExtension('WEBGL_lose_context');
    window.deepveinLoseContext.loseContext();
  })()`);
  await frames(5);
  await evaluate('window.deepveinLoseContext.restoreContext()');
  await frames(10);
  assert.ok(page.console.some((line) => line.includes('the WebGL context is back')),
    `the game did not see the context come back${pageReport()}`);
  const restored = await shot('gallery-restored');
  // Below the "Looks" section, whose tapped button may still be easing back.
  const differs = changedShare(after, restored, 0, 0.3, 1, 0.9);
  assert.ok(differs < 0.01, `after the context came back the page looks different (${differs})${pageReport()}`);
  assert.deepEqual(await evaluate('deepvein.errors'), [], 'no errors');
});

test('a query the game cannot use is shown on the page, as the command line reports it', async () => {
  await page.goto(`${base}/index.html?scene=Mine_99999`);
  const errors = await evaluate(
    `new Promise((resolve) => (function check() {
       deepvein.errors.length ? resolve(deepvein.errors) : requestAnimationFrame(check);
     })())`, kLoadMs);
  assert.match(errors.join('\n'), /no scene named Mine_99999/);
  assert.equal(await evaluate('deepvein.frameCount()'), 0, 'no frame was run');
  assert.match(await evaluate(`document.getElementById('errors').textContent`), /no scene named Mine_99999/);
});
