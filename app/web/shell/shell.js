// The page around the game: a still, full-viewport canvas, the safe area handed to the module,
// full screen in landscape on the first touch, the loading screen and the offline worker.
// The module (orrin.js) calls orrinShell.safeArea() each frame and orrinShell.started() once.
"use strict";

(() => {
  const root = document.documentElement;
  const touch = matchMedia("(any-pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  if (touch) root.classList.add("touch");

  // Nothing of the page itself answers a touch: no menu, selection, zoom or scroll.
  const editable = (target) => target instanceof Element && target.closest("input, textarea") !== null;
  const prevent = (event) => {
    if (!editable(event.target)) event.preventDefault();
  };
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart"])
    document.addEventListener(type, prevent);
  document.addEventListener("touchmove", prevent, { passive: false });
  document.addEventListener("wheel", (event) => event.ctrlKey && event.preventDefault(), { passive: false });

  let insets;
  const readInsets = () => {
    const style = getComputedStyle(document.getElementById("safe-area"));
    const px = (value) => parseFloat(value) || 0;
    return {
      top: px(style.paddingTop),
      right: px(style.paddingRight),
      bottom: px(style.paddingBottom),
      left: px(style.paddingLeft),
    };
  };

  const standalone = () =>
    matchMedia("(display-mode: standalone), (display-mode: fullscreen)").matches || navigator.standalone === true;

  // Where the browser allows it; a refusal leaves the page as it is.
  const fullScreen = () => {
    if (document.fullscreenElement || document.webkitFullscreenElement || standalone()) return;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) return;
    Promise.resolve(request.call(root, { navigationUI: "hide" }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  };
  const firstTouch = (event) => {
    if (event.pointerType === "mouse") return;
    document.removeEventListener("pointerup", firstTouch, true);
    fullScreen();
  };
  document.addEventListener("pointerup", firstTouch, true);

  window.orrinShell = {
    safeArea: () => ({ ...insets }),
    // The module's first frame is drawn: the loading screen goes.
    started: () => document.getElementById("loading").classList.add("done"),
  };

  // Run deferred, so the page's elements are there.
  insets = readInsets();
  // The probe's content box shrinks or grows with its padding, which is the insets.
  new ResizeObserver(() => (insets = readInsets())).observe(document.getElementById("safe-area"));
  document.getElementById("canvas").focus({ preventScroll: true });
  // A stray scroll (focus on a field, the keyboard coming up) puts the page back.
  window.addEventListener("scroll", () => window.scrollTo(0, 0));

  if ("serviceWorker" in navigator && window.isSecureContext)
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("service worker:", error.message));
})();
