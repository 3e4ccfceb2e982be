// The main window and its menu, drawn from the engine's model: by the planner page
// (planner.js), and by the site's build, which draws the start window into index.html
// so that it shows before the module has run (scripts/draw-start-window.mjs). It knows
// the document only through the one it is given, and what a person does only as the
// calls of `on` it makes: use (a control by its index in the model, with the item
// picked), type (into a field), boxKey (a key on a closed choice box) and menu (an item).

// How the page draws each kind of menu item the model names; it knows no other: a
// submenu opens its items, the browser closes a page, and every other kind is a button
// whose action the page carries out (on.menu).
export const MenuItemDrawn = {
  submenu: 'submenu', close: 'none', setting: 'button', print: 'button', electives: 'button', wishes: 'button',
  guidance: 'button', about: 'button',
};

export function mainWindow(document, on) {
  const client = document.getElementById('client');
  const nav = document.getElementById('menu');
  const elements = new Map();
  const menuElements = new Map();
  const drawnFrom = new Map();  // control name → the model text it was last drawn from
  let model = null;

  // --- Building the window once ---

  function build(first) {
    model = first;
    client.replaceChildren();
    elements.clear();
    drawnFrom.clear();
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
      const el = create(ctl);
      el.id = ctl.name;
      el.classList.add('control');
      el.dataset.action = ctl.action;
      listen(ctl, index, el);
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
    const controlsIn = (container) => [...container.children].filter((el) => el.classList.contains('control'));
    const groups = [...elements.values()].filter((el) => el.getAttribute('role') === 'group');
    for (const container of [client, ...groups]) {
      controlsIn(container).sort((a, b) => rank(a) - rank(b)).forEach((el, order) => {
        el.style.order = String(order);
        container.append(el);
      });
    }
    // The block grid keeps its rows and columns in one column too.
    const blocks = controlsIn(elements.get(model.controls.find((c) => c.block).parent));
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
    render(model);
  }

  // Takes over the window the site's build drew from the same model into the page
  // (draw-start-window.mjs): the very elements, given their handlers, and nothing drawn
  // again, so that what shows stays as it is.
  function adopt(first) {
    model = first;
    renderWindow();
    model.controls.forEach((ctl, index) => {
      if (ctl.kind === 'window' || ctl.exists === false) return;
      const el = document.getElementById(ctl.name);
      listen(ctl, index, el);
      elements.set(ctl.name, el);
      drawnFrom.set(ctl.name, drawnText(ctl));
    });
    model.menu.forEach((item, index) => {
      const el = nav.querySelector(`[data-name="${item.name}"]`);
      if (!el) return;
      listenToMenu(item, index, el);
      menuElements.set(item.name, el);
    });
  }

  // Each kind of control as its native element. The page knows no other kind.
  function create(ctl) {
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
      case 'combo':
        return document.createElement('select');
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
        return el;
      }
      default:
        throw new Error(`the page cannot draw a control of kind "${ctl.kind}" (${ctl.name})`);
    }
  }

  // A control with an action sends it to the engine (on.use), a picked item with it.
  function listen(ctl, index, el) {
    if (ctl.takesTyping) {
      el.addEventListener('input', () => {
        on.type(index, el.value);
        drawnFrom.delete(ctl.name);  // the field no longer shows what was drawn
      });
    }
    if (ctl.action === 'none') return;
    if (ctl.kind === 'combo') {
      el.addEventListener('change', () => on.use(index, el.value));
      el.addEventListener('keydown', (event) => on.boxKey(el, event));
    } else if (ctl.kind === 'panel') {
      el.addEventListener('click', () => on.use(index, ''));
    }
  }

  function buildMenu() {
    nav.replaceChildren();
    menuElements.clear();
    const containers = new Map();
    model.menu.forEach((item, index) => {
      const drawn = MenuItemDrawn[item.action];
      if (!drawn) throw new Error(`the page cannot carry out the menu item "${item.action}" (${item.name})`);
      if (drawn === 'none') return;
      const parent = item.parent ? containers.get(item.parent) : nav;
      let el;
      if (drawn === 'submenu') {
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
      }
      el.dataset.name = item.name;
      el.dataset.action = item.action;
      el.setAttribute('aria-keyshortcuts', shortcutOf(item));
      listenToMenu(item, index, el);
      menuElements.set(item.name, el);
      parent.append(el);
    });
  }

  // A menu item's button asks the page to carry it out; one menu is open at a time, as on the desktop.
  function listenToMenu(item, index, el) {
    if (el.tagName === 'BUTTON') {
      el.addEventListener('click', () => on.menu(item, index));
      return;
    }
    el.addEventListener('toggle', () => {
      if (!el.open) return;
      for (const other of nav.querySelectorAll('details[open]')) if (!other.contains(el) && !el.contains(other)) other.open = false;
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

  // --- Rendering the model ---

  function render(next) {
    model = next;
    renderWindow();
    const form = model.controls[0];
    client.style.width = `${model.clientWidth}px`;
    client.style.height = `${model.clientHeight}px`;
    client.style.background = form.colour;
    for (const ctl of model.controls) {
      const el = elements.get(ctl.name);
      if (!el) continue;
      // Only what changed is drawn again: an action changes a few controls of many.
      const drawn = drawnText(ctl);
      if (drawnFrom.get(ctl.name) === drawn) continue;
      const before = drawnFrom.get(ctl.name);
      drawnFrom.set(ctl.name, drawn);
      renderControl(ctl, el);
      if (ctl.instruction && before !== undefined) tellStep(ctl);
    }
    for (const item of model.menu) {
      const el = menuElements.get(item.name);
      if (!el) continue;
      const target = el.tagName === 'DETAILS' ? el.firstChild : el;
      if (el.tagName === 'BUTTON') el.disabled = !item.enabled;
      const caption = target.textContent;
      if (caption !== item.caption) {
        target.replaceChildren(captionWithMnemonic(item));
      }
    }
  }

  // The window's title names the school, on the tab and for a screen reader.
  function renderWindow() {
    const form = model.controls[0];
    document.title = form.text;
    document.getElementById('page-heading').textContent = form.text;
  }

  function drawnText(ctl) {
    return JSON.stringify(ctl) + model.tabOrder.includes(ctl.name);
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
    const shown = new document.defaultView.Option(ctl.text, '', true, true);
    shown.disabled = true;
    shown.hidden = true;
    el.replaceChildren(shown, ...ctl.items.map((item) => new document.defaultView.Option(item, item)));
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

  return { build, adopt, render, element: (name) => elements.get(name) };
}

// A short fingerprint of a text (32-bit FNV-1a, in hexadecimal): the start window drawn
// into index.html carries the one of the model it was drawn from, and the page carries
// out what was clicked there only when its own start model has the same.
export function fingerprint(text) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; ++i) hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193) >>> 0;
  return hash.toString(16).padStart(8, '0');
}
