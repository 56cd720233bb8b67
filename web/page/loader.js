// Loads the game into the page: downloads drupelle.wasm and drupelle.data
// (the packaged assets) with a bar of the bytes received, then starts
// drupelle.js on them. The address's query becomes the game's options:
// ?script=e2e/x.script&seed=1&fast is --script e2e/x.script --seed 1 --fast.
//
// window.drupelle is the page's side for tests and tools: the log lines,
// the state dump, a script's status, the game's files, the audio's state
// and the moments the page reached (performance.now() milliseconds).
(function() {
  'use strict';
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var loading = document.getElementById('loading');
  var canvas = document.getElementById('canvas');

  function ask(name, types, args) { return JSON.parse(Module.ccall(name, 'string', types || [], args || [])); }

  var page = window.drupelle = {
    log: [],
    moments: {},
    download: {received: 0, total: 0},  // bytes, as the bar shows them
    state: function() { return ask('drupelle_state_json'); },
    scriptStatus: function() { return Module.ccall('drupelle_script_status', 'string', [], []); },
    readFile: function(path) { return Module.FS.readFile(path); },
    audio: function() { return Module.audioState ? Module.audioState() : {context: 'none'}; },
    // Places in frame pixels, and a frame pixel as a point of the page.
    nodeCentre: function(name) { return ask('drupelle_node_centre', ['string'], [name]); },
    cellCentre: function(row, col) { return ask('drupelle_cell_centre', ['number', 'number'], [row, col]); },
    board: function() { return ask('drupelle_board'); },
    saving: function() { return Module.storageCopying(); },
    pagePoint: function(framePixel) {
      var box = canvas.getBoundingClientRect();
      return [box.left + framePixel[0] * box.width / canvas.width, box.top + framePixel[1] * box.height / canvas.height];
    },
  };

  function note(moment) { page.moments[moment] = performance.now(); }

  function optionsFromQuery(search) {
    var args = [];
    new URLSearchParams(search).forEach(function(value, key) {
      args.push('--' + key);
      if (value !== '') args.push(value);
    });
    return args;
  }

  // The whole file; `onBytes(n)` with each piece received.
  function download(url, onBytes) {
    return fetch(url).then(function(response) {
      if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      var reader = response.body.getReader(), pieces = [], length = 0;
      function next() {
        return reader.read().then(function(piece) {
          if (piece.done) return;
          pieces.push(piece.value);
          length += piece.value.length;
          onBytes(piece.value.length);
          return next();
        });
      }
      return next().then(function() {
        var whole = new Uint8Array(length), at = 0;
        pieces.forEach(function(p) { whole.set(p, at); at += p.length; });
        return whole.buffer;
      });
    });
  }

  function megabytes(bytes) { return (bytes / 1048576).toFixed(1); }

  // The game's own complaints (a bad option, a missing script) stay on the
  // page for the player, not only in the console.
  function output(line) {
    page.log.push(line);
    console.log(line);
    if (/^drupelle: /.test(line)) {
      loading.style.display = '';
      fill.parentNode.style.display = 'none';
      status.textContent = line;
    }
  }

  note('opened');
  fetch('sizes.json').then(function(response) {
    if (!response.ok) throw new Error('sizes.json: ' + response.status + ' ' + response.statusText);
    return response.json();
  }).then(function(sizes) {
    var bytes = page.download;
    bytes.total = sizes['drupelle.wasm'] + sizes['drupelle.data'];
    function progress(n) {
      bytes.received += n;
      fill.style.width = Math.min(100, 100 * bytes.received / bytes.total) + '%';
      status.textContent = 'Loading ' + megabytes(bytes.received) + ' of ' + megabytes(bytes.total) + ' MB';
    }
    progress(0);
    return Promise.all([download('drupelle.wasm', progress), download('drupelle.data', progress)]);
  }).then(function(files) {
    note('downloaded');
    window.Module = {
      arguments: optionsFromQuery(location.search),
      canvas: canvas,
      wasmBinary: files[0],
      getPreloadedPackage: function() { return files[1]; },
      print: output,
      printErr: output,
      onRuntimeInitialized: function() {
        note('started');
        loading.style.display = 'none';
      },
    };
    var code = document.createElement('script');
    code.src = 'drupelle.js';
    document.body.appendChild(code);
  }).catch(function(error) {
    status.textContent = 'The game cannot load: ' + error.message;
    output('error: ' + error.message);
  });
})();
