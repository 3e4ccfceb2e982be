// The planner page: draws the engine's model of the main window and sends each
// action to the engine's verbs (fagmosaik-web.mjs). It keeps nothing between
// visits and applies no rule: what a control shows, says and allows comes from
// the model.
import createPlanner from './fagmosaik-web.mjs';
import { compiled, profile } from './start.mjs';

// The design's client area: the window's outer size less frame, caption and menu.
const FrameWidth = 8;
const FrameHeight = 54;
// In one column the top-level controls follow the way a pupil works.
const NarrowOrder = ['Label3', 'GroupBox1', 'Label4', 'StudieretningComboBox', 'Label2', 'ComboBox', 'Label5',
  'FortrydPanel', 'Memo', 'ObligatoriskeFagGroupBox', 'Memo2', 'ValgboksGroupBox', 'KodeGroupBox'];
const AreaPanels = ['NaturPanel', 'SamfundsPanel', 'SprogligPanel', 'KunstneriskPanel'];
const Kind = { area: 0, direction: 1, pick: 2, undo: 3, menu: 4, print: 5 };
// Menu items that open a window of the page rather than run a verb.
const PageItems = new Set(['Filer1', 'FindStudieretning1', 'Vejledning1', 'Om1', 'Print1']);

const module = await createPlanner({
  instantiateWasm(imports, receive) {
    compiled.then((wasm) => WebAssembly.instantiate(wasm, imports)).then(receive);
    return {};
  },
});
const profileText = await profile;
const c = {
  load: module.cwrap('fm_load', 'number', ['string']),
  report: module.cwrap('fm_report', 'string', []),
  model: module.cwrap('fm_model', 'string', []),
  texts: module.cwrap('fm_window_texts', 'string', []),
  clear: module.cwrap('fm_clear_answers', null, []),
  yesNo: module.cwrap('fm_answer_yes_no', null, ['number']),
  colour: module.cwrap('fm_answer_colour', null, ['number', 'number']),
  font: module.cwrap('fm_answer_font', null,
    ['string', 'number', 'number', 'number', 'number', 'number', 'number', 'number']),
  text: module.cwrap('fm_answer_text', null, ['string']),
  act: module.cwrap('fm_act', 'string', ['number', 'number', 'string', 'number']),
};

const client = document.getElementById('client');
const elements = new Map();
const drawnFrom = new Map();  // control name → the model text it was last drawn from
let model = null;
let texts = null;

if (profileText === null) {
  showReport('skoleprofil.toml kunne ikke hentes. Læg skolens profil ved siden af siden.');
} else if (!c.load(profileText)) {
  showReport(c.report());
} else {
  model = JSON.parse(c.model());
  texts = JSON.parse(c.texts());
  build();
  render();
  performance.mark('start-window');  // what the page's benchmark times
}

function showReport(text) {
  client.replaceChildren();
  const heading = document.createElement('h1');
  heading.textContent = 'Skolens profil har fejl';
  const report = document.createElement('pre');
  report.className = 'report';
  report.setAttribute('role', 'alert');
  report.textContent = text;
  client.append(heading, report);
  client.removeAttribute('aria-busy');
}

// --- Building the window once ---

