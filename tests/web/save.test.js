// The saved game lives in the browser's storage: progress made in one visit
// is there after a reload, and a broken store is set aside for a fresh one,
// as on the desktop.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');

const env = h.useBrowser();

async function waitUntilSaved(page) {
  await h.waitInPage(page, () => !drupelle.saving(), 'the save copied into the browser\'s storage');
}

test('a won level is still won after a reload; a broken store starts afresh', async () => {
  const page = await h.openGame(env.browser, env.server,
                                '?script=e2e/level1_tutorial_to_result.script&start=play&level=1&seed=1&mute&fast');
  assert.equal(await h.runScript(page), 'finished');
  await waitUntilSaved(page);

  await page.goto(env.server.url + '?seed=1&mute');
  await h.waitForScene(page, 'menu', 30000);
  const data = (await page.evaluate(() => drupelle.state())).data;
  assert.equal(data.maxLevelId, 2);
  assert.ok(data.levels['1'].result >= 1, 'level 1 keeps its stars');
  assert.equal(data.levels['2'].unlocked, true);
  assert.deepEqual(page.errorLines(), []);

  // Broken bytes in place of the store, its log gone with them.
  await page.evaluate(() => new Promise((resolve, reject) => {
    const FS = Module.FS;
    FS.writeFile('/data/UserDefault.sqlite', 'not a settings store\n'.repeat(1000));
    if (FS.analyzePath('/data/UserDefault.sqlite-wal').exists) FS.unlink('/data/UserDefault.sqlite-wal');
    FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  }));
  await page.reload();
  await h.waitForScene(page, 'menu', 30000);
  const fresh = (await page.evaluate(() => drupelle.state())).data;
  assert.equal(fresh.maxLevelId, 1, 'a fresh store');
  const errors = page.errorLines();
  assert.equal(errors.length, 1, errors.join('\n'));
  assert.match(errors[0], /is not a valid store .* moved it to '\/data\/UserDefault\.sqlite\.damaged-/);
});
