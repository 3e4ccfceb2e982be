// Evaluated as soon as it arrives, while the page is still loading: the
// module's compile and the school's profile start here, side by side, and the
// planner (which imports this) finds both ready or under way.
const wasm = 'fagmosaik-web.wasm';

// Compiled while it downloads; a web server that does not say application/wasm
// only costs the streaming.
export const compiled = WebAssembly.compileStreaming(fetch(wasm))
  .catch(() => fetch(wasm).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

// The profile's text: the school's file beside the page, never from a cache so
// that a school's new file shows at once; or, when the counsellor's page
// (tjek.html) opened the planner to try a profile, the one it holds. Null when
// there is none to be had.
export const profile = location.hash === '#proev' && window.opener ? fromChecker() : schoolsFile();

// Opened on its own, the counsellor's address has no page to ask and takes the school's file.
function schoolsFile() {
  return fetch('skoleprofil.toml', { cache: 'no-store' })
    .then((response) => (response.ok ? response.text() : null)).catch(() => null);
}

function fromChecker() {
  return new Promise((resolve) => {
    window.addEventListener('message', ({ origin, source, data }) => {
      if (origin === location.origin && source === window.opener && typeof data?.profile === 'string') resolve(data.profile);
    });
    window.opener.postMessage({ want: 'profile' }, location.origin);
  });
}
