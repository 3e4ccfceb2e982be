// The web planner's budgets, measured in Debian's Chromium (not a test: figures).
//   a first visit: the files the planner page fetches, gzipped as a web server sends them
//   first render: the start window against the same window as static HTML, also with
//     the CPU slowed four times
//   the first working click: from the start until a click on an area panel, made as soon
//     as the page shows one, has been carried out
//   a click: an area click, handler and DOM update, and until the next frame
//   the walk: Find studieretning's walk in the Web Worker
// Several sites (a build before and after a change, say) are measured side by side, their
// runs taking turns.
// Usage: node measure.mjs RUNS SITE_URL...   (scripts/bench-web.sh serves a site)
import { createRequire } from 'node:module';
import { gzipSync } from 'node:zlib';

// The browser tests' npm packages drive Chromium here too.
const { chromium } = createRequire(new URL('../../tests/browser/package.json', import.meta.url))('playwright-core');

const [runsText, ...sites] = process.argv.slice(2);
const runs = Number(runsText);
if (!(runs > 0) || !sites.length) throw new Error('usage: node measure.mjs RUNS SITE_URL...');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'] });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const Slowed = 4;

async function newPage(rate = 1) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  if (rate !== 1) await (await page.context().newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate });
  return page;
}

// When the start window showed: the paint of its largest content (the browser's
// largest contentful paint), taken the same way on every page. Where the window comes
// only with the planner, the "indlæses" note before it does not count.
const shown = (since) => new Promise((resolve) => {
  const built = since === 'planner' ? performance.getEntriesByName('start-window')[0].startTime : 0;
  new PerformanceObserver((list) => {
    const painted = list.getEntries().filter((entry) => entry.startTime >= built);
    if (painted.length) resolve(painted.at(-1).startTime);
  }).observe({ type: 'largest-contentful-paint', buffered: true });
});
const started = (page) => page.waitForFunction(() => performance.getEntriesByName('start-window').length);

const figures = sites.map(() => ({ planner: {}, snapshot: {}, firstClick: {}, ready: {}, clicks: [], clickFrames: [],
  walks: [], workerWalks: [] }));
const staticHtml = [];
const transfer = [];

// What a first visit fetches, each file gzipped (level 6, as web servers commonly send it) and as it is.
for (const [s, site] of sites.entries()) {
  const page = await newPage();
  const fetched = new Set();
  page.on('request', (request) => fetched.add(request.url()));
  await page.goto(`${site}/index.html`);
  await started(page);
  await page.waitForLoadState('networkidle');
  await page.close();
  let gzip = 0, plain = 0;
  for (const url of fetched) {
    const bytes = Buffer.from(await (await fetch(url)).arrayBuffer());
    plain += bytes.length;
    gzip += gzipSync(bytes, { level: 6 }).length;
  }
  transfer[s] = { files: fetched.size, gzip, plain };
  // Where the site's build drew the start window into the page, it shows before the planner has run.
  figures[s].drawnEarly = (await (await fetch(`${site}/index.html`)).text()).includes('data-drawn-for');
}

