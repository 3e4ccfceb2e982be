// A seeded random walk in the page: each step chooses what a pupil could do
// with what the page shows (an area, a direction, a pick, "Fortryd valg", the
// keyboard on a box, a menu item, Print, Find studieretning) and answers every
// dialog at random, hostile text included. After each step the page's sight is
// judged by the random walk's own rules (tools/random/Rules.h) through the
// native tool tests/web/SightRules.cpp, so the page is held to the desktop's rules.
import { test, expect } from '@playwright/test';
import { execFileSync } from 'node:child_process';

const root = new URL('../../', import.meta.url).pathname;
const sightRules = process.env.SIGHT_RULES ?? `${root}build/tests/web/sight_rules`;
const layout = JSON.parse(execFileSync(sightRules, ['layout'], { encoding: 'utf8' }));
const Actions = 150;
const Walks = [['nordskov', 1], ['nordskov', 2], ['nordskov', 3], ['nordskov', 4], ['vestkyst', 1], ['vestkyst', 2], ['vestkyst', 3]];
const AreaPanels = ['NaturPanel', 'SamfundsPanel', 'SprogligPanel', 'KunstneriskPanel'];
const HostileTexts = ['<b>Fed</b>', 'a\u0007b\tc', 'Αλφα βήτα', '😀👍', 'e\u0301\u0301', '\u202Eolleh', 'W'.repeat(5000), ''];

// A small seeded generator (mulberry32): the same seed gives the same walk.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  return { below, chance: (n) => below(n) === 0, any: (list) => list[below(list.length)] };
}

// What the page shows, as the rules read it.
function look(names) {
  const byId = (id) => document.getElementById(id);
  const text = (el) => (el.tagName === 'INPUT' ? el.value : el.textContent);
  const shown = (ids) => ids.map(byId).filter((el) => !el.classList.contains('hidden')).map(text);
  const items = (id) => [...byId(id).options].filter((option) => !option.disabled).map((option) => option.text);
  return {
    planA: shown(names.planA), planB: shown(names.planB), planC: shown(names.planC),
    directionItems: items('StudieretningComboBox'), directionEnabled: !byId('StudieretningComboBox').disabled,
    choiceHeading: byId('Label2').textContent,
    choiceItems: items('ComboBox'), choiceEnabled: !byId('ComboBox').disabled,
    blocks: names.blocks.map((id) => text(byId(id))),
    instruction: byId('Memo').value.split('\n'),
    printEnabled: !document.querySelector('#menu [data-name="Print1"]').disabled,
    menuCommands: [...document.querySelectorAll('#menu button:not([disabled])')].map((b) => b.dataset.name),
  };
}

// A pick is taken when the plan, the block band or the offer changes.
const taken = (before, after) => ['planA', 'planB', 'planC', 'blocks', 'choiceItems']
  .some((key) => JSON.stringify(before[key]) !== JSON.stringify(after[key]));

// The next action, as words for the log and a function that does it.
function nextAction(page, sight, afterPick, random) {
  const undo = ['click FortrydPanel', () => page.locator('#FortrydPanel').evaluate((b) => b.click())];
  if (afterPick && random.chance(3)) return undo;
  const candidates = [];
  const offer = (weight, make) => candidates.push([weight, make]);
  // By its place in the list: the box shows its text on an option of its own, outside the list.
  const select = (id, item) => [`select ${id} "${item}"`, async () => {
    const box = page.locator(`#${id}`);
    const index = await box.evaluate((el, text) => [...el.options].findIndex((o) => !o.disabled && o.text === text), item);
    await box.selectOption({ index });
  }];
  if (sight.choiceEnabled && sight.choiceItems.length) offer(30, () => select('ComboBox', random.any(sight.choiceItems)));
  const restart = sight.choiceEnabled ? 1 : 3;
  if (sight.directionEnabled && sight.directionItems.length) {
    offer(2 * restart, () => select('StudieretningComboBox', random.any(sight.directionItems)));
  }
  offer(restart + 1, () => {
    const area = random.any(AreaPanels);
    return [`click ${area}`, () => page.locator(`#${area}`).click()];
  });
  offer(3, () => undo);
  offer(3, () => {
    const box = random.chance(2) ? 'ComboBox' : 'StudieretningComboBox';
    const key = random.any(['ArrowDown', 'ArrowUp', 'Home', 'End']);
    return [`key ${box} ${key}`, async () => {
      if (await page.locator(`#${box}`).isDisabled()) return;
      await page.locator(`#${box}`).focus();
      await page.keyboard.press(key);
      await page.keyboard.press('Escape');  // closes the list where the key opened it
    }];
  });
  const menu = sight.menuCommands.filter((name) => name !== 'Print1');
  offer(6, () => {
    const name = random.any(menu);
    return [`menu ${name}`, () => page.locator(`#menu [data-name="${name}"]`).evaluate((b) => b.click())];
  });
  if (sight.printEnabled) {
    offer(3, () => ['menu Print1', () => page.locator('#menu [data-name="Print1"]').evaluate((b) => b.click())]);
  }
  let roll = random.below(candidates.reduce((sum, [weight]) => sum + weight, 0));
  for (const [weight, make] of candidates) {
    if (roll < weight) return make();
    roll -= weight;
  }
  return candidates.at(-1)[1]();
}

