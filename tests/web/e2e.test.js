// The end-to-end scripts of tests/e2e, played by the page with the options
// tests/CMakeLists.txt gives the desktop binary for each (its overlays are
// packaged at their source paths), on a fresh save and with no error line.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness');

// name -> the desktop's options, from the lines that register the scripts.
function scriptsWithOptions() {
  const text = fs.readFileSync(path.join(h.ROOT, 'tests/CMakeLists.txt'), 'utf8');
  const found = [...text.matchAll(/^\s*drupelle_script_test\((\w+)([^)]*)\)/gm)];
  return found.map(([, name, options]) => [name, options.trim().split(/\s+/).filter(Boolean)
      .map((word) => word.replace('${CMAKE_CURRENT_SOURCE_DIR}', '/tests'))]);
}

// --start play --level 6 as ?start=play&level=6.
function query(script, options) {
  const parts = [`script=${encodeURIComponent(`e2e/${script}.script`)}`, 'seed=1', 'mute', 'fast'];
  for (let i = 0; i < options.length; ++i) {
    const key = options[i].replace(/^--/, '');
    const value = options[i + 1] && !options[i + 1].startsWith('--') ? options[++i] : null;
    parts.push(value === null ? key : `${key}=${encodeURIComponent(value)}`);
  }
  return '?' + parts.join('&');
}

const env = h.useBrowser();

const scripts = scriptsWithOptions();
test('tests/CMakeLists.txt registers the end-to-end scripts', () => assert.ok(scripts.length >= 3));
for (const [name, options] of scripts) {
  test(`e2e ${name} plays in the page`, async () => {
    // Each script on a fresh save: a browser profile of its own.
    const context = await env.browser.createBrowserContext();
    try {
      const page = await h.openGame(context, env.server, query(name, options));
      assert.equal(await h.runScript(page, 300000), 'finished');
      assert.deepEqual(page.errorLines(), []);
    } finally {
      await context.close();
    }
  });
}
