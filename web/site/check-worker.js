// The counsellor's checks run here, beside the page: the walk of every pupil's
// path can take a while for a large school, and the page stays usable meanwhile.
import createChecker from './fagmosaik-check.mjs';

const module = await createChecker();

self.onmessage = ({ data }) => {
  const { bytes, name, id } = data;
  const at = module._malloc(Math.max(bytes.length, 1));
  module.HEAPU8.set(bytes, at);
  const result = module.ccall('fm_check', 'string', ['number', 'number', 'string'], [at, bytes.length, name]);
  module._free(at);
  self.postMessage({ id, result: JSON.parse(result) });
};
self.postMessage({ ready: true });
