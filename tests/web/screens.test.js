// The web build draws what the desktop build draws: the same script, on
// the same seed, clock and frame, gives the same pictures within a small
// tolerance. The GPU filters textures linearly where our rasterizer takes
// the nearest texel, so edges differ by a little; a wrong texture, place,
// colour, blend or clip differs by a lot.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness');

const SCRIPT = 'scripts/screens.script';
const OPTIONS = {seed: '1', clock: '1766500000', frame: '480x800'};
const SCREENS = ['menu.png', 'map.png', 'play.png'];
// Mean difference per channel, and the share of pixels off by more than a
// quarter of the range, that still count as the same picture.
const MEAN_TOLERANCE = 3;
const FAR_OFF = 64;
const FAR_OFF_SHARE = 0.005;

const env = h.useBrowser();

// Both pictures decoded by the browser, compared pixel by pixel.
function difference(page, a, b) {
  return page.evaluate(async (a64, b64, farOffLimit) => {
    async function pixels(base64) {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    }
    const [x, y] = [await pixels(a64), await pixels(b64)];
    if (x.width !== y.width || x.height !== y.height)
      return {size: `${x.width}x${x.height} against ${y.width}x${y.height}`};
    let sum = 0, farOff = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > farOffLimit) ++farOff;
    }
    const count = x.width * x.height;
    return {size: 'same', mean: sum / (count * 3), farOffShare: farOff / count};
  }, a.toString('base64'), b.toString('base64'), FAR_OFF);
}

test('a script\'s screenshots match the desktop build\'s', async () => {
  const desktop = h.runDesktop(path.join(h.SITE, SCRIPT),
                               ['--mute', ...Object.entries(OPTIONS).flatMap(([k, v]) => [`--${k}`, v])]);
  const query = '?' + new URLSearchParams({script: SCRIPT, ...OPTIONS}).toString() + '&mute&fast';
  const page = await h.openGame(env.browser, env.server, query);
  assert.equal(await h.runScript(page), 'finished');
  for (const screen of SCREENS) {
    const web = await h.readGameFile(page, '/' + screen);
    const native = fs.readFileSync(path.join(desktop, screen));
    const d = await difference(page, web, native);
    assert.equal(d.size, 'same', `${screen}: the same size`);
    assert.ok(d.mean <= MEAN_TOLERANCE && d.farOffShare <= FAR_OFF_SHARE,
              `${screen}: mean difference ${d.mean.toFixed(2)} (at most ${MEAN_TOLERANCE}), ` +
              `${(100 * d.farOffShare).toFixed(2)} % of pixels far off (at most ${100 * FAR_OFF_SHARE} %)`);
  }
  assert.deepEqual(page.errorLines(), []);
  fs.rmSync(desktop, {recursive: true});
});
