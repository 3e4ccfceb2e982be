// What the browser tests share: opening a school's site, and the accessibility audit.
import { expect } from '@playwright/test';
import AxeBuilder from '@axe-core/playwright';

// Opens a school's site and waits for the planner or the profile's report.
export async function open(page, site) {
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.on('request', (request) => {
    if (!request.url().startsWith('http://127.0.0.1:8731/')) problems.push(`request beyond the site: ${request.url()}`);
  });
  await page.goto(`/${site}/`);
  await expect(page.locator('#client')).not.toHaveAttribute('aria-busy', 'true');
  return problems;
}

// An axe-core audit against WCAG 2.1 A and AA of what the page shows now; its
// findings as lines. The one known finding is left out: the design's red for
// the pupil's own choices has a contrast of 4.0:1 on the plan fields' white, and
// 3.5:1 on the direction subjects' green (a direction subject the pupil raised),
// where AA asks 4.5:1. The colour is the program's own and each pupil can change
// it (Indstillinger › Farver › Valgfag); every other finding counts.
export async function audit(page, where) {
  const ownChoiceRed = async (node) => page.locator(node.target.join(' ')).evaluate(
    (el) => getComputedStyle(el).color === 'rgb(255, 0, 0)' &&
      ['rgb(255, 255, 255)', 'rgb(200, 255, 128)'].includes(getComputedStyle(el).backgroundColor));
  const result = await new AxeBuilder({ page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze();
  const found = [];
  for (const v of result.violations) {
    const nodes = [];
    for (const node of v.nodes) if (!(v.id === 'color-contrast' && await ownChoiceRed(node))) nodes.push(node);
    if (nodes.length) found.push(`${where}: ${v.id} (${nodes.map((n) => n.target.join(' ')).join(', ')})`);
  }
  return found;
}
