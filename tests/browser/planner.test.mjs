// The web planner as a pupil uses it, in Chromium: on a desktop and on a phone,
// with the keyboard alone, the three-language question of the second school,
// a broken profile, an accessibility audit, and nothing kept or fetched beyond
// the page's own files.
import { test, expect } from '@playwright/test';
import { audit, open } from './site.mjs';
import { execFileSync } from 'node:child_process';
import { gunzipSync } from 'node:zlib';

// Answers the dialog the page shows with the button of this text.
async function answer(page, button) {
  const dialog = page.locator('dialog#ask[open]');
  await expect(dialog).toBeVisible();
  await dialog.getByRole('button', { name: button, exact: true }).click();
  await expect(dialog).toBeHidden();
}

async function planBiologyToTheEnd(page) {
  await page.locator('#NaturPanel').click();
  await page.locator('#StudieretningComboBox').selectOption('Biologi A - Idræt B - Matematik B');
  await answer(page, 'OK');  // the direction's natural science
  for (const line of ['Musik', 'Spansk', 'Astronomi C']) await page.locator('#ComboBox').selectOption(line);
}

test('the start window shows the school, and a plan is made to the end', async ({ page }) => {
  const problems = await open(page, 'nordskov');
  await expect(page).toHaveTitle(/^Fagmosaik på Nordskov .* 2008-11$/);
  await expect(page.locator('#NaturPanel')).toHaveAttribute('aria-pressed', 'false');
  await expect(page.getByRole('button', { name: 'Print' })).toBeDisabled();
  await planBiologyToTheEnd(page);
  expect(await page.locator('#client').evaluate((el) => el.scrollTop), 'the window never slides').toBe(0);
  await expect(page.locator('#NaturPanel')).toHaveAttribute('aria-pressed', 'true');
  await expect(page.getByRole('button', { name: 'Print' })).toBeEnabled();
  await expect(page.locator('#ObligatoriskeFagGroupBox > .legend')).toHaveText('Endelig sammensætning af fag i studieretningsforløbet');
  await expect(page.locator('#ABlok2Edit')).toHaveAttribute('aria-label', 'Valgblok A 2: Spansk, valgfag');
  await page.locator('#FortrydPanel').click();
  await expect(page.getByRole('button', { name: 'Print' })).toBeDisabled();
  await page.screenshot({ path: test.info().outputPath('desktop.png') });
  expect(problems).toEqual([]);
  // Nothing is kept between visits.
  expect(await page.evaluate(() => localStorage.length + sessionStorage.length + document.cookie.length)).toBe(0);
});

test('the printout holds the printout lines and nothing else', async ({ page }) => {
  await open(page, 'nordskov');
  await planBiologyToTheEnd(page);
  await page.evaluate(() => { window.print = () => {}; });
  await page.getByRole('button', { name: 'Print' }).click();
  await expect(page.locator('#printout')).toContainText('Den endelige sammensætning af fag bliver:');
  await expect(page.locator('#printout')).toContainText('A-niveau: Biologi - Dansk - Historie - Spansk');
  await page.emulateMedia({ media: 'print' });
  await expect(page.locator('#printout')).toBeVisible();
  await expect(page.locator('#client')).toBeHidden();
});

for (const [reply, replaced] of [['JA', true], ['NEJ', false]]) {
  test(`the second school's three-language question answered ${reply}`, async ({ page }) => {
    await open(page, 'vestkyst');
    await page.locator('#SprogligPanel').click();
    await page.locator('#StudieretningComboBox').selectOption('Engelsk A - Græsk B');
    await answer(page, 'OK');  // the direction's natural sciences
    for (const line of ['Fransk Begynder', 'Biologi', 'Latin C', 'Fysik B']) {
      await page.locator('#ComboBox').selectOption(line);
    }
    await expect(page.locator('#ask-title')).toHaveText('Særlig valgmulighed med 3 fremmedsprog, hvoraf mindst 2 er på A-niveau');
    expect(await audit(page, 'the three-language question')).toEqual([]);
    await answer(page, reply);
    if (replaced) {
      await expect(page.locator('#Label2')).toHaveText('Opgraderede B-niveau fag');
      await expect(page.getByRole('button', { name: 'Print' })).toBeDisabled();
    } else {
      await expect(page.getByRole('button', { name: 'Print' })).toBeEnabled();
    }
  });
}

