// The web build in a real browser: Debian's chromium, headless, driven over
// the DevTools protocol (puppeteer-core), on the page served from
// build-web/site by web/serve.js on a free loopback port. Each browser gets
// a fresh profile, so its saved game starts empty.
'use strict';
const {spawn, execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {before, after} = require('node:test');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(__dirname, '../..');
const SITE = path.join(ROOT, 'build-web/site');

// CHROMIUM names the browser; else the first chromium on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set CHROMIUM)');
}

// Serves the site; resolves to its address once it listens.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(ROOT, 'web/serve.js'), '--root', SITE, '--port', '0'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
      if (found) resolve({url: found[0], stop: () => server.kill()});
    });
    server.on('exit', (code) => reject(new Error(`web/serve.js ended with ${code}`)));
  });
}

async function launchBrowser() {
  const args = [
    // WebGL 2 on the CPU: this machine has no GPU.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // No traffic but to the page: the machine has no other network.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--no-first-run', '--mute-audio',
  ];
  // The sandbox will not start as root; a normal user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: findChromium(), headless: true, args});
}

// One server and one browser for a test file's tests, started before the
// first and ended after the last: `const env = useBrowser()`, then
// env.server and env.browser inside the tests.
function useBrowser() {
  const env = {};
  before(async () => {
    env.server = await serve();
    env.browser = await launchBrowser();
  });
  after(async () => {
    if (env.browser) await env.browser.close();
    if (env.server) env.server.stop();
  });
  return env;
}

// A page of the game. `query` is the address's query (the game's options);
// `device` an emulated device ({viewport, userAgent}) or a viewport.
// The page collects its log lines; errorLines() are the ones the game
// reported as errors.
async function openGame(browser, server, query = '', device = {viewport: {width: 480, height: 800}}) {
  const page = await browser.newPage();
  if (device.userAgent) await page.emulate(device);
  else await page.setViewport(device.viewport);
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push(`error: ${error.message}`));
  page.errorLines = () => page.lines.filter((line) => /^error: |^drupelle: |:\d+: /.test(line));
  await page.goto(server.url + query);
  return page;
}

// Waits until `check()` in the page is truthy; returns its value.
async function waitInPage(page, check, what, timeoutMs = 60000, ...args) {
  try {
    const handle = await page.waitForFunction(check, {timeout: timeoutMs, polling: 100}, ...args);
    return await handle.jsonValue();
  } catch (error) {
    const tail = page.lines.slice(-15).join('\n');
    throw new Error(`waiting for ${what}: ${error.message}\nlast lines of the page:\n${tail}`);
  }
}

function gameStarted() { return window.Module && Module.calledRun && drupelle.state().scene; }

async function waitForScene(page, scene, timeoutMs) {
  await waitInPage(page, (want) => window.Module && Module.calledRun && drupelle.state().scene === want,
                   `the ${scene} scene`, timeoutMs, scene);
}

// Runs a script of the game (a path under the site) to its end; returns
// the status ("finished" or "failed: ...").
async function runScript(page, timeoutMs = 180000) {
  return waitInPage(page, () => {
    const status = window.Module && Module.calledRun && drupelle.scriptStatus();
    return status && status !== 'running' && status !== 'none' ? status : null;
  }, 'the script\'s end', timeoutMs);
}

// Where a frame pixel of the game is on the page.
function pagePoint(page, framePixel) { return page.evaluate((p) => drupelle.pagePoint(p), framePixel); }

async function nodePoint(page, name) {
  const centre = await page.evaluate((n) => drupelle.nodeCentre(n), name);
  if (!centre) throw new Error(`no visible node named ${name}`);
  return pagePoint(page, centre);
}

// [x, y, one cell's size] on the page of a board cell's centre.
async function cellPoint(page, row, col) {
  const centre = await page.evaluate((r, c) => drupelle.cellCentre(r, c), row, col);
  if (!centre) throw new Error(`no candy at row ${row}, column ${col}`);
  const [x, y] = await pagePoint(page, centre);
  const [right] = await pagePoint(page, [centre[0] + centre[2], centre[1]]);
  return [x, y, right - x];
}

// The share of the canvas's pixels on the page that are not black.
async function drawnShare(page) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  const png = await page.screenshot({encoding: 'base64', clip: box});
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let drawn = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 24) ++drawn;
    return drawn / (data.length / 4);
  }, png);
}

// A file the game wrote (a script's screenshot or dump).
async function readGameFile(page, file) {
  const bytes = await page.evaluate((f) => Array.from(drupelle.readFile(f)), file);
  return Buffer.from(bytes);
}

// The desktop binary on the same script, headless, on a fresh save.
function runDesktop(script, options) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'drupelle-desktop-'));
  execFileSync(path.join(ROOT, 'build/drupelle'), ['--data', data, '--script', script, ...options],
               {cwd: data, stdio: ['ignore', 'ignore', 'pipe']});
  return data;
}

module.exports = {
  ROOT, SITE, serve, launchBrowser, useBrowser, openGame, waitInPage, waitForScene, runScript, gameStarted,
  pagePoint, nodePoint, cellPoint, drawnShare, readGameFile, runDesktop,
};
