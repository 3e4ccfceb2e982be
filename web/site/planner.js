// The planner page: draws the engine's model of the main window and sends each
// action to the engine's verbs (fagmosaik-web.mjs). It keeps nothing between
// visits and applies no rule: what a control shows, says and allows comes from
// the model.
import createPlanner from './fagmosaik-web.mjs';
import { isolated } from './bidi.mjs';
import { compiled, profile } from './start.mjs';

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

const elements = new Map();
const drawnFrom = new Map();  // control name → the model text it was last drawn from
let model = null;
let texts = null;

// The pupil is told in plain words; what went wrong, for the school, is folded away.
function showFailure(details, told = StartFailed) {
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

// --- Building the window once ---

function build() {
  client.replaceChildren();
  const byName = new Map(model.controls.map((ctl) => [ctl.name, ctl]));
  const descriptions = document.createElement('div');
  descriptions.id = 'descriptions';
  descriptions.hidden = true;  // read as descriptions only, never as text of their own
  const news = document.createElement('div');
  news.id = 'step-news';
  news.className = 'visually-hidden';
  news.setAttribute('role', 'status');
  news.setAttribute('aria-live', 'polite');
  model.controls.forEach((ctl, index) => {
    if (ctl.kind === 'window' || ctl.exists === false) return;
    const el = create(ctl, index);
    el.id = ctl.name;
    el.classList.add('control');
    el.dataset.action = ctl.action;
    elements.set(ctl.name, el);
    const parent = ctl.parent && byName.get(ctl.parent).kind !== 'window' ? elements.get(ctl.parent) : client;
    parent.append(el);
  });
  // The page's order is the way a pupil works: the model's one-column order for
  // the window's parts, its Tab order inside them.
  const rank = (el) => {
    const top = model.oneColumnOrder.indexOf(el.id);
    const tab = model.tabOrder.indexOf(el.id);
    return top >= 0 ? top : tab >= 0 ? tab : model.tabOrder.length;
  };
  for (const container of [client, ...client.querySelectorAll('[role="group"]')]) {
    const children = [...container.children].filter((el) => el.classList.contains('control'));
    children.sort((a, b) => rank(a) - rank(b)).forEach((el, order) => {
      el.style.order = String(order);
      container.append(el);
    });
  }
  // The block grid keeps its rows and columns in one column too.
  const blocks = [...elements.get(model.controls.find((c) => c.block).parent).querySelectorAll(':scope > .control')];
  const tops = [...new Set(blocks.map((el) => byName.get(el.id).top))].sort((a, b) => a - b);
  const lefts = [...new Set(blocks.map((el) => byName.get(el.id).left))].sort((a, b) => a - b);
  for (const el of blocks) {
    el.style.setProperty('--row', String(tops.indexOf(byName.get(el.id).top) + 2));
    el.style.setProperty('--col', String(lefts.indexOf(byName.get(el.id).left) + 1));
  }
  // A heading names its box.
  for (const ctl of model.controls) if (ctl.names) elements.get(ctl.names).setAttribute('aria-labelledby', ctl.name);
  client.append(descriptions, news);
  buildMenu();
  client.removeAttribute('aria-busy');
}

// Each kind of control as its native element; a control with an action sends it
// to the engine (fm_use), a picked item with it. The page knows no other kind.
function create(ctl, index) {
  const usable = ctl.action !== 'none';
  const refuse = () => { throw new Error(`the page cannot carry out "${ctl.action}" on a ${ctl.kind} (${ctl.name})`); };
  switch (ctl.kind) {
    case 'label': {
      if (usable) refuse();
      const el = document.createElement('div');
      el.className = 'label';
      return el;
    }
    case 'edit': {
      if (usable) refuse();
      // A field the pupil cannot type in wraps its text where the page is narrow.
      if (ctl.takesTyping) {
        const el = document.createElement('input');
        el.type = 'text';
        el.addEventListener('input', () => {
          call('fm_type', 'number', ['number', 'string'], index, el.value);
          drawnFrom.delete(ctl.name);  // the field no longer shows what was drawn
        });
        return el;
      }
      const el = document.createElement('div');
      el.className = 'field';
      el.setAttribute('role', 'textbox');
      el.setAttribute('aria-readonly', 'true');
      return el;
    }
    case 'memo': {
      if (usable) refuse();
      const el = document.createElement('textarea');
      el.readOnly = true;
      return el;
    }
    case 'combo': {
      const el = document.createElement('select');
      if (usable) {
        el.addEventListener('change', () => perform('fm_use', ['number', 'string'], index, el.value));
        el.addEventListener('keydown', (event) => closedBoxKey(el, event));
      }
      return el;
    }
    case 'group': {
      if (usable) refuse();
      // A group box's children stand at design coordinates from its top-left
      // corner, so the heading sits on the frame instead of taking room like a legend.
      const el = document.createElement('div');
      el.setAttribute('role', 'group');
      const heading = document.createElement('span');
      heading.className = 'legend';
      heading.id = `${ctl.name}-legend`;
      el.setAttribute('aria-labelledby', heading.id);
      el.append(heading);
      return el;
    }
    case 'panel': {
      const el = document.createElement('button');
      el.type = 'button';
      if (usable) el.addEventListener('click', () => perform('fm_use', ['number', 'string'], index, ''));
      return el;
    }
    default:
      throw new Error(`the page cannot draw a control of kind "${ctl.kind}" (${ctl.name})`);
  }
}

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

// What the page does for each kind of menu item the model names; it knows no other.
const MenuActions = {
  submenu: null,
  setting: (index) => perform('fm_choose', ['number'], index),
  print: () => printFromMenu(),
  close: undefined,  // a page is closed with the browser
  electives: () => showElectives(),
  wishes: () => findDirection(),
  guidance: () => showMemo(texts.guidance),
  about: () => showMemo(texts.about),
};

function buildMenu() {
  const nav = document.getElementById('menu');
  nav.replaceChildren();
  const containers = new Map();
  model.menu.forEach((item, index) => {
    if (!(item.action in MenuActions)) throw new Error(`the page cannot carry out the menu item "${item.action}" (${item.name})`);
    const run = MenuActions[item.action];
    if (run === undefined) return;
    const parent = item.parent ? containers.get(item.parent) : nav;
    let el;
    if (run === null) {
      el = document.createElement('details');
      const summary = document.createElement('summary');
      summary.append(captionWithMnemonic(item));
      const list = document.createElement('div');
      el.append(summary, list);
      containers.set(item.name, list);
      // One menu is open at a time, as on the desktop.
      el.addEventListener('toggle', () => {
        if (!el.open) return;
        for (const other of nav.querySelectorAll('details[open]')) if (!other.contains(el) && !el.contains(other)) other.open = false;
      });
    } else {
      el = document.createElement('button');
      el.type = 'button';
      el.append(captionWithMnemonic(item));
      el.addEventListener('click', () => {
        closeMenus();
        run(index);
      });
    }
    el.dataset.name = item.name;
    el.dataset.action = item.action;
    el.setAttribute('aria-keyshortcuts', shortcutOf(item));
    parent.append(el);
  });
}

// Alt and the letter open a menu of the bar; inside a menu the letter alone chooses.
function shortcutOf(item) {
  return item.parent ? item.mnemonic.toUpperCase() : `Alt+${item.mnemonic.toUpperCase()}`;
}

function captionWithMnemonic(item) {
  const fragment = document.createDocumentFragment();
  const at = item.caption.toLowerCase().indexOf(item.mnemonic);
  if (at < 0) {
    fragment.append(item.caption);
    return fragment;
  }
  const u = document.createElement('u');
  u.textContent = item.caption[at];
  fragment.append(item.caption.slice(0, at), u, item.caption.slice(at + 1));
  return fragment;
}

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

// --- Rendering the model ---

function render() {
  const form = model.controls[0];
  document.title = form.text;
  document.getElementById('page-heading').textContent = form.text;
  client.style.width = `${model.clientWidth}px`;
  client.style.height = `${model.clientHeight}px`;
  client.style.background = form.colour;
  for (const ctl of model.controls) {
    const el = elements.get(ctl.name);
    if (!el) continue;
    // Only what changed is drawn again: an action changes a few controls of many.
    const drawn = JSON.stringify(ctl) + model.tabOrder.includes(ctl.name);
    if (drawnFrom.get(ctl.name) === drawn) continue;
    const before = drawnFrom.get(ctl.name);
    drawnFrom.set(ctl.name, drawn);
    renderControl(ctl, el);
    if (ctl.instruction && before !== undefined) tellStep(ctl);
  }
  for (const item of model.menu) {
    const el = document.querySelector(`#menu [data-name="${item.name}"]`);
    if (!el) continue;
    const target = el.tagName === 'DETAILS' ? el.querySelector('summary') : el;
    if (el.tagName === 'BUTTON') el.disabled = !item.enabled;
    const caption = target.textContent;
    if (caption !== item.caption) {
      target.replaceChildren(captionWithMnemonic(item));
    }
  }
}

// A screen reader hears the new instruction when the step changes.
function tellStep(ctl) {
  document.getElementById('step-news').textContent = ctl.lines.join(' ').replaceAll('\r\n', ' ');
}

function renderControl(ctl, el) {
  el.style.left = `${ctl.left}px`;
  el.style.top = `${ctl.top}px`;
  el.style.width = `${ctl.width}px`;
  el.style.height = `${ctl.height}px`;
  el.classList.toggle('hidden', !ctl.visible);
  // Out of the window's client area, as the band is until it is switched on:
  // not shown in one column, and never in the Tab order, so Tab cannot slide the window.
  el.classList.toggle('outside', !ctl.inView);
  el.style.background = ctl.colour;
  el.style.color = ctl.font.colour;
  el.style.fontFamily = `"${ctl.font.name}", "Times New Roman", serif`;
  el.style.fontSize = `${ctl.font.size}pt`;
  el.style.fontWeight = ctl.font.bold ? 'bold' : 'normal';
  el.style.fontStyle = ctl.font.italic ? 'italic' : 'normal';
  el.style.textDecoration = [ctl.font.underline ? 'underline' : '', ctl.font.strikeout ? 'line-through' : '']
    .join(' ').trim() || 'none';
  if (ctl.accessibleName) el.setAttribute('aria-label', ctl.accessibleName);
  else el.removeAttribute('aria-label');
  describe(el, ctl.accessibleDescription);
  switch (ctl.kind) {
    case 'label':
      el.textContent = ctl.text;
      break;
    case 'edit':
      if (el.tagName === 'INPUT') {
        if (el.value !== ctl.text) el.value = ctl.text;
      } else {
        el.textContent = ctl.text;
      }
      el.title = ctl.text;  // a text wider than its field can be read whole
      break;
    case 'memo':
      el.value = ctl.lines.map((line) => line.replaceAll('\r\n', '\n')).join('\n');
      break;
    case 'combo':
      renderSelect(ctl, el);
      break;
    case 'group':
      el.firstChild.textContent = ctl.text;
      el.firstChild.style.background = ctl.colour;
      break;
    case 'panel':
      el.textContent = ctl.text;
      // A chosen area is shown lowered; to a screen reader it is pressed.
      if (ctl.action === 'area') el.setAttribute('aria-pressed', String(ctl.lowered));
      break;
    default:
      break;
  }
  if ('disabled' in el) el.disabled = !ctl.enabled;
  // In the Tab order, as on the desktop, while it is in view.
  el.tabIndex = model.tabOrder.includes(ctl.name) && ctl.inView ? 0 : -1;
}

// The box shows its text on an option of its own, outside the list, so that
// picking the item it shows is a pick too, as on the desktop.
function renderSelect(ctl, el) {
  const shown = new Option(ctl.text, '', true, true);
  shown.disabled = true;
  shown.hidden = true;
  el.replaceChildren(shown, ...ctl.items.map((item) => new Option(item, item)));
}

// What colour says on screen, in words, for a screen reader.
function describe(el, description) {
  let note = document.getElementById(`${el.id}-description`);
  if (!description) {
    note?.remove();
    el.removeAttribute('aria-describedby');
    return;
  }
  if (!note) {
    note = document.createElement('span');
    note.id = `${el.id}-description`;
    document.getElementById('descriptions').append(note);
  }
  note.textContent = description;
  el.setAttribute('aria-describedby', note.id);
}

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
      render();
      return null;
    }
  }
}

// Draws the session after an action; when the plan has just been finished,
// the pupil is taken to it and to Print.
function update() {
  const wasFinished = model.finished;
  model = json('fm_model');
  render();
  if (model.finished && !wasFinished) {
    // The page scrolls, never the window's client area: the plan just below the menu, which stays on top.
    const below = document.getElementById('menu').offsetHeight;
    const plan = elements.get(model.controls.find((c) => c.plan).name).getBoundingClientRect();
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
      const t = texts.threeLanguage;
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
  const t = texts.electives;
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
  const t = texts.wishes;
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

// Started once every part of the page is defined.
if (!module) {
  // showFailure has said so
} else if (profileText === null) {
  showFailure('skoleprofil.toml kunne ikke hentes. Læg skolens profil ved siden af siden.');
} else if (!call('fm_load', 'number', ['string'], profileText)) {
  showFailure(call('fm_report', 'string', []), call('fm_notice', 'string', []));
} else {
  model = json('fm_model');
  texts = json('fm_window_texts');
  build();
  render();
  performance.mark('start-window');  // what the page's benchmark times
}
