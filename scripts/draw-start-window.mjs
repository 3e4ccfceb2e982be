// Draws the planner's start window into a site's index.html, so that it shows before the
// module has run: the page's own drawing (web/site/window.mjs) on the model the site's
// module gives for the site's profile, under node, in a document of the few parts that
// drawing uses, written out as HTML. The styles it sets go into one <style> element that
// the page's Content-Security-Policy admits by its hash; the body carries the fingerprint
// of the model, so that the planner carries out what was clicked before it was ready only
// on the same window (planner.js, early.js). A profile the planner would not start with
// (one without the check's stamp, or with errors) gets no window drawn: the page keeps its
// loading note and then tells why.
// Usage: node scripts/draw-start-window.mjs PLANNER_MODULE SITE_DIR
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { fingerprint, mainWindow } from '../web/site/window.mjs';

const [modulePath, siteDir] = process.argv.slice(2);
const page = `${siteDir}/index.html`;

// --- A document of the parts window.mjs uses ---

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');

class Node {
  constructor() {
    this.parent = null;
    this.childNodes = [];
  }
  get children() { return this.childNodes.filter((n) => n instanceof Element); }
  get firstChild() { return this.childNodes[0] ?? null; }
  append(...nodes) {
    for (const node of nodes) {
      if (node instanceof Fragment) {
        this.append(...node.childNodes);
        continue;
      }
      const child = node instanceof Node ? node : new TextNode(String(node));
      child.remove();
      child.parent = this;
      this.childNodes.push(child);
    }
  }
  replaceChildren(...nodes) {
    for (const child of [...this.childNodes]) child.remove();
    this.append(...nodes);
  }
  remove() {
    if (!this.parent) return;
    this.parent.childNodes.splice(this.parent.childNodes.indexOf(this), 1);
    this.parent = null;
  }
  get textContent() { return this.childNodes.map((n) => n.textContent).join(''); }
  set textContent(text) { this.replaceChildren(...(text === '' ? [] : [String(text)])); }
  *descendants() {
    for (const child of this.childNodes) {
      yield child;
      yield* child.descendants();
    }
  }
}

class TextNode extends Node {
  constructor(text) {
    super();
    this.text = text;
  }
  get textContent() { return this.text; }
  html() { return escapeText(this.text); }
}

class Fragment extends Node {}

class Style {
  constructor() { this.properties = new Map(); }
  setProperty(name, value) { this.properties.set(name, value); }
  css() { return [...this.properties].map(([name, value]) => `${name}: ${value}`).join('; '); }
}

const Void = new Set(['input']);
const Flags = new Set(['hidden', 'disabled', 'readonly', 'selected']);  // written without a value