// --- The start window drawn into the page by the site's build ---

// The planner's module held back until released: the page shows what the site's build drew.
async function holdModule(page) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/fagmosaik-web.wasm', async (route) => {
    await held;
    await route.continue();
  });
  return release;
}

test('a click on the start window before the planner is ready is carried out when it is', async ({ page }) => {
  const release = await holdModule(page);
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto('/nordskov/');
  await page.locator('#NaturPanel').click();
  expect(await page.evaluate(() => performance.getEntriesByName('start-window').length), 'the planner was ready').toBe(0);
  release();
  await expect(page.locator('#NaturPanel')).toHaveAttribute('aria-pressed', 'true');
  await expect(page.locator('#StudieretningComboBox')).toContainText('Biologi A - Idræt B - Matematik B');
  await expect(page.locator('#NaturPanel')).toBeFocused();
  expect(problems).toEqual([]);
});

// Each test site has another school; the broken and the stranded profiles have no stamp, and
// their pages draw no planner before the notice.
test('the start window drawn into a site is its own school\'s and the planner\'s own, and none where it will not start', async ({ page, request }) => {
  const sites = ['nordskov', 'vestkyst', 'odense', 'greve', 'borupgaard', 'aarhus'];
  const schools = await Promise.all(sites.map(async (site) =>
    (await (await request.get(`/${site}/skoleprofil.toml`)).text()).match(/^skole = "([^"]*)"/m)[1]));
  for (const [i, site] of sites.entries()) {
    const html = await (await request.get(`/${site}/index.html`)).text();
    expect(html, site).toMatch(/<body data-drawn-for="[0-9a-f]{8}">/);
    expect(html.match(/<title>([^<]*)<\/title>/)[1], site).toContain(schools[i]);
    for (const other of schools.filter((_, j) => j !== i)) expect(html, `${site} names ${other}`).not.toContain(other);
  }
  for (const site of ['broken', 'stranded']) {
    expect(await (await request.get(`/${site}/index.html`)).text(), site).not.toContain('data-drawn-for');
  }
  // Drawn in advance, and drawn by the planner where it takes no window over: the same
  // controls, texts and places, under either rule set.
  const drawing = () => page.evaluate(() => [...document.querySelectorAll('#client [id], #menu [data-name]')].map((el) => {
    const { x, y, width, height } = el.getBoundingClientRect();
    const text = el instanceof HTMLTextAreaElement ? el.value : el.textContent;
    return [el.id || el.dataset.name, text, el.matches(':disabled'), x, y, width, height].join(' ');
  }));
  for (const site of ['nordskov', 'odense']) {
    const release = await holdModule(page);
    await page.goto(`/${site}/`);
    const early = await drawing();
    if (site === 'nordskov') expect(await audit(page, 'the start window drawn in advance')).toEqual([]);
    await page.evaluate(() => delete document.body.dataset.drawnFor);
    release();
    await page.waitForFunction(() => performance.getEntriesByName('start-window').length);
    expect(await drawing(), site).toEqual(early);
    await page.unrouteAll();
  }
});

// For hosts that send NAME.gz to a browser that takes gzip; never the profile, which a school may replace by hand.
test('the site\'s files lie gzipped beside themselves, the same bytes, and the profile does not', async ({ request }) => {
  for (const file of ['index.html', 'early.js', 'planner.js', 'window.mjs', 'planner.css', 'fagmosaik-web.mjs', 'fagmosaik-web.wasm']) {
    const plain = await (await request.get(`/nordskov/${file}`)).body();
    expect(gunzipSync(await (await request.get(`/nordskov/${file}.gz`)).body()).equals(plain), file).toBe(true);
  }
  expect((await request.get('/nordskov/skoleprofil.toml.gz')).status()).toBe(404);
});

test('a broken profile shows the checker\'s report with its line and column', async ({ page }) => {
  await open(page, 'broken');
  const report = page.getByRole('alert');
  await expect(report).toContainText(/skoleprofil\.toml:\d+:\d+: fejl: ukendt fag "Biolgi"/);
  await expect(page.locator('#NaturPanel')).toHaveCount(0);
});

// A profile that passes the static checks but strands pupils on the walk has no stamp of the
// whole check: the pupil is told the planner is not ready and whom to ask, with the school's
// part folded away, and no planner is offered.
test('a profile that fails the walk gives the pupil a notice and no planner', async ({ page }) => {
  const problems = await open(page, 'stranded');
  const notice = page.getByRole('alert');
  await expect(notice).toContainText('Skolens planlægger er ikke klar endnu. Spørg skolens studievejleder');
  await expect(notice.locator('details')).not.toHaveAttribute('open', '');
  await expect(notice.locator('.report')).toContainText('profilen er ikke tjekket');
  await expect(notice.locator('.report')).toBeHidden();
  await expect(page.locator('#NaturPanel')).toHaveCount(0);
  expect(problems).toEqual([]);
});

test('on a phone the window is one column with no sideways scrolling and nothing on top of another', async ({ page }) => {
  await page.setViewportSize({ width: 360, height: 640 });
  await open(page, 'nordskov');
  await planBiologyToTheEnd(page);
  await page.locator('#menu [data-name="Slvalgboksvisningtil1"]').click();
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(360);
  const boxes = await page.$$eval('#client .control', (els) => els
    .filter((el) => !el.children.length || el.tagName === 'SELECT' || el.tagName === 'BUTTON')
    .filter((el) => el.getClientRects().length)
    .map((el) => { const r = el.getBoundingClientRect(); return { id: el.id, l: r.left, t: r.top, r: r.right, b: r.bottom }; }));
  for (let i = 0; i < boxes.length; ++i) {
    for (let j = i + 1; j < boxes.length; ++j) {
      const a = boxes[i], b = boxes[j];
      const overlap = Math.min(a.r, b.r) - Math.max(a.l, b.l) > 1 && Math.min(a.b, b.b) - Math.max(a.t, b.t) > 1;
      expect(overlap, `${a.id} and ${b.id} overlap`).toBe(false);
    }
  }
  // No text is cut: what a control shows fits it.
  const cut = await page.$$eval('#client .control, #client .legend', (els) => els
    .filter((el) => el.getClientRects().length && el.tagName !== 'SELECT' && el.tagName !== 'TEXTAREA')
    .filter((el) => el.scrollWidth > el.clientWidth + 1)
    .map((el) => el.id || el.textContent));
  expect(cut).toEqual([]);
  await page.screenshot({ path: test.info().outputPath('phone.png'), fullPage: true });
});

// Presses Tab until the control with this id has the focus.
async function tabTo(page, id) {
  for (let presses = 0; presses < 60; ++presses) {
    if (await page.evaluate(() => document.activeElement?.id) === id) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${id}`);
}

// Closes the message a pick may show, with the key that presses its OK.
async function acknowledge(page) {
  if (await page.locator('dialog#ask[open]').count()) {
    await page.keyboard.press('Enter');
    await expect(page.locator('dialog#ask[open]')).toHaveCount(0);
  }
}

// Picks the first item of a box as a keyboard user must: the arrow opens the
// list, the arrow moves to the item, Return picks it.
async function pickFirst(page) {
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
}

test('a plan is made to the end and printed with the keyboard alone', async ({ page }) => {
  await open(page, 'nordskov');
  await tabTo(page, 'NaturPanel');
  await page.keyboard.press('Enter');
  await tabTo(page, 'StudieretningComboBox');
  await pickFirst(page);  // the first direction
  await acknowledge(page);
  const print = page.getByRole('button', { name: 'Print' });
  for (let picks = 0; picks < 8 && await print.isDisabled(); ++picks) {
    await tabTo(page, 'ComboBox');
    await pickFirst(page);  // the first line offered
    await acknowledge(page);
  }
  await expect(print).toBeEnabled();
  await page.evaluate(() => { window.print = () => {}; });
  await page.keyboard.press('Alt+P');
  await expect(page.locator('#printout')).toContainText('Den endelige sammensætning af fag bliver:');
});

test('an open menu answers to the letters of its items, and Escape closes it', async ({ page }) => {
  await open(page, 'nordskov');
  const dialog = page.locator('dialog#ask[open]');
  await page.keyboard.press('Alt+H');
  await expect(page.locator('#menu [data-name="Hjlp1"]')).toHaveAttribute('open', '');
  await page.keyboard.press('o');
  await expect(dialog.locator('#ask-title')).toHaveText(/^Fagmosaik \d/);  // the About window
  await page.keyboard.press('Enter');
  await expect(dialog).toHaveCount(0);
  // Two levels down: Indstillinger › Farver › Vindueskanten asks for a colour.
  await page.keyboard.press('Alt+I');
  await page.keyboard.press('f');
  await expect(page.locator('#menu [data-name="Farver1"]')).toHaveAttribute('open', '');
  await page.keyboard.press('Escape');
  await expect(page.locator('#menu [data-name="Farver1"]')).not.toHaveAttribute('open', '');
  await expect(page.locator('#menu [data-name="Farver1"] > summary')).toBeFocused();
  await page.keyboard.press('f');
  await page.keyboard.press('k');
  await expect(dialog.locator('#ask-title')).toHaveText('Vælg farve');
  await page.keyboard.press('Escape');
  await expect(dialog).toHaveCount(0);
});


test('the accessibility audit finds nothing against WCAG 2.1 A and AA, in every window', async ({ page }) => {
  await open(page, 'nordskov');
  const found = [...await audit(page, 'start')];
  await page.locator('#NaturPanel').click();
  await page.locator('#StudieretningComboBox').selectOption('Biologi A - Idræt B - Matematik B');
  found.push(...await audit(page, 'message box'));
  await answer(page, 'OK');
  for (const line of ['Musik', 'Spansk', 'Astronomi C']) await page.locator('#ComboBox').selectOption(line);
  found.push(...await audit(page, 'finished plan'));
  for (const item of ['Filer1', 'Vejledning1', 'Om1', 'FindStudieretning1']) {
    await page.locator(`#menu [data-name="${item}"]`).evaluate((button) => button.click());
    if (item === 'FindStudieretning1') await expect(page.locator('#wish-matches option').first()).toBeAttached();
    found.push(...await audit(page, item));
    await answer(page, 'OK');
  }
  // The settings' colour and font choosers, and the name box before a printout
  // (asked once the name is turned on for printouts).
  await page.evaluate(() => { window.print = () => {}; });
  await page.locator('#menu [data-name="Slnavnpudskrifttil1"]').evaluate((button) => button.click());
  found.push(...await audit(page, 'the name box caption'));
  const ask = page.locator('dialog#ask[open]');
  for (const [title, button] of [['Indtast overskrift til Inputbox', 'OK'], ['Indtast ledetekst', 'OK'], ['Fagmosaik', 'Ja']]) {
    await expect(ask.locator('#ask-title')).toHaveText(title);
    await ask.getByRole('button', { name: button, exact: true }).click();
  }
  await expect(ask).toHaveCount(0);
  for (const item of ['Baggrund1', 'Fag1', 'Print1']) {
    await page.locator(`#menu [data-name="${item}"]`).evaluate((button) => button.click());
    found.push(...await audit(page, item));
    await answer(page, 'Annuller');
  }
  expect(found).toEqual([]);
});

