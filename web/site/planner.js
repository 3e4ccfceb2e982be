// The planner page: draws the engine's model of the main window (window.mjs) and sends
// each action to the engine's verbs (fagmosaik-web.mjs). It keeps nothing between
// visits and applies no rule: what a control shows, says and allows comes from
// the model.
import createPlanner from './fagmosaik-web.mjs';
import { isolated } from './bidi.mjs';
import { compiled, profile } from './start.mjs';
import { fingerprint, mainWindow } from './window.mjs';

const client = document.getElementById('client');
const StartFailed = 'Planlæggeren kunne ikke starte. Prøv igen senere, eller spørg skolen.';

let module = null;
let profileText = null;
try {
  module = await createPlanner({
    instantiateWasm(imports, receive) {
      compiled.then((wasm) => WebAssembly.instantiate(wasm, imports)).then(receive, showFailure);
      return {};
    },
  });
  profileText = await profile;
} catch (error) {
  showFailure(error);
}
// The module's functions (web/entry/Exports.cpp); texts cross as UTF-8.
const call = (name, ret, types, ...args) => module.ccall(name, ret, types, args);
const json = (name) => JSON.parse(call(name, 'string', []));

let model = null;
let texts = null;
// The texts of the page's own windows, asked for the first time one opens: the start need not wait for them.
const windowTexts = () => (texts ??= json('fm_window_texts'));
const view = mainWindow(document, {
  use: (index, item) => perform('fm_use', ['number', 'string'], index, item),
  type: (index, text) => call('fm_type', 'number', ['number', 'string'], index, text),
  boxKey: (el, event) => closedBoxKey(el, event),
  menu: (item, index) => {
    closeMenus();
    MenuActions[item.action](index);
  },
});

// The pupil is told in plain words; what went wrong, for the school, is folded away.
// A start window drawn in advance goes, and so does what was clicked in it.
function showFailure(details, told = StartFailed) {
  globalThis.fagmosaikEarly?.take();
  forgetDrawnWindow();
  document.getElementById('menu').replaceChildren();
  client.replaceChildren();
  const said = document.createElement('div');
  said.className = 'failure';
  said.setAttribute('role', 'alert');
  said.textContent = told;
  const fold = document.createElement('details');
  const summary = document.createElement('summary');
  summary.textContent = 'Oplysninger til skolen';
  const report = document.createElement('pre');
  report.className = 'report';
  report.append(...isolated(details));
  fold.append(summary, report);
  said.append(fold);
  client.append(said);
  client.removeAttribute('aria-busy');
}

// --- The start window ---

// A window drawn into index.html by the site's build that the planner does not take over
// goes, with its styles.
function forgetDrawnWindow() {
  document.getElementById('drawn-window-style')?.remove();
  delete document.body.dataset.drawnFor;
}

// Shows the start window. One the site's build drew into the page from the same model the
// planner takes over as it stands; what the pupil did in it meanwhile (early.js) is then
// carried out through the page's own handlers, in order, as if it came now, and what would
// have come after a question waits for the pupil, as behind the dialog. Any other is drawn
// anew, and what was done in it is dropped.
function showStartWindow(modelText) {
  const early = globalThis.fagmosaikEarly?.take() ?? [];
  const drawn = document.body.dataset.drawnFor === fingerprint(modelText);
  model = JSON.parse(modelText);
  if (drawn) {
    client.querySelector('.loading').remove();
    delete document.body.dataset.drawnFor;
    view.adopt(model);
  } else {
    forgetDrawnWindow();
    view.build(model);
  }
  client.removeAttribute('aria-busy');
  performance.mark('start-window');  // what the page's benchmark times
  if (!drawn) return;
  for (const action of early) {
    if (ask.open) return;
    const el = action.at ? found(action.at) : document.body;
    if (!el) continue;
    if (action.type === 'click') {
      el.click();
    } else if (action.type === 'keydown') {
      const { key, altKey, shiftKey } = action;
      el.dispatchEvent(new KeyboardEvent('keydown', { key, altKey, shiftKey, bubbles: true, cancelable: true }));
    } else {
      el.value = action.value;
      el.dispatchEvent(new Event(action.type, { bubbles: true }));
    }
  }
}

// The element at a place early.js gave: a control by its id, a menu item by its name.
function found(at) {
  return at.id ? document.getElementById(at.id) : document.querySelector(`#menu [data-name="${at.name}"]`);
}

// --- Keys and the menu ---

