// The counsellor's page: a school profile opened, dropped or edited here is
// checked in a Web Worker (check-worker.js) by the same checks as
// fagmosaik-profile check, its findings shown at their lines; "Prøv planen"
// opens the planner with it, "Gem filen" saves it as UTF-8 and "Gem håndseddel"
// saves the handout for the information evening. Nothing leaves the browser.
import { isolated } from './bidi.mjs';

const text = document.getElementById('text');
const fileName = document.getElementById('file-name');
const status = document.getElementById('status');
const list = document.getElementById('diagnostics');
const reportText = document.getElementById('report-text');
const tryButton = document.getElementById('try');
const handoutButton = document.getElementById('handout');
const tryWhy = document.getElementById('try-why');
const encodingNote = document.getElementById('encoding');
const Severity = { error: 'fejl', warning: 'advarsel' };

let checked = 0;   // the number of the latest check asked for
let stamped = null;  // the text as the check passed it, with the check's stamp; null when it did not pass
let planner = null;  // the planner window opened by "Prøv planen"
// "tjek.html?graense=N" bounds each direction's walk at N states, as check --graense does.
const states = Number.parseInt(new URLSearchParams(location.search).get('graense') ?? '', 10);

const worker = new Worker('check-worker.js', { type: 'module' });
const ready = new Promise((resolve) => worker.addEventListener('message', function started({ data }) {
  if (!data.ready) return;
  worker.removeEventListener('message', started);
  resolve();
}));
worker.addEventListener('message', ({ data }) => {
  if (data.kind === 'handout') return saveHandout(data.result);
  if (data.id === checked) show(data.result);
});

// "Prøv planen" and the handout are there for a profile the check passed as it stands;
// the page says why not otherwise.
function offerTry(why) {
  tryButton.disabled = why !== null;
  handoutButton.disabled = why !== null;
  tryWhy.textContent = why ?? '';
}

// The text as it stands has no verdict yet: the last one no longer holds.
function changed() {
  ++checked;
  stamped = null;
  status.textContent = 'Ændret siden sidste tjek';
  offerTry('Tjek filen først: den er ændret siden sidste tjek.');
}

async function check() {
  const id = ++checked;
  stamped = null;
  status.textContent = 'Tjekker filen og prøver elevernes veje …';
  offerTry('Vent, til tjekket er færdigt.');
  await ready;
  worker.postMessage({ id, name: fileName.textContent, bytes: new TextEncoder().encode(text.value),
    states: states > 0 ? states : 0 });
}

function show({ report, text: whole, stamped: passed }) {
  stamped = passed;
  status.textContent = whole.split('\n')[0];
  list.replaceChildren(...report.diagnostics.map((d) => {
    const item = document.createElement('li');
    item.className = d.severity;
    const place = document.createElement('button');
    place.type = 'button';
    place.textContent = d.line ? `Linje ${d.line}, kolonne ${d.column}` : 'Filen';
    place.addEventListener('click', () => goTo(d.line, d.column));
    const message = document.createElement('span');
    message.append(` ${Severity[d.severity] ?? d.severity}: `, ...isolated(d.message));
    const hint = document.createElement('p');
    hint.className = 'hint';
    hint.append(...isolated(d.hint ?? ''));
    item.append(place, message, hint);
    return item;
  }));
  reportText.replaceChildren(...isolated(whole));
  offerTry(report.status === 0 ? null : 'Ret fejlene i rapporten, så kan planen prøves.');
}

// Puts the caret at a line and column of the editor (both from 1).
function goTo(line, column) {
  if (!line) return;
  const lines = text.value.split('\n');
  let at = 0;
  for (let k = 0; k < Math.min(line - 1, lines.length); ++k) at += lines[k].length + 1;
  at += Math.max(0, column - 1);
  text.focus();
  text.setSelectionRange(at, at);
  const lineHeight = parseFloat(getComputedStyle(text).lineHeight) || 16;
  text.scrollTop = Math.max(0, (line - 3) * lineHeight);
  showCaret();
}

function showCaret() {
  const before = text.value.slice(0, text.selectionStart).split('\n');
  document.getElementById('caret').textContent = `${before.length}, ${before.at(-1).length + 1}`;
}

// A file that is not UTF-8 is read as Windows-1252, which Danish Windows editors save,
// so that no æ, ø or å is lost; the page says so, and saves it as UTF-8.
function open(name, buffer) {
  const bytes = new Uint8Array(buffer);
  fileName.textContent = name;
  try {
    text.value = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    encodingNote.textContent = '';
  } catch {
    text.value = new TextDecoder('windows-1252').decode(bytes);
    encodingNote.textContent = 'Filen var ikke gemt som UTF-8. Den er læst som Windows-1252, sådan som ' +
      'Windows-programmer gemmer dansk tekst, og "Gem filen" gemmer den som UTF-8.';
  }
  check();
}

let pending = null;
text.addEventListener('input', () => {
  changed();
  clearTimeout(pending);
  pending = setTimeout(check, 700);
});
for (const event of ['keyup', 'click', 'select']) text.addEventListener(event, showCaret);
document.getElementById('check').addEventListener('click', check);
document.getElementById('open').addEventListener('change', async ({ target }) => {
  const [file] = target.files;
  if (file) open(file.name, await file.arrayBuffer());
  target.value = '';
});
document.addEventListener('dragover', (event) => event.preventDefault());
document.addEventListener('drop', async (event) => {
  event.preventDefault();
  const [file] = event.dataTransfer.files;
  if (file) open(file.name, await file.arrayBuffer());
});

// Saves a file the browser offers to download.
function download(name, content, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([content], { type }));
  link.download = name;
  link.click();
  URL.revokeObjectURL(link.href);
}

// The handout for the information evening, as `fagmosaik-profile levels --format html` makes
// it: a page of its own, which the browser opens and prints on A4.
handoutButton.addEventListener('click', () => {
  worker.postMessage({ id: checked, kind: 'handout', name: fileName.textContent,
                       bytes: new TextEncoder().encode(text.value) });
});
function saveHandout(html) {
  if (html) download('haandseddel.html', html, 'text/html');
}

// A file the check passed is saved with its stamp, which the pupil's page asks for.
document.getElementById('save').addEventListener('click', () => {
  download(fileName.textContent, stamped ?? text.value, 'application/toml');
});

// The planner asks this page for the profile as soon as it loads (start.mjs).
tryButton.addEventListener('click', () => {
  planner = window.open('index.html#proev', '_blank');
});
window.addEventListener('message', ({ origin, source, data }) => {
  if (origin !== location.origin || source !== planner || data?.want !== 'profile') return;
  planner.postMessage({ profile: stamped ?? text.value }, location.origin);
});

// The school's published profile is where a counsellor starts.
const published = await fetch('skoleprofil.toml', { cache: 'no-store' }).catch(() => null);
if (published?.ok) {
  open('skoleprofil.toml', await published.arrayBuffer());
} else {
  status.textContent = 'Åbn skolens profil eller skriv den her.';
}
