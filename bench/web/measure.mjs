// The web planner's budgets, measured in Debian's Chromium (not a test: figures).
//   first render: the start window against the same window as static HTML
//   a click: an area click, handler and DOM update, until the next frame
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

async function timed(url, until) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(url);
  const ms = await page.evaluate(until);
  const html = await page.content();
  await page.close();
  return { ms, html };
}

const planner = [], snapshot = [], clicks = [], walks = [];
let staticHtml = null;
for (let run = 0; run < runs; ++run) {
  const page = await timed(`${site}/index.html`, async () => {
    while (!performance.getEntriesByName('start-window').length) await new Promise((r) => setTimeout(r, 5));
    return performance.getEntriesByName('start-window')[0].startTime;
  });
  planner.push(page.ms);
  // The page's own start window, saved once without its scripts, is the static HTML it is held against.
  staticHtml ??= page.html.replace(/<script[^>]*><\/script>/g, '');
}
for (let run = 0; run < runs; ++run) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.route(`${site}/snapshot.html`, (route) => route.fulfill({ contentType: 'text/html', body: staticHtml }));
  await page.goto(`${site}/snapshot.html`);
  snapshot.push(await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())))));
  await page.close();
}
for (let run = 0; run < runs; ++run) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(`${site}/index.html`);
  await page.waitForFunction(() => performance.getEntriesByName('start-window').length);
  clicks.push(await page.evaluate(() => new Promise((resolve) => {
    const start = performance.now();
    document.getElementById('NaturPanel').click();
    requestAnimationFrame(() => resolve(performance.now() - start));
  })));
  await page.locator('#menu [data-name="FindStudieretning1"]').evaluate((b) => b.click());
  const start = Date.now();
  await page.waitForSelector('#wish-matches option');
  walks.push(Date.now() - start);
  await page.close();
}
await browser.close();
console.log(`start window: ${median(planner).toFixed(0)} ms (static HTML ${median(snapshot).toFixed(0)} ms, ` +
            `ratio ${(median(planner) / median(snapshot)).toFixed(2)})`);
console.log(`area click until the next frame: ${median(clicks).toFixed(1)} ms`);
console.log(`Find studieretning's walk, window open to answer: ${median(walks)} ms`);