// A key on a closed choice box does what the model says: it opens the list or
// does nothing, and never picks. In the open list the browser's own keys move
// and pick.
function closedBoxKey(el, event) {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  const effect = model.closedBoxKeys[event.key.length === 1 && event.key !== ' ' ? 'letter' : event.key];
  if (!effect) return;
  event.preventDefault();
  if (effect !== 'open') return;
  try {
    el.showPicker();
  } catch {
    // A browser that cannot open the list from a key leaves it to Space, Alt+Down or a click.
  }
}

// What the page does for each menu item drawn as a button (window.mjs, MenuItemDrawn).
const MenuActions = {
  setting: (index) => perform('fm_choose', ['number'], index),
  print: () => printFromMenu(),
  electives: () => showElectives(),
  wishes: () => findDirection(),
  guidance: () => showMemo(windowTexts().guidance),
  about: () => showMemo(windowTexts().about),
};

function closeMenus() {
  for (const details of document.querySelectorAll('#menu details[open]')) details.open = false;
}

// A tap or click outside the menu closes it.
document.addEventListener('pointerdown', (event) => {
  if (!(event.target instanceof Element) || !event.target.closest('#menu')) closeMenus();
});

// As on the desktop: Alt and a letter open a menu of the bar; in an open menu
// a letter alone chooses its item, and Escape closes it.
document.addEventListener('keydown', (event) => {
  if (!model || event.ctrlKey || event.metaKey) return;
  const inMenu = event.target instanceof Element ? event.target.closest('#menu details[open]') : null;
  const open = [...document.querySelectorAll('#menu details[open]')];
  const menu = inMenu ?? open.at(-1) ?? null;
  if (menu && !event.altKey && event.key === 'Escape') {
    event.preventDefault();
    menu.open = false;
    if (inMenu) menu.querySelector('summary').focus();
    return;
  }
  if (event.key.length !== 1 || (!event.altKey && !menu)) return;
  const parent = event.altKey ? null : menu.dataset.name;
  const item = model.menu.find((m) => (m.parent ?? null) === parent && m.mnemonic === event.key.toLowerCase());
  const el = item && document.querySelector(`#menu [data-name="${item.name}"]`);
  if (!el) return;
  event.preventDefault();
  if (el.tagName === 'DETAILS') {
    el.open = true;
    el.querySelector('summary').focus();
  } else {
    el.click();
  }
});

// --- Actions, and the questions asked on the way ---

// Runs an action (a call of the module); the engine's questions are asked one
// by one, each answer running the action afresh, and its messages shown in the
// order it gives them.
async function perform(name, types, ...args) {
  call('fm_clear_answers', null, []);
  let shown = 0;
  for (;;) {
    const outcome = JSON.parse(call(name, 'string', types, ...args));
    if (!outcome) return null;
    for (const message of outcome.messages.slice(shown)) await showMessage(message);
    shown = outcome.messages.length;
    if (!outcome.question) {
      call('fm_clear_answers', null, []);
      update();
      return outcome;
    }
    if (!(await answer(outcome.question))) {
      call('fm_clear_answers', null, []);
      view.render(model);
      return null;
    }
  }
}

// Draws the session after an action; when the plan has just been finished,
// the pupil is taken to it and to Print.
function update() {
  const wasFinished = model.finished;
  model = json('fm_model');
  view.render(model);
  if (model.finished && !wasFinished) {
    // The page scrolls, never the window's client area: the plan just below the menu, which stays on top.
    const below = document.getElementById('menu').offsetHeight;
    const plan = view.element(model.controls.find((c) => c.plan).name).getBoundingClientRect();
    if (plan.top < below || plan.bottom > innerHeight) window.scrollTo({ top: scrollY + plan.top - below });
    document.querySelector('#menu [data-action="print"]').focus({ preventScroll: true });
  }
}

const ask = document.getElementById('ask');

// focused: the value of the button that takes the focus; otherwise the first control does.
function dialog(title, body, buttons, focused = null) {
  document.getElementById('ask-title').textContent = title;
  document.getElementById('ask-body').replaceChildren(...body);
  const row = document.getElementById('ask-buttons');
  row.replaceChildren(...buttons.map(([label, value]) => {
    const b = document.createElement('button');
    b.value = value;
    b.textContent = label;
    b.autofocus = value === focused;
    return b;
  }));
  ask.returnValue = '';
  ask.showModal();
  return new Promise((resolve) => {
    const closed = () => {
      // The close of the dialog shown before can arrive after this one is open: not this answer.
      if (ask.open) return;
      ask.removeEventListener('close', closed);
      resolve(ask.returnValue);
    };
    ask.addEventListener('close', closed);
  });
}

function paragraph(text) {
  const p = document.createElement('p');
  p.textContent = text;
  return p;
}