test('Find studieretning finds the second school\'s Greek directions and shows one in the plan', async ({ page }) => {
  const problems = await open(page, 'vestkyst');
  await page.locator('#menu [data-name="FindStudieretning1"]').click();
  await expect(page.locator('#ask-title')).toHaveText('Find studieretning ud fra dine ønsker');
  const greek = page.getByRole('combobox', { name: 'Græsk: intet ønske' });
  await greek.selectOption({ label: 'B' });
  await expect(page.getByRole('combobox', { name: 'Græsk: mindst B-niveau' })).toBeVisible();
  const matches = page.locator('#wish-matches option');
  await expect(matches.filter({ hasText: 'Engelsk A - Græsk B' })).toHaveCount(1);
  await expect(matches.filter({ hasText: 'Græsk A - Latin A' })).toHaveCount(1);
  const index = await matches.evaluateAll((options) => options.findIndex((o) => o.text.includes('Engelsk A - Græsk B')));
  await page.locator('#wish-matches').selectOption({ index });
  await expect(page.locator('#wish-lines')).toContainText('Dine valg:');
  await page.getByRole('button', { name: 'Vis i planen' }).click();
  await expect(page.locator('dialog#ask[open]')).toHaveCount(0);
  await expect(page.locator('#StudieretningComboBox option:checked')).toHaveText('Engelsk A - Græsk B');
  await expect(page.locator('#SprogligPanel')).toHaveAttribute('aria-pressed', 'true');
  expect(problems).toEqual([]);
});

