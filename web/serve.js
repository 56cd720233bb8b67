// Serves the built page on 127.0.0.1, compressed (brotli or gzip, as the
// browser accepts) and never cached, so a rebuild shows at the next load.
//
//   node web/serve.js --root build-web/site [--port 8080]   (0: any free port)
//
// Prints the address once it listens. Only files under the root are served.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.script': 'text/plain; charset=utf-8',
};

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const root = path.resolve(option('--root', 'build-web/site'));
const port = Number(option('--port', '8080'));
if (!Number.isInteger(port) || port < 0 || port > 65535) {  // 0: any free port
  console.error(`serve.js: --port wants a port number, not "${option('--port')}"`);
  process.exit(2);
}
if (!fs.existsSync(path.join(root, 'index.html'))) {
  console.error(`serve.js: ${root} has no index.html; build the page first (scripts/web)`);
  process.exit(2);
}

// Compressed bodies by file, encoding, size and time: each is made once.
const compressed = new Map();
function body(file, stat, encoding) {
  const key = `${file}|${encoding}|${stat.size}|${stat.mtimeMs}`;
  if (!compressed.has(key)) {
    const raw = fs.readFileSync(file);
    compressed.set(key, encoding === 'br'
      ? zlib.brotliCompressSync(raw, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 9}})
      : zlib.gzipSync(raw, {level: 9}));
  }
  return compressed.get(key);
}

const server = http.createServer((request, response) => {
  const url = new URL(request.url, 'http://localhost');
  let file = path.join(root, decodeURIComponent(url.pathname));
  if (file !== root && !file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  if (file.endsWith(path.sep) || file === root) file = path.join(file, 'index.html');
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end(`${url.pathname}: not found\n`);
      return;
    }
    const accepted = request.headers['accept-encoding'] || '';
    const encoding = /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    };
    const content = encoding ? body(file, stat, encoding) : fs.readFileSync(file);
    if (encoding) headers['Content-Encoding'] = encoding;
    headers['Content-Length'] = content.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : content);
  });
});

server.listen(port, '127.0.0.1', () => {
  console.log(`Drupelle is served at http://127.0.0.1:${server.address().port}/`);
});