async function showMessage(text) {
  await dialog('Fagmosaik', [paragraph(text)], [['OK', 'ok']]);
}

// Asks the person and hands the answer to the engine; false when the question was left unanswered.
async function answer(question) {
  switch (question.kind) {
    case 'threeLanguage': {
      const t = windowTexts().threeLanguage;
      const chosen = await dialog(t.caption, [paragraph(t.question)], [[t.yes, 'yes'], [t.no, 'no']]);
      call('fm_answer_yes_no', null, ['number'], chosen === 'yes' ? 1 : 0);
      return true;
    }
    case 'confirm': {
      const chosen = await dialog('Fagmosaik', [paragraph(question.text)], [['Ja', 'yes'], ['Nej', 'no']]);
      call('fm_answer_yes_no', null, ['number'], chosen === 'yes' ? 1 : 0);
      return true;
    }
    case 'input': {
      const label = document.createElement('label');
      label.textContent = question.text;
      const input = document.createElement('input');
      input.type = 'text';
      input.value = question.preset;
      label.append(input);
      const chosen = await dialog(question.title, [label], [['OK', 'ok'], ['Annuller', 'cancel']]);
      call('fm_answer_text', null, ['string'], chosen === 'ok' ? input.value : question.preset);
      return true;
    }
    case 'colour': {
      const label = document.createElement('label');
      label.textContent = 'Farve ';
      const input = document.createElement('input');
      input.type = 'color';
      input.value = question.preset;
      label.append(input);
      const chosen = await dialog('Vælg farve', [label], [['OK', 'ok'], ['Annuller', 'cancel']]);
      call('fm_answer_colour', null, ['string', 'number'], input.value, chosen === 'ok' ? 0 : 1);
      return true;
    }
    case 'font': {
      const families = ['Times New Roman', 'Arial', 'Verdana', 'Georgia', 'Courier New'];
      const select = document.createElement('select');
      for (const family of families) select.append(new Option(family, family, false, family === question.preset.name));
      const label = document.createElement('label');
      label.textContent = 'Skrifttype ';
      label.append(select);
      const chosen = await dialog('Skrifttype', [label], [['OK', 'ok'], ['Annuller', 'cancel']]);
      const f = question.preset;
      call('fm_answer_font', null, ['string', 'number', 'number', 'number', 'number', 'number', 'string', 'number'],
        select.value, f.size, f.bold, f.italic, f.underline, f.strikeout, f.colour, chosen === 'ok' ? 0 : 1);
      return true;
    }
    default:
      return false;
  }
}

// --- The page's own windows ---

async function showElectives() {
  const t = windowTexts().electives;
  const columns = t.headings.map((heading, level) => {
    const section = document.createElement('section');
    const h = document.createElement('h3');
    h.textContent = heading;
    const list = document.createElement('ul');
    for (const subject of t.lists[level]) {
      const li = document.createElement('li');
      const name = document.createElement('bdi');
      name.textContent = subject;
      li.append(name);
      list.append(li);
    }
    section.append(h, list);
    return section;
  });
  await dialog(t.caption, [memoBox(columns, t.caption)], [['OK', 'ok']], 'ok');
}

// A memo window shows its lines as lines, from the top.
async function showMemo(t) {
  const text = document.createElement('div');
  text.className = 'memo-lines';
  text.textContent = t.lines.join('\n');
  await dialog(t.caption, [memoBox([text], t.caption)], [['OK', 'ok']], 'ok');
}

// What a window shows, scrolled on its own, so that it opens at its top with
// the focus on OK; Tab backwards reaches the text to scroll it.
function memoBox(children, caption) {
  const box = document.createElement('div');
  box.className = 'memo';
  box.tabIndex = 0;
  box.setAttribute('role', 'region');
  box.setAttribute('aria-label', caption);
  box.append(...children);
  return box;
}

// --- Printing ---

// The browser's own print (Ctrl+P, a phone's share menu) prints the plan as it
// is now; the menu's Print fills in what it has asked for first.
let printingFromMenu = false;
const NothingToPrint = 'Planen er ikke færdig endnu, så der er intet at printe. Gør dine valg færdige, og print så.';

function fillPrintout(lines) {
  document.getElementById('printout').textContent = lines.length ? lines.join('\n') : NothingToPrint;
}

window.addEventListener('beforeprint', () => {
  if (model && !printingFromMenu) fillPrintout(JSON.parse(call('fm_printout', 'string', [])));
});

async function printFromMenu() {
  const outcome = await perform('fm_choose', ['number'], model.menu.findIndex((item) => item.action === 'print'));
  if (!outcome) return;
  fillPrintout(outcome.printout);
  printingFromMenu = true;
  try {
    window.print();
  } finally {
    printingFromMenu = false;
  }
}