// --- As on the desktop ---

test('an arrow key on a closed choice box opens its list and picks nothing', async ({ page }) => {
  await open(page, 'nordskov');
  await page.locator('#NaturPanel').click();
  const instruction = await page.locator('#Memo').inputValue();
  await page.locator('#StudieretningComboBox').focus();
  for (const key of ['ArrowDown', 'PageDown', 'End', 'b']) {
    await page.keyboard.press(key);
    await page.keyboard.press('Escape');  // closes the list where the key opened it
  }
  await expect(page.locator('dialog#ask[open]')).toHaveCount(0);
  await expect(page.locator('#Memo')).toHaveValue(instruction);
  await pickFirst(page);
  await expect(page.locator('#Memo')).not.toHaveValue(instruction);
});

test('Tab never slides the window, also where the band is out of view', async ({ page }) => {
  await open(page, 'nordskov');
  for (let presses = 0; presses < 50; ++presses) {
    await page.keyboard.press('Tab');
    const { scrolled, outside } = await page.evaluate(() => {
      const client = document.getElementById('client').getBoundingClientRect();
      const focused = document.activeElement.getBoundingClientRect();
      return { scrolled: document.getElementById('client').scrollTop,
        outside: document.activeElement.closest('#client') !== null && focused.bottom > client.bottom + 1 };
    });
    expect(scrolled, `after ${presses + 1} presses`).toBe(0);
    expect(outside, `${await page.evaluate(() => document.activeElement.id)} has the focus out of view`).toBe(false);
  }
});