function build() {
  client.replaceChildren();
  const byName = new Map(model.controls.map((ctl) => [ctl.name, ctl]));
  for (const ctl of model.controls) {
    if (ctl.kind === 'window') continue;
    const el = create(ctl);
    el.id = ctl.name;
    el.classList.add('control');
    elements.set(ctl.name, el);
    const parent = ctl.parent && byName.get(ctl.parent).kind !== 'window' ? elements.get(ctl.parent) : client;
    parent.append(el);
    const narrow = NarrowOrder.indexOf(ctl.name) >= 0 ? NarrowOrder.indexOf(ctl.name) : AreaPanels.indexOf(ctl.name);
    if (narrow >= 0) el.style.order = String(narrow);
  }
  // Tab follows the way a pupil works, as on the desktop: the page's order is that order.
  const rank = (el) => {
    const top = NarrowOrder.indexOf(el.id);
    const tab = model.tabOrder.indexOf(el.id);
    return top >= 0 ? top : tab >= 0 ? tab : model.tabOrder.length;
  };
  for (const container of [client, ...client.querySelectorAll('[role="group"]')]) {
    const children = [...container.children].filter((el) => el.classList.contains('control'));
    children.sort((a, b) => rank(a) - rank(b)).forEach((el) => container.append(el));
  }
  // The block grid keeps its rows and columns in one column too.
  const blocks = [...elements.get('ValgboksGroupBox').querySelectorAll(':scope > .control')];
  const tops = [...new Set(blocks.map((el) => byName.get(el.id).top))].sort((a, b) => a - b);
  const lefts = [...new Set(blocks.map((el) => byName.get(el.id).left))].sort((a, b) => a - b);
  for (const el of blocks) {
    el.style.setProperty('--row', String(tops.indexOf(byName.get(el.id).top) + 2));
    el.style.setProperty('--col', String(lefts.indexOf(byName.get(el.id).left) + 1));
  }
  // A heading names its box.
  for (const [label, box] of [['Label4', 'StudieretningComboBox'], ['Label2', 'ComboBox']]) {
    elements.get(box).setAttribute('aria-labelledby', label);
  }
  buildMenu();
  client.removeAttribute('aria-busy');
}

function create(ctl) {
  switch (ctl.kind) {
    case 'label': {
      const el = document.createElement('div');
      el.className = 'label';
      return el;
    }
    case 'edit': {
      // A field the pupil cannot type in wraps its text where the page is narrow.
      if (!ctl.readOnly) {
        const el = document.createElement('input');
        el.type = 'text';
        return el;
      }
      const el = document.createElement('div');
      el.className = 'field';
      el.setAttribute('role', 'textbox');
      el.setAttribute('aria-readonly', 'true');
      return el;
    }
    case 'memo': {
      const el = document.createElement('textarea');
      el.readOnly = true;
      return el;
    }
    case 'combo': {
      const el = document.createElement('select');
      el.addEventListener('change', () => {
        const text = el.value;
        perform(ctl.name === 'StudieretningComboBox' ? Kind.direction : Kind.pick, 0, text, 0);
      });
      return el;
    }
    case 'group': {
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
      const area = AreaPanels.indexOf(ctl.name);
      el.addEventListener('click', () => (area >= 0 ? perform(Kind.area, area, '', 0) : perform(Kind.undo, 0, '', 0)));
      return el;
    }
    default:
      return document.createElement('div');
  }
}

