// The counsellor's page (tjek.html) in Chromium: a profile with a typo shows the
// checker's finding at its line with the suggestion, the place is one click
// away; a school requirement that a plan breaks shows the path to that plan;
// and "Prøv planen" opens the planner with the profile being edited.
import { test, expect } from '@playwright/test';
import AxeBuilder from '@axe-core/playwright';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

async function openChecker(page, query = '') {
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('request', (request) => {
    if (!request.url().startsWith('http://127.0.0.1:8731/')) problems.push(`request beyond the site: ${request.url()}`);
  });
  await page.goto(`/nordskov/tjek.html${query}`);
  if (!query) await expect(page.locator('#status')).toHaveText('skoleprofil.toml: ingen fejl', { timeout: 30_000 });
  return problems;
}

test('a typo is shown at its line with its suggestion, and its place is one click away', async ({ page }) => {
  const problems = await openChecker(page);
  const editor = page.locator('#text');
  const original = await editor.inputValue();
  await editor.fill(original.replace('"Biologi A - Kemi B - Matematik B"', '"Biolgi A - Kemi B - Matematik B"'));
  const finding = page.locator('#diagnostics li');
  await expect(finding).toHaveCount(1, { timeout: 30_000 });
  await expect(finding).toContainText('fejl: ukendt fag "Biolgi"');
  await expect(finding).toContainText('mente du "Biologi"?');
  // What is quoted from the profile keeps its own direction.
  await expect(finding.locator('bdi').filter({ hasText: '"Biolgi"' })).toHaveCount(1);
  await expect(page.getByRole('button', { name: 'Prøv planen' })).toBeDisabled();
  const line = original.split('\n').findIndex((l) => l.includes('"Biologi A - Kemi B - Matematik B"')) + 1;
  await finding.getByRole('button', { name: `Linje ${line}, kolonne 12` }).click();
  await expect(editor).toBeFocused();
  await expect(page.locator('#caret')).toHaveText(`${line}, 12`);
  expect(await new AxeBuilder({ page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze()
    .then((result) => result.violations.map((v) => v.id))).toEqual([]);
  expect(problems).toEqual([]);
});

test('a school requirement that a plan breaks is shown at its direction with the path to that plan', async ({ page }) => {
  await openChecker(page);
  const editor = page.locator('#text');
  await editor.fill(`${await editor.inputValue()}\n[krav]\n[[krav.fag]]\nmindst = "Matematik B"\nmedmindre_fremmedsprog = 3\n`);
  const finding = page.locator('#diagnostics li').filter({ hasText: 'Engelsk A - Mediefag B - Samfundsfag B' });
  await expect(finding).toContainText('opfylder ikke kravet "Matematik på mindst B-niveau, medmindre planen har mindst 3 fremmedsprog"',
    { timeout: 30_000 });
  await expect(finding).toContainText('vej: Samfundsvidenskabelige › Engelsk A - Mediefag B - Samfundsfag B › ');
  await expect(page.getByRole('button', { name: 'Prøv planen' })).toBeDisabled();
});

test('"Prøv planen" opens the planner with the profile being edited, and nothing is stored', async ({ page }) => {
  await openChecker(page);
  const editor = page.locator('#text');
  await editor.fill((await editor.inputValue()).replace('skole = "Nordskov', 'skole = "Prøveskolen'));
  const tryIt = page.getByRole('button', { name: 'Prøv planen' });
  await expect(tryIt).toBeEnabled({ timeout: 30_000 });
  const [planner] = await Promise.all([page.waitForEvent('popup'), tryIt.click()]);
  await expect(planner.locator('#client')).not.toHaveAttribute('aria-busy', 'true');
  await expect(planner).toHaveTitle(/^Fagmosaik på Prøveskolen Gymnasium og HF/);
  // Find studieretning walks the profile being tried, not the published one.
  await planner.locator('#menu [data-name="FindStudieretning1"]').evaluate((button) => button.click());
  await expect(planner.locator('#wish-matches option').first()).toBeAttached({ timeout: 30_000 });
  expect(await page.evaluate(() => localStorage.length + sessionStorage.length + document.cookie.length)).toBe(0);
});

test('a walk past its bound is an error with the direction and the figures, and nothing to try', async ({ page }) => {
  const problems = await openChecker(page, '?graense=50');
  const finding = page.locator('#diagnostics li').filter({ hasText: 'har flere veje, end tjekket går igennem' }).first();
  await expect(finding).toContainText(/retningen "[^"]+" har flere veje, end tjekket går igennem: det stopper efter 50 tilstande, \d+,\d s og \d+ MB, ved grænsen på 50 tilstande/,
    { timeout: 30_000 });
  await expect(finding).toContainText('vej: ');
  await expect(page.getByRole('button', { name: 'Prøv planen' })).toBeDisabled();
  expect(problems).toEqual([]);
});

test('a Windows-1252 file is read as such, edited and saved as UTF-8 with every æ, ø and å kept', async ({ page }) => {
  await openChecker(page);
  // Saved as Windows-1252, as Danish Windows editors do: read as such, shown whole, saved as UTF-8.
  await page.locator('#open').setInputFiles({ name: 'minskole.toml', mimeType: 'text/plain',
    buffer: Buffer.from(readFileSync(new URL('../../profiles/nordskov.toml', import.meta.url), 'utf8').replace('skole = "Nordskov', 'skole = "Køge Å'), 'latin1') });
  await expect(page.locator('#file-name')).toHaveText('minskole.toml');
  await expect(page.locator('#encoding')).toContainText('læst som Windows-1252');
  await expect(page.locator('#text')).toHaveValue(/skole = "Køge Å/);
  await expect(page.locator('#status')).toHaveText('minskole.toml: ingen fejl', { timeout: 30_000 });
  // Edited past the letters, they stay; the file is saved as UTF-8.
  const editor = page.locator('#text');
  await editor.press('End');
  await editor.type('\n# Ændret på Øster Allé\n');
  const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Gem filen' }).click()]);
  expect(download.suggestedFilename()).toBe('minskole.toml');
  const saved = readFileSync(await download.path(), 'utf8');
  expect(saved).toContain('skole = "Køge Å');
  expect(saved).toContain('# Ændret på Øster Allé');
  expect(saved).not.toContain('\ufffd');
});

// The verdict belongs to the text it was made for: an edit takes it away at once, and
// "Prøv planen" says why it cannot be used until the next check.
test('an edit clears the verdict and "Prøv planen" at once, with the reason', async ({ page }) => {
  await openChecker(page);
  const tryIt = page.getByRole('button', { name: 'Prøv planen' });
  await expect(tryIt).toBeEnabled({ timeout: 30_000 });
  const editor = page.locator('#text');
  await editor.evaluate((el) => {
    el.value = el.value.replace('"Biologi A - Kemi B - Matematik B"', '"Biolgi A - Kemi B - Matematik B"');
    el.dispatchEvent(new Event('input'));
  });
  // At once, before the check of the new text has run.
  expect(await page.evaluate(() => [document.getElementById('status').textContent, document.getElementById('try').disabled]))
    .toEqual(['Ændret siden sidste tjek', true]);
  await expect(page.locator('#try-why')).toHaveText('Tjek filen først: den er ændret siden sidste tjek.');
  await expect(page.locator('#diagnostics li')).toHaveCount(1, { timeout: 30_000 });
  await expect(tryIt).toBeDisabled();
  await expect(page.locator('#try-why')).toHaveText('Ret fejlene i rapporten, så kan planen prøves.');
});

test('a profile under today\'s rules is checked, the planner\'s own walk included, and tried', async ({ page }) => {
  await page.goto('/odense/tjek.html');
  await expect(page.locator('#status')).toHaveText(/^skoleprofil\.toml: (ingen fejl|0 fejl)/, { timeout: 60_000 });
  await expect(page.locator('#report-text')).toContainText('"Matematik A - Fysik A - Kemi B": 126 lovlige planer');
  const tryIt = page.getByRole('button', { name: 'Prøv planen' });
  await expect(tryIt).toBeEnabled();
  const [planner] = await Promise.all([page.waitForEvent('popup'), tryIt.click()]);
  await expect(planner.locator('#client')).not.toHaveAttribute('aria-busy', 'true');
  await expect(planner).toHaveTitle('Fagmosaik på Odense Katedralskole 2027-30');
  await planner.locator('#NaturPanel').click();
  await planner.locator('#StudieretningComboBox').selectOption('Biologi A - Kemi B');
  await expect(planner.locator('#Label2')).not.toHaveText('');
});

test('the handout is saved from the page as the command line makes it', async ({ page }) => {
  await openChecker(page);
  const handout = page.getByRole('button', { name: 'Gem håndseddel' });
  await expect(handout).toBeEnabled({ timeout: 30_000 });
  const [download] = await Promise.all([page.waitForEvent('download'), handout.click()]);
  expect(download.suggestedFilename()).toBe('haandseddel.html');
  const html = readFileSync(await download.path(), 'utf8');
  const year = new Date().getMonth() >= 7 ? new Date().getFullYear() + 1 : new Date().getFullYear();
  const tool = new URL('../../build/tools/profile/fagmosaik-profile', import.meta.url).pathname;
  const profile = new URL('../../profiles/nordskov.toml', import.meta.url).pathname;
  const expected = execFileSync(tool, ['levels', profile, '--format', 'html', '--aar', String(year)], { encoding: 'utf8' });
  expect(html).toBe(expected);
});
