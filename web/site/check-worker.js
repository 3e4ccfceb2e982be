// The counsellor's checks run here, beside the page: the walk of every pupil's
// path can take a while for a large school, and the page stays usable meanwhile.
import createChecker from './fagmosaik-check.mjs';
import { callChecker } from './check-call.mjs';

const module = await createChecker();

// A check gives the report; a handout the handout's HTML for a profile the check passes.
self.onmessage = ({ data }) => {
  const { bytes, name, id, kind, states } = data;
  const handout = kind === 'handout';
  const result = callChecker(module, handout ? 'fm_handout' : 'fm_check', bytes, name, states);
  self.postMessage({ id, kind, result: handout ? result : JSON.parse(result) });
};
self.postMessage({ ready: true });