function buildMenu() {
  const nav = document.getElementById('menu');
  nav.replaceChildren();
  const containers = new Map();
  model.menu.forEach((item, index) => {
    if (item.name === 'Luk1') return;  // a page is closed with the browser
    const hasChildren = model.menu.some((other) => other.parent === item.name);
    const parent = item.parent ? containers.get(item.parent) : nav;
    let el;
    if (hasChildren) {
      el = document.createElement('details');
      const summary = document.createElement('summary');
      summary.append(captionWithMnemonic(item));
      const list = document.createElement('div');
      el.append(summary, list);
      containers.set(item.name, list);
    } else {
      el = document.createElement('button');
      el.type = 'button';
      el.append(captionWithMnemonic(item));
      el.addEventListener('click', () => {
        closeMenus();
        if (PageItems.has(item.name)) openPageItem(item.name);
        else perform(Kind.menu, 0, '', index);
      });
    }
    el.dataset.name = item.name;
    el.setAttribute('aria-keyshortcuts', `Alt+${item.mnemonic.toUpperCase()}`);
    parent.append(el);
  });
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

// As on the desktop: Alt and a letter open a menu of the bar; in an open menu
// a letter alone chooses its item, and Escape closes it.
document.addEventListener('keydown', (event) => {
  if (!model || event.ctrlKey || event.metaKey) return;
  const menu = event.target instanceof Element ? event.target.closest('#menu details[open]') : null;
  if (menu && !event.altKey && event.key === 'Escape') {
    event.preventDefault();
    menu.open = false;
    menu.querySelector('summary').focus();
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
  const width = form.width - FrameWidth;
  const height = form.height - FrameHeight;
  client.style.width = `${width}px`;
  client.style.height = `${height}px`;
  client.style.background = form.colour;
  for (const ctl of model.controls) {
    const el = elements.get(ctl.name);
    if (!el) continue;
    // Only what changed is drawn again: an action changes a few controls of many.
    const drawn = JSON.stringify(ctl) + model.tabOrder.includes(ctl.name);
    if (drawnFrom.get(ctl.name) === drawn) continue;
    drawnFrom.set(ctl.name, drawn);
    renderControl(ctl, el);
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

function renderControl(ctl, el) {
  el.style.left = `${ctl.left}px`;
  el.style.top = `${ctl.top}px`;
  el.style.width = `${ctl.width}px`;
  el.style.height = `${ctl.height}px`;
  el.classList.toggle('hidden', !ctl.visible);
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
        // In the Tab order, as on the desktop, while it is shown.
        el.tabIndex = model.tabOrder.includes(ctl.name) ? 0 : -1;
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
      if (AreaPanels.includes(ctl.name)) el.setAttribute('aria-pressed', String(ctl.lowered));
      break;
    default:
      break;
  }
  if ('disabled' in el) el.disabled = !ctl.enabled;
}

function renderSelect(ctl, el) {
  const options = [];
  if (!ctl.items.includes(ctl.text)) {
    const placeholder = new Option(ctl.text, '', true, true);
    placeholder.disabled = true;
    options.push(placeholder);
  }
  for (const item of ctl.items) options.push(new Option(item, item, false, item === ctl.text));
  el.replaceChildren(...options);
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
    note.className = 'visually-hidden';
    client.append(note);
  }
  note.textContent = description;
  el.setAttribute('aria-describedby', note.id);
}

// --- Actions, and the questions asked on the way ---

// Runs an action; the engine's questions are asked one by one, each answer
// running the action afresh, and its messages shown in the order it gives them.
async function perform(kind, area, text, menu) {
  c.clear();
  let shown = 0;
  for (;;) {
    const outcome = JSON.parse(c.act(kind, area, text, menu));
    if (!outcome) return null;
    for (const message of outcome.messages.slice(shown)) await showMessage(message);
    shown = outcome.messages.length;
    if (!outcome.question) {
      c.clear();
      model = JSON.parse(c.model());
      render();
      return outcome;
    }
    if (!(await answer(outcome.question))) {
      c.clear();
      render();
      return null;
    }
  }
}

const ask = document.getElementById('ask');

function dialog(title, body, buttons) {
  document.getElementById('ask-title').textContent = title;
  document.getElementById('ask-body').replaceChildren(...body);
  const row = document.getElementById('ask-buttons');
  row.replaceChildren(...buttons.map(([label, value]) => {
    const b = document.createElement('button');
    b.value = value;
    b.textContent = label;
    return b;
  }));
  ask.returnValue = '';
  ask.showModal();
  return new Promise((resolve) => ask.addEventListener('close', () => resolve(ask.returnValue), { once: true }));
}

function paragraph(text) {
  const p = document.createElement('p');
  p.textContent = text;
  return p;
}

async function showMessage(text) {
  await dialog('Fagmosaik', [paragraph(text)], [['OK', 'ok']]);
}

// A CSS colour "#rrggbb" as the engine's $00BBGGRR.
function colourOf(css) {
  return parseInt(css.slice(5, 7) + css.slice(3, 5) + css.slice(1, 3), 16);
}

// Asks the person and hands the answer to the engine; false when the question was left unanswered.
async function answer(question) {
  switch (question.kind) {
    case 'threeLanguage': {
      const t = texts.threeLanguage;
      const chosen = await dialog(t.caption, [paragraph(t.question)], [[t.yes, 'yes'], [t.no, 'no']]);
      c.yesNo(chosen === 'yes' ? 1 : 0);
      return true;
    }
    case 'confirm': {
      const chosen = await dialog('Fagmosaik', [paragraph(question.text)], [['Ja', 'yes'], ['Nej', 'no']]);
      c.yesNo(chosen === 'yes' ? 1 : 0);
      return true;
    }
    case 'input': {
      const label = document.createElement('label');
      label.textContent = question.text;
      const input = document.createElement('input');
      input.type = 'text';
      input.maxLength = 100;
      input.value = question.preset;
      label.append(input);
      const chosen = await dialog(question.title, [label], [['OK', 'ok'], ['Annuller', 'cancel']]);
      c.text(chosen === 'ok' ? input.value : question.preset);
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
      c.colour(colourOf(input.value), chosen === 'ok' ? 0 : 1);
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
      c.font(select.value, f.size, f.bold, f.italic, f.underline, f.strikeout, colourOf(f.colour), chosen === 'ok' ? 0 : 1);
      return true;
    }
    default:
      return false;
  }
}

// --- The page's own windows ---

async function openPageItem(name) {
  switch (name) {
    case 'Filer1': {
      const t = texts.electives;
      const columns = t.headings.map((heading, level) => {
        const section = document.createElement('section');
        const h = document.createElement('h3');
        h.textContent = heading;
        const list = document.createElement('ul');
        for (const subject of t.lists[level]) {
          const li = document.createElement('li');
          li.textContent = subject;
          list.append(li);
        }
        section.append(h, list);
        return section;
      });
      await dialog(t.caption, columns, [['OK', 'ok']]);
      return;
    }
    case 'FindStudieretning1':
      await findDirection();
      return;
    case 'Vejledning1':
      await dialog(texts.guidance.caption, texts.guidance.lines.filter((l) => l).map(paragraph), [['OK', 'ok']]);
      return;
    case 'Om1':
      await dialog(texts.about.caption, texts.about.lines.map(paragraph), [['OK', 'ok']]);
      return;
    case 'Print1': {
      const outcome = await perform(Kind.print, 0, '', 0);
      if (!outcome) return;
      document.getElementById('printout').textContent = outcome.printout.join('\n');
      window.print();
      return;
    }
    default:
      return;
  }
}

// --- Find studieretning ---

let worker = null;
let workerReady = null;

// Sends a request to the worker and waits for its reply of the same kind.
function askWorker(request) {
  return new Promise((resolve) => {
    const listen = ({ data }) => {
      if (data.kind !== request.kind) return;
      worker.removeEventListener('message', listen);
      resolve(data.result);
    };
    worker.addEventListener('message', listen);
    worker.postMessage(request);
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
  const boxes = prepared.subjects.map((subject) => {
    const box = document.createElement('select');
    subject.choices.forEach((name, level) => box.append(new Option(prepared.levels[level], String(level))));
    box.setAttribute('aria-label', subject.choices[0]);
    const label = document.createElement('label');
    label.append(subject.name, ' ', box);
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
    answer = await askWorker({ kind: 'answer', levels, selected });
    list.removeAttribute('aria-busy');
    if (list.options.length !== answer.matches.length || selected === 0) {
      list.replaceChildren(...answer.matches.map((m, i) => new Option(m.headline, String(i), false, i === selected)));
    }
    lines.replaceChildren(...answer.lines.map(paragraph));
    showButton.disabled = answer.matches.length === 0;
  }
  list.addEventListener('change', () => update(Number(list.value)));
  await update(0);

  if ((await shown) === 'show' && answer.matches.length) showPath(answer.matches[Math.max(0, list.selectedIndex)]);
}

// Puts a found plan into the window as the pupil's own clicks would: the area,
// the direction and each pick, the three-language question answered as the
// plan asks; messages on the way are only acknowledged.
function showPath(match) {
  const run = (kind, area, text, answerYes) => {
    c.clear();
    if (answerYes !== null && answerYes !== undefined) c.yesNo(answerYes ? 1 : 0);
    c.act(kind, area, text, 0);
  };
  run(Kind.area, match.area, '', null);
  run(Kind.direction, 0, match.direction, null);
  for (const action of match.picks) run(action.undo ? Kind.undo : Kind.pick, 0, action.text, action.answer);
  c.clear();
  model = JSON.parse(c.model());
  render();
}