class Element extends Node {
  constructor(tag) {
    super();
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.dataset = new Proxy({}, {
      set: (_, key, value) => { this.attributes.set(`data-${kebab(key)}`, String(value)); return true; },
      get: (_, key) => this.attributes.get(`data-${kebab(key)}`),
      deleteProperty: (_, key) => this.attributes.delete(`data-${kebab(key)}`),
    });
    // The page sets each style by its property's name; they are written as CSS.
    this.style = new Proxy(new Style(), {
      set: (style, key, value) => { style.setProperty(kebab(key), value); return true; },
    });
    this.classList = {
      add: (name) => this.classList.toggle(name, true),
      contains: (name) => this.className.split(' ').includes(name),
      toggle: (name, on) => {
        const names = this.className.split(' ').filter((n) => n && n !== name);
        if (on) names.push(name);
        this.className = names.join(' ');
      },
    };
  }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  getAttribute(name) { return this.attributes.get(name) ?? null; }
  removeAttribute(name) { this.attributes.delete(name); }
  get id() { return this.getAttribute('id') ?? ''; }
  set id(value) { this.setAttribute('id', value); }
  get className() { return this.getAttribute('class') ?? ''; }
  set className(value) { this.setAttribute('class', value); }
  set title(value) { this.setAttribute('title', value); }
  set type(value) { this.setAttribute('type', value); }
  set tabIndex(value) { this.setAttribute('tabindex', value); }
  addEventListener() {}  // nothing happens in a drawing
  html(rules) {
    const style = this.style.css();
    if (style) {
      if (!this.id) throw new Error(`a styled <${this.tagName.toLowerCase()}> needs an id to carry its style`);
      rules.push(`#${this.id} { ${style} }`);
    }
    const tag = this.tagName.toLowerCase();
    const attributes = [...this.attributes]
      .map(([name, value]) => (Flags.has(name) ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`)).join('');
    if (Void.has(tag)) return `<${tag}${attributes}>`;
    return `<${tag}${attributes}>${this.childNodes.map((n) => n.html(rules)).join('')}</${tag}>`;
  }
}
const flag = (attribute) => ({
  get() { return this.attributes.has(attribute); },
  set(on) { if (on) this.attributes.set(attribute, ''); else this.attributes.delete(attribute); },
});
Object.defineProperty(Element.prototype, 'hidden', flag('hidden'));
Object.defineProperty(Element.prototype, 'readOnly', flag('readonly'));
// Only the controls of a form can be disabled, as in a browser.
class FormControl extends Element {}
Object.defineProperty(FormControl.prototype, 'disabled', flag('disabled'));

// A field's value is what it shows first: an input's value attribute, a text area's text.
class Input extends FormControl {
  get value() { return this.getAttribute('value') ?? ''; }
  set value(text) { this.setAttribute('value', text); }
}
class TextArea extends FormControl {
  get value() { return this.textContent; }
  set value(text) { this.textContent = text; }
}
class Option extends FormControl {
  constructor(text = '', value = '', defaultSelected = false) {
    super('option');
    this.textContent = text;
    this.setAttribute('value', value);
    if (defaultSelected) this.setAttribute('selected', '');
  }
}

const Kinds = { input: Input, textarea: TextArea, select: FormControl, button: FormControl };
const body = new Element('body');
const document = {
  title: '',
  defaultView: { Option },
  createElement: (tag) => new (Kinds[tag] ?? Element)(tag),
  createDocumentFragment: () => new Fragment(),
  getElementById: (id) => [...body.descendants()].find((n) => n instanceof Element && n.id === id) ?? null,
};
for (const [tag, id] of [['h1', 'page-heading'], ['nav', 'menu'], ['main', 'client']]) {
  const el = document.createElement(tag);
  el.id = id;
  body.append(el);
}

// --- The start window of the site's profile ---

globalThis.__dirname = dirname(resolve(modulePath));
globalThis.require = createRequire(import.meta.url);
const { default: createPlanner } = await import(pathToFileURL(resolve(modulePath)).href);
const planner = await createPlanner({ wasmBinary: readFileSync(modulePath.replace(/\.mjs$/, '.wasm')) });
const profile = readFileSync(`${siteDir}/skoleprofil.toml`, 'utf8');
if (!planner.ccall('fm_load', 'number', ['string'], [profile])) {
  console.log('Intet startvindue tegnet i siden: planlæggeren starter ikke med profilen');
  process.exit(0);
}
const modelText = planner.ccall('fm_model', 'string', [], []);
const nothing = () => {};
mainWindow(document, { use: nothing, type: nothing, boxKey: nothing, menu: nothing }).build(JSON.parse(modelText));

const rules = [];
const inner = (id) => document.getElementById(id).childNodes.map((n) => n.html(rules)).join('');
const menu = inner('menu');
const client = inner('client');
rules.push(`#client { ${document.getElementById('client').style.css()} }`);  // the window's own size and colour
const css = rules.join('\n');
const hash = createHash('sha256').update(css).digest('base64');

let html = readFileSync(page, 'utf8');
// Each part of the page is put in where the page has it: open, content, close.
const fill = (pattern, content) => {
  if (!pattern.test(html)) throw new Error(`${page}: no ${pattern}`);
  html = html.replace(pattern, (_, open, close) => open + content + close);
};
fill(/(<meta http-equiv="Content-Security-Policy"[^>]*style-src 'self')([^>]*>)/, ` 'sha256-${hash}'`);
fill(/(<title>)[^<]*(<\/title>)/, escapeText(document.title));
fill(/(<\/script>\n)(<\/head>)/, `<style id="drawn-window-style">${css}</style>\n`);
fill(/(<body)(>)/, ` data-drawn-for="${fingerprint(modelText)}"`);
fill(/(<h1 id="page-heading"[^>]*>)[^<]*(<\/h1>)/, escapeText(document.getElementById('page-heading').textContent));
fill(/(<nav id="menu"[^>]*>)(<\/nav>)/, menu);
fill(/(<main id="client"[^>]*><p class="loading">[^<]*<\/p>)(<\/main>)/, client);
writeFileSync(page, html);
console.log(`Startvinduet er tegnet i ${page}`);
