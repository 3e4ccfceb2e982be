// The counsellor's checks run here, beside the page: the walk of every pupil's
// path can take a while for a large school, and the page stays usable meanwhile.
import createChecker from './fagmosaik-check.mjs';

const module = await createChecker();

// A check gives the report; a handout the handout's HTML for a profile the check passes.
self.onmessage = ({ data }) => {
  const { bytes, name, id, kind } = data;
  const at = module._malloc(Math.max(bytes.length, 1));
  module.HEAPU8.set(bytes, at);
  const handout = kind === 'handout';
  const result = module.ccall(handout ? 'fm_handout' : 'fm_check', 'string', ['number', 'number', 'string'],
    [at, bytes.length, name]);
  module._free(at);
  self.postMessage({ id, kind, result: handout ? result : JSON.parse(result) });
};
self.postMessage({ ready: true });