// --- Find studieretning ---

let worker = null;
let workerReady = null;
let lastRequest = 0;

// Sends a request to the worker and waits for the reply to this very request.
function askWorker(request) {
  const id = ++lastRequest;
  return new Promise((resolve) => {
    const listen = ({ data }) => {
      if (data.id !== id) return;
      worker.removeEventListener('message', listen);
      resolve(data.result);
    };
    worker.addEventListener('message', listen);
    worker.postMessage({ ...request, id });
  });
}

// The school's plans are found the first time the window opens, and kept for the visit.
function startWorker() {
  if (!workerReady) {
    worker = new Worker('wishes-worker.js', { type: 'module' });
    workerReady = new Promise((resolve) => {
      const ready = ({ data }) => {
        if (data.kind !== 'ready') return;
        worker.removeEventListener('message', ready);
        resolve(askWorker({ kind: 'prepare', profile: profileText }));
      };
      worker.addEventListener('message', ready);
    });
  }
  return workerReady;
}

async function findDirection() {
  const t = windowTexts().wishes;
  const status = paragraph('Skolens studieretninger gennemgås …');
  status.setAttribute('role', 'status');
  const wishBox = document.createElement('div');
  wishBox.className = 'wishes';
  const heading = document.createElement('h3');
  heading.textContent = t.heading;
  const answerHeading = document.createElement('h3');
  answerHeading.id = 'wish-answer-heading';
  answerHeading.textContent = t.answerHeading;
  const list = document.createElement('select');
  list.id = 'wish-matches';
  list.size = 6;
  list.setAttribute('aria-labelledby', answerHeading.id);
  const lines = document.createElement('div');
  lines.id = 'wish-lines';
  lines.setAttribute('role', 'status');
  const shown = dialog(t.caption, [status, heading, wishBox, answerHeading, list, lines],
    [['Vis i planen', 'show'], ['OK', 'ok']]);
  const showButton = document.querySelector('#ask-buttons button[value="show"]');
  showButton.disabled = true;

  const prepared = await startWorker();
  status.textContent = '';
  let answer = null;
  let answersAsked = 0;
  const boxes = prepared.subjects.map((subject) => {
    const box = document.createElement('select');
    subject.choices.forEach((name, level) => box.append(new Option(prepared.levels[level], String(level))));
    box.setAttribute('aria-label', subject.choices[0]);
    const label = document.createElement('label');
    const name = document.createElement('bdi');
    name.textContent = subject.name;
    label.append(name, ' ', box);
    wishBox.append(label);
    box.addEventListener('change', () => {
      box.setAttribute('aria-label', subject.choices[Number(box.value)]);
      update(0);
    });
    return box;
  });
  async function update(selected) {
    const levels = boxes.map((box) => box.value).join('');
    // Busy until the worker answers, so nobody acts on the last wish's matches.
    list.setAttribute('aria-busy', 'true');
    showButton.disabled = true;
    const asked = ++answersAsked;
    const given = await askWorker({ kind: 'answer', levels, selected });
    if (asked !== answersAsked) return;  // a later wish is on its way
    answer = given;
    list.removeAttribute('aria-busy');
    if (list.options.length !== answer.matches.length || selected === 0) {
      list.replaceChildren(...answer.matches.map((m, i) => new Option(m.headline, String(i), false, i === selected)));
    }
    lines.replaceChildren(...answer.lines.map(paragraph));
    showButton.disabled = answer.matches.length === 0;
  }
  list.addEventListener('change', () => update(Number(list.value)));
  update(0);

  if ((await shown) === 'show' && answer?.matches.length) showPath(answer.matches[Math.max(0, list.selectedIndex)]);
}

// Puts a found plan into the window as the pupil's own clicks would (fm_show_path).
function showPath(match) {
  call('fm_show_path', 'number', ['number', 'string', 'string'], match.area, match.direction, match.path);
  update();
}

// A start window drawn into the page is painted before the planner's start takes the
// main thread (a hidden page paints nothing, and waits for no frame).
if (document.body.dataset.drawnFor && document.visibilityState === 'visible' &&
    !performance.getEntriesByType('paint').length) {
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

// Started once every part of the page is defined.
if (!module) {
  // showFailure has said so
} else if (profileText === null) {
  showFailure('skoleprofil.toml kunne ikke hentes. Læg skolens profil ved siden af siden.');
} else if (!call('fm_load', 'number', ['string'], profileText)) {
  showFailure(call('fm_report', 'string', []), call('fm_notice', 'string', []));
} else {
  showStartWindow(call('fm_model', 'string', []));
}
