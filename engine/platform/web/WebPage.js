// The page's side of the web loop: the canvas fitted to the window, and the
// page's events handed to the loop (drupelle_web_* in WebLoop.cpp).
//
// Fit: the canvas stands centred at the window's full height, as wide as the
// window up to a 3:4 portrait (a phone fills its screen; a wide desktop
// window shows the game in a column). A fixed frame keeps its own shape,
// scaled to fit. The canvas holds device pixels, so the frame is sharp.
mergeInto(LibraryManager.library, {
  $drupellePage: {
    widestAspect: 3 / 4,
    fixedFrame: null,  // [width, height] when the frame size is fixed
    canvas: function() { return Module['canvas'] || document.getElementById('canvas'); },

    // Sets the canvas's box and pixel size; true when the pixel size changed.
    fit: function() {
      var canvas = drupellePage.canvas();
      var w = window.innerWidth, h = window.innerHeight, boxW, boxH;
      if (drupellePage.fixedFrame) {
        var aspect = drupellePage.fixedFrame[0] / drupellePage.fixedFrame[1];
        boxH = Math.min(h, w / aspect);
        boxW = boxH * aspect;
      } else {
        boxH = h;
        boxW = Math.min(w, h * drupellePage.widestAspect);
      }
      canvas.style.width = boxW + 'px';
      canvas.style.height = boxH + 'px';
      var pixels = drupellePage.fixedFrame ||
                   [Math.max(1, Math.round(boxW * devicePixelRatio)), Math.max(1, Math.round(boxH * devicePixelRatio))];
      if (canvas.width === pixels[0] && canvas.height === pixels[1]) return false;
      canvas.width = pixels[0];
      canvas.height = pixels[1];
      return true;
    },
  },

  drupelle_web_fit_canvas__deps: ['$drupellePage'],
  drupelle_web_fit_canvas: function(fixedWidth, fixedHeight, width, height) {
    drupellePage.fixedFrame = fixedWidth > 0 ? [fixedWidth, fixedHeight] : null;
    drupellePage.fit();
    var canvas = drupellePage.canvas();
    HEAP32[width >> 2] = canvas.width;
    HEAP32[height >> 2] = canvas.height;
  },

  drupelle_web_attach_input__deps: ['$drupellePage'],
  drupelle_web_attach_input: function() {
    var canvas = drupellePage.canvas();
    var Began = 0, Moved = 1, Ended = 2, Cancelled = 3;
    var Escape = 27, Backspace = 8;
    var finger = null;  // the pointer that is the finger, from its down to its up

    function report(phase, e) {
      var box = canvas.getBoundingClientRect();
      _drupelle_web_pointer(phase, (e.clientX - box.left) * canvas.width / box.width,
                            (e.clientY - box.top) * canvas.height / box.height);
    }
    canvas.addEventListener('pointerdown', function(e) {
      e.preventDefault();
      if (finger !== null || e.button > 0) return;
      finger = e.pointerId;
      canvas.setPointerCapture(e.pointerId);
      report(Began, e);
    });
    canvas.addEventListener('pointermove', function(e) {
      if (e.pointerId === finger) report(Moved, e);
    });
    function lift(phase) {
      return function(e) {
        if (e.pointerId !== finger) return;
        finger = null;
        report(phase, e);
      };
    }
    canvas.addEventListener('pointerup', lift(Ended));
    canvas.addEventListener('pointercancel', lift(Cancelled));
    // No zoom, scroll, selection or menu from the fingers on the page.
    ['touchstart', 'touchmove', 'dblclick', 'contextmenu', 'gesturestart'].forEach(function(name) {
      document.addEventListener(name, function(e) { e.preventDefault(); }, {passive: false});
    });

    document.addEventListener('keyup', function(e) {
      if (e.key === 'Escape') _drupelle_web_key(Escape);
      if (e.key === 'Backspace') _drupelle_web_key(Backspace);
    });
    // The browser's back comes back to this page as the game's back key.
    history.pushState({drupelle: true}, '');
    window.addEventListener('popstate', function() {
      history.pushState({drupelle: true}, '');
      _drupelle_web_key(Escape);
    });

    document.addEventListener('visibilitychange', function() { _drupelle_web_visibility(document.hidden ? 1 : 0); });
    window.addEventListener('resize', function() {
      if (drupellePage.fit()) _drupelle_web_resize(canvas.width, canvas.height);
    });
  },
});
