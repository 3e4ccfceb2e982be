// The whole check of a site's profile, as the counsellor's page runs it, under node:
// prints the report and exits with the check's status (0 clean, 1 problems, 2 unreadable).
// Usage: node scripts/check-site-profile.mjs CHECK_MODULE PROFILE
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modulePath, profilePath] = process.argv.slice(2);
// The module is made for the browser; under node it looks for these, and is handed its wasm.
globalThis.__dirname = dirname(resolve(modulePath));
globalThis.require = createRequire(import.meta.url);
const { default: createChecker } = await import(pathToFileURL(resolve(modulePath)).href);
const checker = await createChecker({ wasmBinary: readFileSync(modulePath.replace(/\.mjs$/, '.wasm')) });
const bytes = readFileSync(profilePath);
const at = checker._malloc(Math.max(bytes.length, 1));
checker.HEAPU8.set(bytes, at);
const { report, text } = JSON.parse(checker.ccall('fm_check', 'string', ['number', 'number', 'string'],
  [at, bytes.length, basename(profilePath)]));
checker._free(at);
process.stdout.write(text);
process.exit(report.status);
