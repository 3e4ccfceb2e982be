// The page's module under node: its C functions take a school's profile, run
// the pupil's actions with the questions asked on the way, and give the model
// and the printout as JSON. Run as: node module.test.mjs MODULE.mjs PROFILES_DIR
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname } from 'node:path';
import assert from 'node:assert/strict';
import { callChecker } from '../../web/site/check-call.mjs';

const [modulePath, profilesDir] = process.argv.slice(2);
// The module is made for the page; under node it looks for the CommonJS names
// that an ES module lacks, so they are lent to it.
globalThis.__dirname = dirname(modulePath);
globalThis.require = createRequire(modulePath);
const { default: createPlanner } = await import(modulePath);
// Node's fetch reads no file: the module gets its WebAssembly handed over.
const m = await createPlanner({ wasmBinary: readFileSync(modulePath.replace(/\.mjs$/, '.wasm')) });
// The counsellor's checker beside it stamps a profile that passes, as a site holds it.
const checkerPath = modulePath.replace(/fagmosaik-web\.mjs$/, 'fagmosaik-check.mjs');
const { default: createChecker } = await import(checkerPath);
const checker = await createChecker({ wasmBinary: readFileSync(checkerPath.replace(/\.mjs$/, '.wasm')) });
const published = (text) =>
  JSON.parse(callChecker(checker, 'fm_check', new TextEncoder().encode(text), 'skoleprofil.toml')).stamped;

const call = (name, types, args) => m.ccall(name, types.ret, types.args, args);
const load = (text) => call('fm_load', { ret: 'number', args: ['string'] }, [text]);
const json = (name) => JSON.parse(call(name, { ret: 'string', args: [] }, []));
const control = (model, name) => model.controls.find((c) => c.name === name);
// A control used, or a menu item chosen, by its name in the model.
const use = (name, text = '') => JSON.parse(call('fm_use', { ret: 'string', args: ['number', 'string'] },
  [json('fm_model').controls.findIndex((c) => c.name === name), text]));
const choose = (name) => JSON.parse(call('fm_choose', { ret: 'string', args: ['number'] },
  [json('fm_model').menu.findIndex((item) => item.name === name)]));

// A broken profile: no planner, the checker's located report.
assert.equal(load('skole = "Nordskov\n'), 0);
assert.match(call('fm_report', { ret: 'string', args: [] }, []), /^skoleprofil\.toml:\d+:\d+: fejl: /m);
assert.equal(json('fm_model'), null);

// A clean profile the check has not stamped: no planner, and the pupil is told so.
const builtIn = readFileSync(`${profilesDir}/nordskov.toml`, 'utf8');
assert.equal(load(builtIn), 0);
assert.match(call('fm_notice', { ret: 'string', args: [] }, []), /^Skolens planlægger er ikke klar endnu\./);
assert.match(call('fm_report', { ret: 'string', args: [] }, []), /profilen er ikke tjekket/);

// The built-in school as its site holds it, planned to the end.
assert.equal(load(published(builtIn)), 1);
let model = json('fm_model');
assert.equal(model.finished, false);
assert.equal(model.controls[0].name, 'BasisForm');
assert.ok(model.menu.some((item) => item.name === 'Print1' && !item.enabled));
assert.match(control(model, 'BasisForm').text, /^Fagmosaik på Nordskov/);

call('fm_clear_answers', { ret: null, args: [] }, []);
use('NaturPanel');
const chosen = use('StudieretningComboBox', 'Biologi A - Idræt B - Matematik B');
assert.equal(chosen.question, null);
assert.equal(chosen.messages.length, 1);
assert.match(chosen.messages[0], /^I denne studieretning/);
for (const line of ['Musik', 'Spansk', 'Astronomi C']) {
  const outcome = use('ComboBox', line);
  assert.equal(outcome.question, null, line);
}
model = json('fm_model');
const offered = control(model, 'ComboBox');
if (!model.finished) assert.fail(`not finished; still offered: ${offered.items.join(', ')}`);
assert.equal(control(model, 'ABlok1Edit').accessibleName, 'Valgblok A 1: Biologi, studieretningsfag');
assert.deepEqual(control(model, 'ABlok1Edit').block, { use: 'direction', holder: 'Biologi' });

// A colour setting asks; the cancelled answer leaves the words as they were.
const asked = choose('Studieretningsfag1');
assert.equal(asked.question.kind, 'colour');
call('fm_answer_colour', { ret: null, args: ['string', 'number'] }, ['#00ff00', 0]);
assert.equal(choose('Studieretningsfag1').question, null);
call('fm_clear_answers', { ret: null, args: [] }, []);
assert.equal(control(json('fm_model'), 'ABlok1Edit').accessibleName, 'Valgblok A 1: Biologi, studieretningsfag');

// The printout's lines.
const printed = choose('Print1');
assert.ok(printed.printout.some((line) => line.includes('Den endelige sammensætning af fag bliver:')));
console.log('module: all checks passed');
