// Schools under today's rules on the page. On a phone, a pupil taps through every step of a
// direction to the printout, and the page says what each step asks, what each pick
// did and which of the school's slots it filled.
import { test, expect } from '@playwright/test';
import { audit, open } from './site.mjs';

test.use({ viewport: { width: 360, height: 640 } });

test('a pupil plans a school under today\'s rules on a phone, to the printout', async ({ page }) => {
  const problems = await open(page, 'odense');
  await expect(page).toHaveTitle('Fagmosaik på Odense Katedralskole 2027-30');
  await expect(page.locator('#GrundEdit1')).toHaveText('Almen sprogforståelse og naturvidenskabeligt grundforløb');
  await expect(page.locator('#Edit10')).toHaveText('Valgfag i 2.g');

  await page.locator('#SprogligPanel').click();
  await page.locator('#StudieretningComboBox').selectOption('Engelsk A - Spansk begynder A - Tysk fortsætter B');
  await expect(page.locator('#Label2')).toHaveText('Kunstnerisk fag');
  await expect(page.locator('#BBlok1Edit')).toHaveAttribute('aria-label', 'Valgfag i 3.g: Vælges senere');

  // The first offer of every step, until nothing is left to choose.
  const picked = [];
  for (let step = 0; step < 10 && await page.locator('#ComboBox').isEnabled(); ++step) {
    const first = await page.locator('#ComboBox option:not([disabled]):not([hidden])').evaluateAll(
      (options) => options.map((o) => o.value).find((v) => v && v !== 'Vælg her'));
    picked.push(first);
    await page.locator('#ComboBox').selectOption(first);
    await expect(page.locator('#Memo2')).toHaveValue(/^(Du har valgt|Valgfag i .\.g: du har)/);
  }
  await expect(page.getByRole('button', { name: 'Print' })).toBeEnabled();
  await expect(page.locator('#ObligatoriskeFagGroupBox > .legend')).toHaveText('Endelig sammensætning af fag i studieretningsforløbet');
  await expect(page.locator('#Memo')).toHaveValue(/^Alle valg er truffet/);
  await expect(page.locator('#ABlok1Edit')).toHaveAttribute('aria-label', /^Valgfag i 2\.g: .+ [ABC]$/);
  expect(await audit(page, 'finished plan under today\'s rules')).toEqual([]);
  await page.screenshot({ path: test.info().outputPath('todays-rules-phone.png'), fullPage: true });

  await page.evaluate(() => { window.print = () => {}; });
  await page.getByRole('button', { name: 'Print' }).click();
  const printout = page.locator('#printout');
  await expect(printout).toContainText('Odense Katedralskole');
  await expect(printout).toContainText('Engelsk A - Spansk begynder A - Tysk fortsætter B');
  await expect(printout).toContainText('Valgfag i 2.g:');
  await expect(printout).toContainText('Valgfag i 3.g:');
  await expect(printout).toContainText('A-niveau: Dansk - Engelsk - Historie - Spansk begynder');
  expect(picked.length).toBeGreaterThan(2);
  expect(problems).toEqual([]);
});

// Every direction of every real school under today's rules, planned on the page with the
// first offer of each step, ends at a printout that names the direction.
const schools = {
  odense: 'Odense Katedralskole',
  greve: 'Greve Gymnasium',
  borupgaard: 'Borupgaard Gymnasium',
  aarhus: 'Århus Statsgymnasium',
};
for (const [site, school] of Object.entries(schools)) {
  test(`every direction of ${school} is planned to a printout`, async ({ page }) => {
    const problems = await open(page, site);
    await page.evaluate(() => { window.print = () => {}; });
    let planned = 0;
    for (const panel of ['NaturPanel', 'SamfundsPanel', 'SprogligPanel', 'KunstneriskPanel']) {
      await page.locator(`#${panel}`).click();
      const directions = await page.locator('#StudieretningComboBox option:not([hidden])').evaluateAll(
        (options) => options.map((o) => o.value).filter((v) => v));
      for (const direction of directions) {
        await page.locator('#StudieretningComboBox').selectOption(direction);
        for (let step = 0; step < 12 && await page.locator('#ComboBox').isEnabled(); ++step) {
          const first = await page.locator('#ComboBox option:not([hidden])').evaluateAll(
            (options) => options.map((o) => o.value).find((v) => v));
          await page.locator('#ComboBox').selectOption(first);
        }
        await expect(page.getByRole('button', { name: 'Print' }), direction).toBeEnabled();
        await page.getByRole('button', { name: 'Print' }).click();
        await expect(page.locator('#printout')).toContainText(direction);
        await expect(page.locator('#printout')).toContainText(school);
        ++planned;
      }
    }
    expect(planned).toBeGreaterThan(0);
    expect(problems).toEqual([]);
  });
}

test('Find studieretning under today\'s rules finds the directions that give Kemi A and shows one in the plan', async ({ page }) => {
  const problems = await open(page, 'odense');
  await page.locator('#menu [data-name="FindStudieretning1"]').click();
  await expect(page.locator('#ask-title')).toHaveText('Find studieretning ud fra dine ønsker');
  await page.getByRole('combobox', { name: 'Kemi: intet ønske' }).selectOption({ label: 'A' });
  const matches = page.locator('#wish-matches option');
  await expect(matches.first()).toBeAttached({ timeout: 30_000 });
  await expect(matches.filter({ hasText: 'Matematik A - Fysik A - Kemi B' })).toHaveCount(1);
  await page.locator('#wish-matches').selectOption({ index: 0 });
  await expect(page.locator('#wish-lines')).toContainText('A-niveau: ');
  await expect(page.locator('#wish-lines')).toContainText('Kemi');
  await page.getByRole('button', { name: 'Vis i planen' }).click();
  await expect(page.locator('dialog#ask[open]')).toHaveCount(0);
  await expect(page.getByRole('button', { name: 'Print' })).toBeEnabled();
  await expect(page.locator('#ObligatoriskeFagGroupBox')).toContainText('Kemi');
  expect(problems).toEqual([]);
});