test('choosing the direction already shown starts the plan again', async ({ page }) => {
  await open(page, 'nordskov');
  await page.locator('#NaturPanel').click();
  await page.locator('#StudieretningComboBox').focus();
  await pickFirst(page);
  await acknowledge(page);
  const started = await page.locator('#Memo').inputValue();
  await page.locator('#ComboBox').selectOption({ index: 1 });
  await acknowledge(page);
  await expect(page.locator('#Memo')).not.toHaveValue(started);
  await page.locator('#StudieretningComboBox').focus();
  await pickFirst(page);  // the same direction
  await acknowledge(page);
  await expect(page.locator('#Memo')).toHaveValue(started);
});

test('what a pupil types into a B-level field reaches the engine', async ({ page }) => {
  await open(page, 'nordskov');
  await page.locator('#Bfag4Edit').fill('Filosofi');
  // Starting a plan writes the field; the page shows what the engine wrote, not the typing.
  await page.locator('#NaturPanel').click();
  await page.locator('#StudieretningComboBox').selectOption('Biologi A - Kemi B - Matematik B');
  await expect(page.locator('#Bfag4Edit')).not.toHaveValue('Filosofi');
});

test('Find studieretning answers the last of two quick wishes', async ({ page }) => {
  await open(page, 'nordskov');
  await page.locator('#menu [data-name="FindStudieretning1"]').click();
  const matches = page.locator('#wish-matches option');
  const settled = () => expect(page.locator('#wish-matches')).not.toHaveAttribute('aria-busy', 'true');
  await expect(matches.first()).toBeAttached();
  const wishes = ['Fysik: intet ønske', 'Kemi: intet ønske'];
  // Physics at A alone; then physics and chemistry at A at once, before the first answer is in.
  await page.getByRole('combobox', { name: wishes[0] }).selectOption({ label: 'A' });
  await settled();
  const physicsAlone = await matches.count();
  await page.getByRole('combobox', { name: 'Fysik: mindst A-niveau' }).selectOption('0');
  await settled();
  await page.evaluate((names) => {
    for (const name of names) {
      const box = document.querySelector(`.wishes select[aria-label="${name}"]`);
      box.value = String(box.options.length - 1);
      box.dispatchEvent(new Event('change'));
    }
  }, wishes);
  await settled();
  const both = await matches.count();
  expect(both).toBeLessThan(physicsAlone);
  await expect(page.locator('#wish-lines')).toContainText('Dine valg:');
  // The same two wishes one at a time give the same answer.
  await page.getByRole('combobox', { name: 'Kemi: mindst A-niveau' }).selectOption('0');
  await settled();
  await page.getByRole('combobox', { name: 'Kemi: intet ønske' }).selectOption({ label: 'A' });
  await settled();
  expect(await matches.count()).toBe(both);
});

