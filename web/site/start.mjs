// Evaluated as soon as it arrives, while the page is still loading: the
// module's compile and the school's profile start here, side by side, and the
// planner (which imports this) finds both ready or under way.
const wasm = 'fagmosaik-web.wasm';

// Compiled while it downloads; a web server that does not say application/wasm
// only costs the streaming.
export const compiled = WebAssembly.compileStreaming(fetch(wasm))
  .catch(() => fetch(wasm).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

// Never from a cache, so a school's new file shows at once; null when it cannot be had.
export const profile = fetch('skoleprofil.toml', { cache: 'no-store' }).catch(() => null);
