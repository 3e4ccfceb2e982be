// The same program: every driver scenario that stays in the main window, run
// through the web planner natively (tests/web/WebSteps.cpp) and then in
// Chromium with the very same calls on the page's module, gives the same model
// after every step.
import { test, expect } from '@playwright/test';
import { execFileSync } from 'node:child_process';

const root = new URL('../../', import.meta.url).pathname;
const webSteps = process.env.WEB_STEPS ?? `${root}build/tests/web/web_steps`;
const scenarios = [
  ['nordskov', 'scenarios/finish_and_undo'], ['nordskov', 'scenarios/language_step'],
  ['nordskov', 'scenarios/upgrade_step'], ['nordskov', 'scenarios/block_band'],
  ['nordskov', 'scenarios/settings_blocks'], ['nordskov', 'scenarios/settings_colours'],
  ['nordskov', 'scenarios/settings_fonts'],
  ['vestkyst', 'vestkyst/language_rule'], ['vestkyst', 'vestkyst/science_steps'],
  ['vestkyst', 'vestkyst/third_subject'], ['vestkyst', 'vestkyst/three_languages'],
];

for (const [school, scenario] of scenarios) {
  test(`the same models as natively: ${scenario}`, async ({ page }) => {
    const profile = `${root}profiles/${school}.toml`;
    const steps = execFileSync(webSteps, [`${root}tests/e2e/${scenario}.script`, profile], { encoding: 'utf8' })
      .trim().split('\n').map((line) => JSON.parse(line));
    expect(steps.length).toBeGreaterThan(0);
    await page.goto(`/${school}/index.html`);
    // The site's own file: the school's profile with the stamp of its check.
    const models = await page.evaluate(async ({ steps }) => {
      const { default: createPlanner } = await import('./fagmosaik-web.mjs');
      const m = await createPlanner();
      const profileText = await (await fetch('skoleprofil.toml')).text();
      if (!m.ccall('fm_load', 'number', ['string'], [profileText])) return null;
      const out = [];
      for (const step of steps) {
        m.ccall('fm_clear_answers', null, [], []);
        for (const a of step.answers) {
          if ('yesNo' in a) m.ccall('fm_answer_yes_no', null, ['number'], [a.yesNo]);
          else if ('colour' in a) m.ccall('fm_answer_colour', null, ['string', 'number'], [a.colour, a.cancelled]);
          else if ('font' in a) {
            const f = a.font ?? { name: '', size: 0, bold: 0, italic: 0, underline: 0, strikeout: 0, colour: '#000000' };
            m.ccall('fm_answer_font', null, ['string', 'number', 'number', 'number', 'number', 'number', 'string', 'number'],
              [f.name, f.size, f.bold, f.italic, f.underline, f.strikeout, f.colour, a.cancelled]);
          } else m.ccall('fm_answer_text', null, ['string'], [a.text]);
        }
        const types = step.call === 'fm_use' ? ['number', 'string'] : ['number'];
        const outcome = JSON.parse(m.ccall(step.call, 'string', types, step.args));
        out.push(outcome.question ? { unanswered: outcome.question } : JSON.parse(m.ccall('fm_model', 'string', [], [])));
      }
      return out;
    }, { steps });
    expect(models).not.toBeNull();
    for (let k = 0; k < steps.length; ++k) expect(models[k], `step ${k + 1}: ${steps[k].call} ${steps[k].args}`).toEqual(steps[k].model);
  });
}