// The page builds every control and menu item of the model with the action the
// model gives it; one it could not carry out stops the page with an error.
test('the page carries out every kind, action and menu item the model names', async ({ page }) => {
  const problems = await open(page, 'nordskov');
  const { model, built } = await page.evaluate(async () => {
    const { default: createPlanner } = await import('./fagmosaik-web.mjs');
    const m = await createPlanner();
    m.ccall('fm_load', 'number', ['string'], [await (await fetch('skoleprofil.toml')).text()]);
    const shown = JSON.parse(m.ccall('fm_model', 'string', [], []));
    const action = (selector) => document.querySelector(selector)?.dataset.action ?? null;
    return { model: shown, built: {
      controls: shown.controls.map((c) => action(`#client #${c.name}`)),
      menu: shown.menu.map((item) => action(`#menu [data-name="${item.name}"]`)) } };
  });
  // A control the window does not have (today's second plan lines, under the 2005 rules) is not built.
  model.controls.forEach((c, i) => {
    if (c.kind !== 'window') expect(built.controls[i], c.name).toBe(c.exists === false ? null : c.action);
  });
  model.menu.forEach((item, i) => expect(built.menu[i], item.name).toBe(item.action === 'close' ? null : item.action));
  expect(problems).toEqual([]);
});

// --- What pupils meet ---

// The text of what the browser prints, as a PDF, read by poppler's pdftotext.
async function printed(page) {
  const file = test.info().outputPath(`print-${Date.now()}.pdf`);
  await page.pdf({ path: file });
  return execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
}

