// The page on a phone: portrait, filling the screen without scrollbars or
// zoom, and a level played with the fingers (touch events) to its result.
// On a wide desktop window the game stands centred in a column.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');

const PHONE = {
  viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false},
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
};

const env = h.useBrowser();

function layout(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const root = document.documentElement;
    return {
      box: [box.left, box.top, box.width, box.height],
      pixels: [canvas.width, canvas.height],
      window: [innerWidth, innerHeight],
      scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight,
      viewport: document.querySelector('meta[name=viewport]').content,
    };
  });
}

async function swipe(page, from, to) {
  const steps = 6;
  await page.touchscreen.touchStart(from[0], from[1]);
  for (let i = 1; i <= steps; ++i)
    await page.touchscreen.touchMove(from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps);
  await page.touchscreen.touchEnd();
}

test('on a phone the game fills the screen and a level plays to its result by touch', async () => {
  const page = await h.openGame(env.browser, env.server, '?start=play&level=1&seed=1&mute', PHONE);
  await h.waitForScene(page, 'play', 30000);
  const fit = await layout(page);
  assert.deepEqual(fit.box, [0, 0, 390, 844], 'the canvas fills the screen');
  assert.deepEqual(fit.pixels, [1170, 2532], 'in device pixels');
  assert.equal(fit.scrolls, false, 'no scrollbars');
  assert.match(fit.viewport, /user-scalable=no/);

  await h.waitInPage(page, () => drupelle.state().play.tutorial, 'the tutorial');
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await page.touchscreen.tap(195, 422);  // the greeting goes
  await new Promise((resolve) => setTimeout(resolve, 300));
  const [x, y, cell] = await h.cellPoint(page, 1, 2);
  await swipe(page, [x, y], [x, y - cell]);  // the tutorial's swap, upwards

  // Then the hinted swaps, as a player who follows the hints would. A
  // swipe the board did not take (a finger too early) is made again.
  const deadline = Date.now() + 150000;
  let missed = 0;
  for (;;) {
    const board = await h.waitInPage(page, () => {
      const b = drupelle.board();
      return b.acceptsSwap || b.awaitsAnswer ? b : null;
    }, 'the board to settle');
    if (board.awaitsAnswer) break;
    assert.ok(board.hint, 'a swap to make');
    assert.ok(Date.now() < deadline, 'the level ends in time');
    const steps = (await page.evaluate(() => drupelle.state().play)).stepCount;
    const [fromRow, fromCol, toRow, toCol] = board.hint;
    await swipe(page, await h.cellPoint(page, fromRow, fromCol), await h.cellPoint(page, toRow, toCol));
    const taken = await page.waitForFunction((before) => drupelle.state().play.stepCount < before,
                                             {timeout: 5000, polling: 100}, steps).then(() => true, () => false);
    if (!taken) assert.ok(++missed <= 3, 'the board takes the swipes');
  }
  const state = await page.evaluate(() => drupelle.state());
  assert.deepEqual(state.popups, ['LevelResultLayer']);
  assert.ok(state.data.levels['1'].result >= 1, 'won');
  assert.deepEqual(page.errorLines(), []);
});

test('on a wide desktop window the game stands centred in a portrait column', async () => {
  const page = await h.openGame(env.browser, env.server, '?mute', {viewport: {width: 1600, height: 900}});
  await h.waitForScene(page, 'menu', 30000);
  const fit = await layout(page);
  assert.deepEqual(fit.box, [(1600 - 675) / 2, 0, 675, 900]);
  assert.equal(fit.scrolls, false);
});
