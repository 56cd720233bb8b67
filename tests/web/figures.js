// The web build's figures beside the desktop build's, measured in headless
// chromium and in a desktop window (Xvfb) on this machine, in interleaved
// rounds (min / median / max):
//   - what the page downloads, compressed, to reach the menu;
//   - from opening the page (starting the program) to the start screen;
//   - the frames of the heaviest cascade (bench/cascade/frames.script):
//     the share over 16.7 ms, and their median, 99th percentile and most.
// Not a test: `node tests/web/figures.js [--rounds N]` after scripts/web
// --no-serve (and scripts/deps xvfb for the desktop's window).
'use strict';
const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const h = require('./harness');

const at = process.argv.indexOf('--rounds');
const ROUNDS = at > 0 ? Number(process.argv[at + 1]) : 5;
const FRAME_BUDGET_MS = 16.7;
const CASCADE = ['--start', 'play', '--level', '1', '--assets', 'bench/cascade', '--seed', '1', '--mute'];

const stats = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return {min: v[0], median: v[Math.floor((v.length - 1) / 2)], max: v[v.length - 1]};
};
const triple = (s, digits = 0) => `${s.min.toFixed(digits)} / ${s.median.toFixed(digits)} / ${s.max.toFixed(digits)}`;

function frameFigures(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return {
    frames: times.length,
    overShare: times.filter((t) => t > FRAME_BUDGET_MS).length / times.length,
    p50: sorted[Math.floor(0.5 * (sorted.length - 1))],
    p99: sorted[Math.floor(0.99 * (sorted.length - 1))],
    max: sorted[sorted.length - 1],
  };
}

// Times of the frames after the one the script's dump names.
function cascadeFrames(timesText, startJson) {
  const times = timesText.trim().split('\n').map(Number);
  return frameFigures(times.slice(JSON.parse(startJson).frame));
}

async function webDownloadAndMenu(browser, server) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 480, height: 800});
  let started = 0;
  page.on('console', (m) => { if (!started && m.text().includes('"checkUpdate"')) started = Date.now(); });
  const opened = Date.now();
  await page.goto(server.url + '?mute');
  await h.waitInPage(page, () => window.Module && Module.calledRun && drupelle.state().scene === 'menu', 'the menu');
  const menu = Date.now() - opened;
  // The browser's own count of what came over the wire, headers and all.
  const bytes = await page.evaluate(() => [...performance.getEntriesByType('navigation'),
                                           ...performance.getEntriesByType('resource')]
                                              .reduce((sum, entry) => sum + entry.transferSize, 0));
  await context.close();
  return {bytes, startScreen: started - opened, menu};
}

// The desktop program in a window until its start screen shows (the same
// host message the page's time is read from).
function desktopStartScreen() {
  return new Promise((resolve, reject) => {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'drupelle-figures-'));
    const started = Date.now();
    const game = spawn('xvfb-run', ['-a', '-s', '-screen 0 480x800x24', path.join(h.ROOT, 'build/drupelle'),
                                    '--window', '--mute', '--data', data],
                       {stdio: ['ignore', 'ignore', 'pipe'], detached: true});
    let log = '';
    game.stderr.on('data', (text) => {
      log += text;
      if (log.includes('"checkUpdate"')) {
        const ms = Date.now() - started;
        process.kill(-game.pid, 'SIGTERM');  // xvfb-run, its display and the game
        fs.rmSync(data, {recursive: true, force: true});
        resolve(ms);
      }
    });
    game.on('exit', (code) => { if (!log.includes('"checkUpdate"')) reject(new Error(`desktop ended (${code}): ${log}`)); });
  });
}

async function webCascade(browser, server) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 480, height: 800});
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  const options = [...CASCADE];
  options[options.indexOf('bench/cascade')] = '/bench/cascade';
  const query = new URLSearchParams({script: 'scripts/frames.script', 'frame-times': '/frame-times.txt'});
  for (let i = 0; i < options.length; i += 2) query.append(options[i].slice(2), options[i + 1] || '');
  await page.goto(server.url + '?' + query.toString().replace(/=(&|$)/g, '$1'));
  const status = await h.runScript(page);
  if (status !== 'finished') throw new Error(`web cascade: ${status}`);
  const read = (file) => page.evaluate((f) => new TextDecoder().decode(drupelle.readFile(f)), file);
  const figures = cascadeFrames(await read('/frame-times.txt'), await read('/cascade-start.json'));
  await context.close();
  return figures;
}