test('the browser\'s own print gives the plan as it is now, and a note before it is finished', async ({ page }) => {
  await open(page, 'nordskov');
  expect(await printed(page)).toContain('Planen er ikke færdig endnu');
  await planBiologyToTheEnd(page);
  const finished = await printed(page);
  expect(finished).toContain('Den endelige sammensætning af fag bliver:');
  expect(finished).toContain('A-niveau: Biologi - Dansk - Historie - Spansk');
  await page.evaluate(() => { window.print = () => {}; });
  await page.getByRole('button', { name: 'Print' }).click();
  // A plan changed after a print from the menu prints as it is now.
  await page.locator('#FortrydPanel').click();
  expect(await printed(page)).toContain('Planen er ikke færdig endnu');
});

test('a font setting keeps the colour of the pupil\'s own choices', async ({ page }) => {
  await open(page, 'nordskov');
  await planBiologyToTheEnd(page);
  const red = await page.locator('#Afag4Edit').evaluate((el) => getComputedStyle(el).color);
  await page.locator('#menu [data-name="Fag1"]').evaluate((button) => button.click());
  await answer(page, 'OK');
  await expect(page.locator('#Afag4Edit')).toHaveText('Spansk');
  expect(await page.locator('#Afag4Edit').evaluate((el) => getComputedStyle(el).color)).toBe(red);
});

test('a memo window shows its lines as lines and opens at its top', async ({ page }) => {
  await open(page, 'nordskov');
  const lines = await page.evaluate(async () => {
    const { default: createPlanner } = await import('./fagmosaik-web.mjs');
    const m = await createPlanner();
    m.ccall('fm_load', 'number', ['string'], [await (await fetch('skoleprofil.toml')).text()]);
    return JSON.parse(m.ccall('fm_window_texts', 'string', [], [])).guidance.lines;
  });
  await page.setViewportSize({ width: 360, height: 640 });
  await page.locator('#menu [data-name="Hjlp1"] > summary').click();
  await page.locator('#menu [data-name="Vejledning1"]').click();
  const memo = page.locator('dialog#ask .memo');
  await expect(memo).toBeVisible();
  expect(await memo.evaluate((el) => el.scrollTop)).toBe(0);
  expect(await memo.locator('.memo-lines').evaluate((el) => el.textContent)).toBe(lines.join('\n'));
  await page.screenshot({ path: test.info().outputPath('guidance-phone.png') });
  await page.keyboard.press('Enter');
  await expect(page.locator('dialog#ask[open]')).toHaveCount(0);
});

test('one menu is open at a time, and a tap outside or Escape closes it', async ({ page }) => {
  await open(page, 'nordskov');
  const opened = page.locator('#menu details[open]');
  await page.locator('#menu [data-name="Hjlp1"] > summary').click();
  await page.locator('#menu [data-name="Farvevalg1"] > summary').click();
  await expect(opened).toHaveCount(1);
  await page.locator('#Memo').click();
  await expect(opened).toHaveCount(0);
  await page.locator('#menu [data-name="Hjlp1"] > summary').click();
  await page.locator('#Memo').focus();
  await page.keyboard.press('Escape');
  await expect(opened).toHaveCount(0);
  // A submenu's item answers to its letter alone.
  await expect(page.locator('#menu [data-name="Vejledning1"]')).toHaveAttribute('aria-keyshortcuts', 'V');
  await expect(page.locator('#menu [data-name="Filer1"]')).toHaveAttribute('aria-keyshortcuts', 'Alt+V');
});

test('a screen reader is told each new step, and only what the page shows', async ({ page }) => {
  await open(page, 'nordskov');
  await page.locator('#NaturPanel').click();
  const instruction = await page.locator('#Memo').inputValue();
  await expect(page.getByRole('status')).toHaveText(instruction.replaceAll('\n', ' ').trim());
  await expect(page.getByRole('heading', { level: 1 })).toHaveText(/^Fagmosaik på Nordskov/);
  // Descriptions are read with their control, never as text of their own.
  expect(await page.evaluate(() => [...document.querySelectorAll('[aria-describedby]')]
    .every((el) => document.getElementById(el.getAttribute('aria-describedby')).closest('[hidden]')))).toBe(true);
});

