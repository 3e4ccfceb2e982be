// Runs before the page's body is read (a plain script in its head, so before anything
// is shown). The site's build draws the start window into index.html, so that it shows
// before the module has run (the body then carries data-drawn-for); what a pupil does
// in it until the planner is ready is kept here, and planner.js carries it out through
// its own handlers when it takes over (take). While the counsellor's page tries a
// profile in the planner (#proev), the school's start window stays hidden (planner.css)
// and keeps nothing, and the tab shows the program's name, not the school's.
(() => {
  const trying = location.hash === '#proev';
  if (trying) {
    document.documentElement.classList.add('trying');
    document.title = document.querySelector('meta[name="application-name"]').content;
  }
  const kept = [];

  // Where an element stands, so that the planner finds it: a control by its id, a menu
  // item by its name. A menu's heading is none: the browser opens and closes the menu.
  function where(el) {
    const control = el.closest('#client [id]');
    if (control) return { id: control.id };
    const item = el.closest('#menu [data-name]');
    return item && !el.closest('summary') ? { name: item.dataset.name } : null;
  }

  function keep(event) {
    if (trying || !document.body?.dataset.drawnFor || !(event.target instanceof Element)) return;
    const at = where(event.target);
    if (event.type === 'keydown') {
      if (event.ctrlKey || event.metaKey || event.key === 'Tab') return;
      // A button or a menu heading answers Enter and Space with a click of its own, kept as such.
      const clicks = event.target.closest('button, summary') !== null && (event.key === 'Enter' || event.key === ' ');
      const typing = event.target instanceof HTMLInputElement && !event.altKey;
      if (clicks || typing || (!at && !event.altKey)) return;
      // The planner's handlers decide what the key does; the browser's own would pick in a box.
      event.preventDefault();
      kept.push({ type: 'keydown', at, key: event.key, altKey: event.altKey, shiftKey: event.shiftKey });
      return;
    }
    if (!at) return;
    kept.push({ type: event.type, at, value: 'value' in event.target ? event.target.value : undefined });
  }

  const kinds = ['click', 'change', 'input', 'keydown'];
  for (const kind of kinds) document.addEventListener(kind, keep, true);

  // What was done, in order; nothing is kept after this.
  globalThis.fagmosaikEarly = {
    take() {
      for (const kind of kinds) document.removeEventListener(kind, keep, true);
      return kept.splice(0);
    },
  };
})();