// Answers the page's dialogs at random until none is open.
async function answerDialogs(page, random, log) {
  for (;;) {
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    const dialog = page.locator('dialog#ask[open]');
    if (!(await dialog.count())) return;
    if (await dialog.locator('#wish-matches').count()) {
      // Find studieretning: wait for the school's plans, wish now and then, and show a match or not.
      await expect(dialog.locator('[role="status"]').first()).toHaveText('', { timeout: 30_000 });
      const boxes = dialog.locator('.wishes select');
      if (random.chance(2)) {
        const box = boxes.nth(random.below(await boxes.count()));
        await box.selectOption(String(random.below(await box.locator('option').count())));
        // "Vis i planen" is enabled by the worker's answer to the new wish.
        await expect(dialog.locator('#wish-matches')).not.toHaveAttribute('aria-busy', 'true');
      }
    }
    const input = dialog.locator('input[type="text"]');
    if (await input.count()) await input.fill(random.any(HostileTexts).slice(0, 100));
    const colour = dialog.locator('input[type="color"]');
    if (await colour.count()) {
      const value = `#${random.below(0x1000000).toString(16).padStart(6, '0')}`;
      await colour.evaluate((el, v) => { el.value = v; }, value);
    }
    const family = dialog.locator('select:not(#wish-matches):not(.wishes select)');
    if (await family.count()) {
      const options = await family.locator('option').allTextContents();
      await family.selectOption(random.any(options));
    }
    const buttons = dialog.locator('#ask-buttons button:not([disabled])');
    const button = buttons.nth(random.below(await buttons.count()));
    log.push(`   answer ${await button.getAttribute('value')} (${await dialog.locator('#ask-title').textContent()})`);
    await button.click();
  }
}

for (const [school, seed] of Walks) {
  test(`a seeded random walk keeps the rules: ${school}, seed ${seed}`, async ({ page }) => {
    const problems = [];
    page.on('pageerror', (error) => problems.push(String(error)));
    await page.goto(`/${school}/index.html`);
    await expect(page.locator('#client')).not.toHaveAttribute('aria-busy', 'true');
    await page.evaluate(() => { window.print = () => {}; });
    const random = generator(seed);
    const log = [];
    const lines = [];
    let now = await page.evaluate(look, layout);
    lines.push({ step: 0, sight: now });
    let beforePick = null;  // the sight before a pick that was taken, right after it
    for (let step = 1; step <= Actions; ++step) {
      const [words, act] = nextAction(page, now, beforePick !== null, random);
      log.push(`${step}: ${words}`);
      await act();
      await answerDialogs(page, random, log);
      const after = await page.evaluate(look, layout);
      lines.push({ step, sight: after });
      if (words === 'click FortrydPanel' && beforePick) lines.push({ step, undo: { before: beforePick, after } });
      beforePick = words.startsWith('select ComboBox') && taken(now, after) ? now : null;
      now = after;
    }
    let verdict = '';
    try {
      execFileSync(sightRules, ['check'], { input: lines.map((line) => JSON.stringify(line)).join('\n'), encoding: 'utf8' });
    } catch (failure) {
      verdict = failure.stdout || String(failure);
    }
    const first = verdict ? JSON.parse(verdict.split('\n')[0]).step : Actions;
    expect(verdict, `seed ${seed} on ${school}; the walk up to the first broken rule:\n` +
      log.slice(0, log.findIndex((line) => line.startsWith(`${first + 1}: `)) >>> 0).join('\n')).toBe('');
    expect(problems).toEqual([]);
    // The walk reached what the rules are about.
    expect(lines.some((line) => line.undo), 'an undo right after a pick').toBe(true);
    expect(lines.some((line) => line.sight?.printEnabled), 'a finished plan').toBe(true);
  });
}
