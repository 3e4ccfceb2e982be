// The web planner's budgets, measured in Debian's Chromium (not a test: figures).
//   first render: the start window against the same window as static HTML
//   a click: an area click, handler and DOM update, and until the next frame
//   the walk: Find studieretning's walk in the Web Worker
// Usage: node measure.mjs SITE_URL [RUNS]   (scripts/bench-web.sh serves the site)
import { createRequire } from 'node:module';

// The browser tests' npm packages drive Chromium here too.
const { chromium } = createRequire(new URL('../../tests/browser/package.json', import.meta.url))('playwright-core');

const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 7);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'] });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// When the start window showed: the paint of its largest content (the browser's
// largest contentful paint), taken the same way on both pages. The planner's
// "indlæses" note before the window does not count.
const shown = () => new Promise((resolve) => {
  const built = performance.getEntriesByName('start-window')[0]?.startTime ?? 0;
  new PerformanceObserver((list) => {
    const painted = list.getEntries().filter((entry) => entry.startTime >= built);
    if (painted.length) resolve(painted.at(-1).startTime);
  }).observe({ type: 'largest-contentful-paint', buffered: true });
});

const planner = [], snapshot = [], clicks = [], clickFrames = [], walks = [], workerWalks = [];
let staticHtml = null;
for (let run = 0; run < runs; ++run) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(`${site}/index.html`);
  await page.waitForFunction(() => performance.getEntriesByName('start-window').length);
  planner.push(await page.evaluate(shown));
  // The page's own start window, saved once with what its fields show and
  // without its scripts and what it preloads for them, is the static HTML it is
  // held against.
  staticHtml ??= (await page.evaluate(() => {
    for (const field of document.querySelectorAll('input')) field.setAttribute('value', field.value);
    for (const field of document.querySelectorAll('textarea')) field.textContent = field.value;
    for (const option of document.querySelectorAll('option')) option.toggleAttribute('selected', option.selected);
    return document.documentElement.outerHTML;
  })).replace(/<script[^>]*><\/script>/g, '').replace(/<link rel="(module)?preload"[^>]*>/g, '');
  await page.close();
}
for (let run = 0; run < runs; ++run) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.route(`${site}/snapshot.html`, (route) => route.fulfill({ contentType: 'text/html', body: staticHtml }));
  await page.goto(`${site}/snapshot.html`);
  snapshot.push(await page.evaluate(shown));
  await page.close();
}
for (let run = 0; run < runs; ++run) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(`${site}/index.html`);
  await page.waitForFunction(() => performance.getEntriesByName('start-window').length);
  // The page handles a click at once (no question is asked), so the click's
  // own time is the handler and the DOM update; the frame follows.
  const [handled, framed] = await page.evaluate(() => new Promise((resolve) => {
    const start = performance.now();
    document.getElementById('NaturPanel').click();
    const done = performance.now() - start;
    requestAnimationFrame(() => resolve([done, performance.now() - start]));
  }));
  clicks.push(handled);
  clickFrames.push(framed);
  await page.locator('#menu [data-name="FindStudieretning1"]').evaluate((b) => b.click());
  const start = Date.now();
  await page.waitForSelector('#wish-matches option');
  walks.push(Date.now() - start);
  workerWalks.push(await page.workers()[0].evaluate(() => performance.getEntriesByName('wishes-walk')[0].duration));
  await page.close();
}
await browser.close();
console.log(`start window: ${median(planner).toFixed(0)} ms (static HTML ${median(snapshot).toFixed(0)} ms, ` +
            `ratio ${(median(planner) / median(snapshot)).toFixed(2)})`);
console.log(`area click, handler and DOM update: ${median(clicks).toFixed(1)} ms ` +
            `(until the next frame ${median(clickFrames).toFixed(1)} ms)`);
console.log(`Find studieretning's walk, window open to answer: ${median(walks)} ms ` +
            `(the walk itself in the worker: ${median(workerWalks).toFixed(0)} ms)`);