for (let run = 0; run < runs; ++run) {
  for (const [s, site] of sites.entries()) {
    const f = figures[s];
    for (const rate of [1, Slowed]) {
      const page = await newPage(rate);
      await page.goto(`${site}/index.html`);
      await started(page);
      (f.planner[rate] ??= []).push(await page.evaluate(shown, f.drawnEarly ? 'page' : 'planner'));
      // The page's own start window, saved once with what its fields show and without its
      // scripts, what it preloads for them and the policy that would refuse its inline
      // styles, is the static HTML it is held against.
      staticHtml[s] ??= (await page.evaluate(() => {
        for (const field of document.querySelectorAll('input')) field.setAttribute('value', field.value);
        for (const field of document.querySelectorAll('textarea')) field.textContent = field.value;
        for (const option of document.querySelectorAll('option')) option.toggleAttribute('selected', option.selected);
        return document.documentElement.outerHTML;
      })).replace(/<script[^>]*><\/script>/g, '').replace(/<link rel="(module)?preload"[^>]*>/g, '')
        .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, '');
      await page.close();

      const snapshot = await newPage(rate);
      await snapshot.route(`${site}/snapshot.html`, (route) => route.fulfill({ contentType: 'text/html', body: staticHtml[s] }));
      await snapshot.goto(`${site}/snapshot.html`);
      (f.snapshot[rate] ??= []).push(await snapshot.evaluate(shown, 'page'));
      await snapshot.close();

      // A click on the first area panel as soon as the page shows one (after the frame that
      // follows its coming into the page); carried out when the panel shows as pressed.
      const clicking = await newPage(rate);
      await clicking.addInitScript(() => {
        let clicked = false;
        const watch = new MutationObserver(() => {
          const panel = document.getElementById('NaturPanel');
          if (!panel) return;
          if (!clicked) {
            clicked = true;
            requestAnimationFrame(() => setTimeout(() => document.getElementById('NaturPanel').click()));
          }
          if (panel.getAttribute('aria-pressed') === 'true') {
            performance.mark('first-click-done');
            watch.disconnect();
          }
        });
        watch.observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['aria-pressed'] });
      });
      await clicking.goto(`${site}/index.html`);
      await clicking.waitForFunction(() => performance.getEntriesByName('first-click-done').length);
      const [done, ready] = await clicking.evaluate(() => ['first-click-done', 'start-window']
        .map((name) => performance.getEntriesByName(name)[0].startTime));
      (f.firstClick[rate] ??= []).push(done);
      (f.ready[rate] ??= []).push(ready);
      await clicking.close();
    }

    const page = await newPage();
    await page.goto(`${site}/index.html`);
    await started(page);
    // The page handles a click at once (no question is asked), so the click's
    // own time is the handler and the DOM update; the frame follows.
    const [handled, framed] = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      document.getElementById('NaturPanel').click();
      const done = performance.now() - start;
      requestAnimationFrame(() => resolve([done, performance.now() - start]));
    }));
    f.clicks.push(handled);
    f.clickFrames.push(framed);
    await page.locator('#menu [data-name="FindStudieretning1"]').evaluate((b) => b.click());
    const start = Date.now();
    await page.waitForSelector('#wish-matches option');
    f.walks.push(Date.now() - start);
    f.workerWalks.push(await page.workers()[0].evaluate(() => performance.getEntriesByName('wishes-walk')[0].duration));
    await page.close();
  }
}
await browser.close();

const ms = (xs) => `${median(xs).toFixed(0)} ms`;
for (const [s, site] of sites.entries()) {
  const f = figures[s];
  const t = transfer[s];
  console.log(`${site} (median of ${runs} runs)`);
  console.log(`  first visit: ${t.files} files, ${(t.gzip / 1024).toFixed(1)} KB gzip (${(t.plain / 1024).toFixed(1)} KB plain)`);
  for (const rate of [1, Slowed]) {
    const cpu = rate === 1 ? '' : `, CPU ${rate}x slowed`;
    console.log(`  start window${cpu}: ${ms(f.planner[rate])} (static HTML ${ms(f.snapshot[rate])}, ` +
                `ratio ${(median(f.planner[rate]) / median(f.snapshot[rate])).toFixed(2)}); ` +
                `first working click ${ms(f.firstClick[rate])} (planner ready ${ms(f.ready[rate])})`);
  }
  console.log(`  area click, handler and DOM update: ${median(f.clicks).toFixed(1)} ms ` +
              `(until the next frame ${median(f.clickFrames).toFixed(1)} ms)`);
  console.log(`  Find studieretning's walk, window open to answer: ${median(f.walks)} ms ` +
              `(the walk itself in the worker: ${median(f.workerWalks).toFixed(0)} ms)`);
}
