// A new player's first minute in the browser, with the mouse as the
// finger: the menu, Play, the map, the browser's back, level 1 and its
// tutorial swap, the pause on Escape; the sound starts with the first touch.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');

const env = h.useBrowser();

async function click(page, point) {
  await page.mouse.click(point[0], point[1]);
}

async function waitForPopups(page, popups) {
  await h.waitInPage(page, (want) => JSON.stringify(drupelle.state().popups) === want,
                     `the popups ${JSON.stringify(popups)}`, 30000, JSON.stringify(popups));
}

test('the menu is drawn with WebGL 2 and the first minute plays with the mouse', async () => {
  const page = await h.openGame(env.browser, env.server, '?seed=1');
  await h.waitForScene(page, 'menu', 30000);
  const gl = await page.evaluate(() => {
    const context = document.getElementById('canvas').getContext('webgl2');
    return context ? context.getParameter(context.VERSION) : null;
  });
  assert.match(String(gl), /WebGL 2/, 'the canvas has a WebGL 2 context');
  assert.ok(await h.drawnShare(page) > 0.9, 'the menu is drawn');
  const download = await page.evaluate(() => drupelle.download);
  assert.ok(download.total > 1e6 && download.received === download.total,
            `the loading bar counted every byte (${download.received} of ${download.total})`);
  assert.equal((await page.evaluate(() => drupelle.audio())).context, 'locked', 'silent before the first touch');

  await click(page, await h.nodePoint(page, 'touchPlayBtn'));
  await h.waitForScene(page, 'map');
  const audio = await page.evaluate(() => drupelle.audio());
  assert.equal(audio.context, 'running', 'the first touch started the sound');
  await h.waitInPage(page, () => drupelle.audio().effectsStarted > 0, 'the button\'s sound');

  await page.goBack();
  await h.waitForScene(page, 'menu');
  await click(page, await h.nodePoint(page, 'touchPlayBtn'));
  await h.waitForScene(page, 'map');
  // The map's arrival (gems for a new player) takes the first taps; a
  // player taps again.
  for (let tries = 1; ; ++tries) {
    await click(page, await h.nodePoint(page, 'level1'));
    const opened = await page.waitForFunction(
        () => JSON.stringify(drupelle.state().popups) === '["ui/StartLevelNode.ccbi"]',
        {timeout: 3000, polling: 100}).then(() => true, () => false);
    if (opened) break;
    assert.ok(tries < 10, 'level 1\'s panel opens');
  }
  await click(page, await h.nodePoint(page, 's_PlayLevel'));
  await h.waitForScene(page, 'play');
  await h.waitInPage(page, () => drupelle.state().play.tutorial, 'the tutorial');
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await click(page, box);  // the greeting goes
  await new Promise((resolve) => setTimeout(resolve, 300));

  const [x, y, cell] = await h.cellPoint(page, 1, 2);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x, y - cell, {steps: 6});
  await page.mouse.up();
  await h.waitInPage(page, () => {
    const play = drupelle.state().play;
    return !play.tutorial && play.stepCount === 19 && play.canTouch;
  }, 'the tutorial swap played');

  await page.keyboard.press('Escape');
  await waitForPopups(page, ['PauseLayer']);

  // A phone may take the GPU away and give it back: the game draws again.
  await page.evaluate(() => new Promise((resolve) => {
    const lose = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    lose.loseContext();
    setTimeout(() => {
      lose.restoreContext();
      resolve();
    }, 300);
  }));
  await h.waitInPage(page, () => !document.getElementById('canvas').getContext('webgl2').isContextLost(),
                     'the context back');
  await page.keyboard.press('Escape');
  await waitForPopups(page, []);
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.ok(await h.drawnShare(page) > 0.9, 'the board is drawn again');
  assert.deepEqual(page.errorLines(), []);
});

test('a bad option in the address is shown on the page, naming it', async () => {
  const page = await h.openGame(env.browser, env.server, '?level=first');
  const shown = await h.waitInPage(page, () => {
    const status = document.getElementById('status');
    return status.offsetParent && /^drupelle: /.test(status.textContent) ? status.textContent : null;
  }, 'the complaint on the page');
  assert.match(shown, /--level/);
  assert.deepEqual(page.errorLines(), [shown]);
});

// Music asked for before the first touch starts with it; the switches
// silence music and effects as on the desktop; a phone sends the page to
// the background when the player leaves it.
test('the sound starts on the first touch and obeys its switches; a hidden page pauses', async () => {
  const page = await h.openGame(env.browser, env.server, '?seed=1');
  await h.waitForScene(page, 'menu', 30000);
  assert.equal((await page.evaluate(() => drupelle.audio())).music, null, 'silent before the first touch');
  const sky = await h.pagePoint(page, [240, 60]);
  await click(page, sky);
  await h.waitInPage(page, () => drupelle.audio().context === 'running' && drupelle.audio().music,
                     'the menu\'s music with the first touch');

  await click(page, await h.nodePoint(page, 'touchBgMusicBtn'));
  await h.waitInPage(page, () => !drupelle.audio().music && !drupelle.state().data.bgmOn, 'the music switched off');
  await click(page, await h.nodePoint(page, 'touchSoundBtn'));
  await h.waitInPage(page, () => !drupelle.state().data.soundOn, 'the effects switched off');
  await new Promise((resolve) => setTimeout(resolve, 500));
  const effects = (await page.evaluate(() => drupelle.audio())).effectsStarted;
  await click(page, await h.nodePoint(page, 'touchPlayBtn'));
  await h.waitForScene(page, 'map');
  assert.equal((await page.evaluate(() => drupelle.audio())).effectsStarted, effects, 'no effect with the switch off');

  const setHidden = (hidden) => page.evaluate((on) => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => on});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const frame = () => page.evaluate(() => drupelle.state().frame);
  await setHidden(true);
  const hiddenAt = await frame();
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.equal(await frame(), hiddenAt, 'no frames while hidden');
  await h.waitInPage(page, () => drupelle.audio().context === 'suspended', 'the sound suspended');

  await setHidden(false);
  await h.waitInPage(page, (at) => drupelle.state().frame > at + 10, 'frames again', 10000, hiddenAt);
  await h.waitInPage(page, () => drupelle.audio().context === 'running', 'the sound again');
  assert.deepEqual(page.errorLines(), []);
});
