// The whole check of a site's profile, as the counsellor's page runs it, under node:
// prints the report and exits with the check's status (0 clean, 1 problems, 2 unreadable).
// With STAMPED, a profile that passed is written there with the check's stamp, which the
// pupil's page asks for (src/profile/CheckStamp.h).
// Usage: node scripts/check-site-profile.mjs CHECK_MODULE PROFILE [STAMPED]
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { callChecker } from '../web/site/check-call.mjs';

const [modulePath, profilePath, stampedPath] = process.argv.slice(2);
// The module is made for the browser; under node it looks for these, and is handed its wasm.
globalThis.__dirname = dirname(resolve(modulePath));
globalThis.require = createRequire(import.meta.url);
const { default: createChecker } = await import(pathToFileURL(resolve(modulePath)).href);
const checker = await createChecker({ wasmBinary: readFileSync(modulePath.replace(/\.mjs$/, '.wasm')) });
const { report, text, stamped } =
  JSON.parse(callChecker(checker, 'fm_check', readFileSync(profilePath), basename(profilePath)));
process.stdout.write(text);
if (stampedPath && stamped !== null) writeFileSync(stampedPath, stamped);
process.exit(report.status);
