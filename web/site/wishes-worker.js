// "Find studieretning" walks every pupil's path of the school once a visit. That
// takes a moment on a phone, so it runs here, beside the page, in a module of
// its own (fetched when the window first opens, so no part of a first visit), and
// answers the page's wishes from the plans it found. The page hands over the
// profile it runs, the school's file or one a counsellor tries.
import createWishes from './fagmosaik-wishes.mjs';

const module = await createWishes();
const call = (name, ret, types, args) => module.ccall(name, ret, types, args);
let started = false;

self.onmessage = ({ data }) => {
  if (data.kind === 'prepare') started = call('fm_load', 'number', ['string'], [data.profile]) === 1;
  // Each reply carries its request's id: the page waits for the reply to the wish it sent last.
  if (!started) {
    self.postMessage({ kind: data.kind, id: data.id, result: null });
    return;
  }
  if (data.kind === 'prepare') {
    // The walk's own time, apart from the worker's start, for anyone profiling the page.
    performance.mark('wishes-walk-start');
    const prepared = call('fm_wishes_prepare', 'string', [], []);
    performance.measure('wishes-walk', 'wishes-walk-start');
    self.postMessage({ kind: 'prepare', id: data.id, result: JSON.parse(prepared) });
  } else if (data.kind === 'answer') {
    const answer = call('fm_wishes_answer', 'string', ['string', 'number'], [data.levels, data.selected]);
    self.postMessage({ kind: 'answer', id: data.id, result: JSON.parse(answer) });
  }
};
self.postMessage({ kind: 'ready' });
