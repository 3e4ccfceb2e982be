// The web planner's browser tests run on Debian's Chromium, headless, against
// the static sites that scripts/test-web.sh puts side by side in SITES_DIR: the
// built-in school (nordskov/), the second school (vestkyst/) and a broken
// profile (broken/), served by python3's static server.
import { defineConfig } from '@playwright/test';

const sites = process.env.SITES_DIR;
if (!sites) throw new Error('SITES_DIR: the folder of the test sites (see scripts/test-web.sh)');

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.mjs',
  timeout: 60_000,
  workers: 2,
  reporter: [['list']],
  outputDir: process.env.RESULTS_DIR ?? 'test-results',
  use: {
    baseURL: 'http://127.0.0.1:8731/',
    screenshot: 'only-on-failure',
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      // Nothing beyond the page's own files: this machine's network is closed.
      args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
    },
  },
  webServer: {
    command: `python3 -m http.server 8731 --bind 127.0.0.1 --directory "${sites}"`,
    url: 'http://127.0.0.1:8731/nordskov/index.html',
    reuseExistingServer: false,
  },
});