function desktopCascade() {
  return new Promise((resolve, reject) => {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'drupelle-figures-'));
    const game = spawn('xvfb-run', ['-a', '-s', '-screen 0 480x800x24', path.join(h.ROOT, 'build/drupelle'),
                                    '--window', '--data', data, '--script', path.join(h.ROOT, 'bench/cascade/frames.script'),
                                    '--frame-times', path.join(data, 'frame-times.txt'),
                                    ...CASCADE.map((a) => (a === 'bench/cascade' ? path.join(h.ROOT, a) : a))],
                       {cwd: data, stdio: ['ignore', 'ignore', 'pipe']});
    let log = '';
    game.stderr.on('data', (text) => { log += text; });
    game.on('exit', (code) => {
      if (code !== 0) return reject(new Error(`desktop cascade ended with ${code}: ${log.slice(-2000)}`));
      const read = (f) => fs.readFileSync(path.join(data, f), 'utf8');
      const figures = cascadeFrames(read('frame-times.txt'), read('cascade-start.json'));
      fs.rmSync(data, {recursive: true, force: true});
      resolve(figures);
    });
  });
}

(async () => {
  const server = await h.serve();
  const browser = await h.launchBrowser();
  const rows = {download: [], webStart: [], webMenu: [], desktopStart: [], web: [], desktop: []};
  try {
    for (let round = 0; round < ROUNDS; ++round) {
      const web = await webDownloadAndMenu(browser, server);
      rows.download.push(web.bytes / 1048576);
      rows.webStart.push(web.startScreen);
      rows.webMenu.push(web.menu);
      rows.desktopStart.push(await desktopStartScreen());
      rows.web.push(await webCascade(browser, server));
      rows.desktop.push(await desktopCascade());
      process.stderr.write(`round ${round + 1} of ${ROUNDS} done\n`);
    }
  } finally {
    await browser.close();
    server.stop();
  }
  const packaged = ['drupelle.wasm', 'drupelle.data', 'drupelle.js'].reduce(
      (sum, f) => sum + fs.statSync(path.join(h.SITE, f)).size, 0) / 1048576;
  const installed = fs.statSync(path.join(h.ROOT, 'build/drupelle')).size / 1048576;
  const cascade = (runs, key, digits, scale = 1) => triple(stats(runs.map((r) => r[key] * scale)), digits);
  console.log(`rounds: ${ROUNDS}, each figure min / median / max`);
  console.log(`download, compressed (MiB)         web ${triple(stats(rows.download), 2)}   ` +
              `(uncompressed ${packaged.toFixed(2)}; the desktop program, with its debugging ` +
              `information, ${installed.toFixed(2)} beside its assets)`);
  console.log(`open to start screen (ms)          web ${triple(stats(rows.webStart))}   desktop ${triple(stats(rows.desktopStart))}`);
  console.log(`open to menu seen by the page (ms) web ${triple(stats(rows.webMenu))}`);
  console.log(`cascade frames                     web ${cascade(rows.web, 'frames', 0)}   desktop ${cascade(rows.desktop, 'frames', 0)}`);
  console.log(`cascade frames over 16.7 ms (%)    web ${cascade(rows.web, 'overShare', 2, 100)}   desktop ${cascade(rows.desktop, 'overShare', 2, 100)}`);
  console.log(`cascade frame median (ms)          web ${cascade(rows.web, 'p50', 2)}   desktop ${cascade(rows.desktop, 'p50', 2)}`);
  console.log(`cascade frame 99th percentile (ms) web ${cascade(rows.web, 'p99', 2)}   desktop ${cascade(rows.desktop, 'p99', 2)}`);
  console.log(`cascade frame longest (ms)         web ${cascade(rows.web, 'max', 2)}   desktop ${cascade(rows.desktop, 'max', 2)}`);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