test('on a phone the finished plan and Print come into view and focus', async ({ page }) => {
  await page.setViewportSize({ width: 360, height: 640 });
  await open(page, 'nordskov');
  // The band is out of the window until it is switched on, in one column too.
  await expect(page.locator('#ValgboksGroupBox')).toBeHidden();
  await planBiologyToTheEnd(page);
  await expect(page.getByRole('button', { name: 'Print' })).toBeFocused();
  await expect(page.getByRole('button', { name: 'Print' })).toBeInViewport();
  await expect(page.locator('#ObligatoriskeFagGroupBox > .legend')).toBeInViewport();
  await page.screenshot({ path: test.info().outputPath('finished-phone.png') });
  await page.locator('#menu [data-name="Slvalgboksvisningtil1"]').click();
  await expect(page.locator('#ValgboksGroupBox')).toBeVisible();
});

test('Find studieretning on a phone: targets a finger can hit, and only the levels the school has', async ({ page }) => {
  await page.setViewportSize({ width: 360, height: 640 });
  await open(page, 'nordskov');
  await page.locator('#menu [data-name="FindStudieretning1"]').click();
  await expect(page.locator('#wish-matches option').first()).toBeAttached();
  await expect(page.getByRole('combobox', { name: 'Astronomi: intet ønske' }).locator('option')).toHaveText(['–', 'C']);
  await expect(page.getByRole('combobox', { name: 'Biologi: intet ønske' }).locator('option')).toHaveText(['–', 'C', 'B', 'A']);
  const small = await page.$$eval('dialog#ask select, dialog#ask button', (els) => els
    .filter((el) => !el.size || el.size === 1).filter((el) => el.getBoundingClientRect().height < 44).map((el) => el.outerHTML.slice(0, 60)));
  expect(small).toEqual([]);
  expect(await page.evaluate(() => document.querySelector('dialog#ask').scrollWidth <= document.querySelector('dialog#ask').clientWidth)).toBe(true);
  await page.screenshot({ path: test.info().outputPath('wishes-phone.png') });
});

test('a start that fails tells the pupil in plain words, the details folded away for the school', async ({ page }) => {
  await page.route('**/fagmosaik-web.wasm', (route) => route.abort());
  await page.goto('/nordskov/');
  const said = page.getByRole('alert');
  await expect(said).toContainText('Planlæggeren kunne ikke starte. Prøv igen senere, eller spørg skolen.');
  await expect(said.locator('details')).not.toHaveAttribute('open', '');
  await expect(page.getByText('Fagmosaik indlæses')).toHaveCount(0);
});

test('a broken profile\'s report quotes the profile\'s text in its own direction', async ({ page }) => {
  await open(page, 'broken');
  await expect(page.getByRole('alert')).toContainText('Skolens planlægger er ikke klar endnu.');
  await expect(page.locator('.report bdi').filter({ hasText: '"Biolgi"' }).first()).toBeAttached();
});

// Until the planner knows the profile it tries, nothing of the school's start window shows.
test('the counsellor\'s "Prøv planen" address opened on its own plans with the school\'s file', async ({ page }) => {
  const release = await holdModule(page);
  await page.goto('/nordskov/index.html#proev');
  await expect(page).toHaveTitle('Fagmosaik');
  await expect(page.locator('#NaturPanel')).toBeHidden();
  await expect(page.getByText('Fagmosaik indlæses')).toBeVisible();
  release();
  await expect(page.locator('#client')).not.toHaveAttribute('aria-busy', 'true');
  await expect(page.locator('#NaturPanel')).toBeVisible();
  await expect(page).toHaveTitle(/^Fagmosaik på Nordskov/);
});
