// Shrinks a site's scripts in place with Debian's terser (node-terser): the browser gets
// them without comments, blanks and long local names, some 40 % fewer bytes gzipped; the
// sources stay as they are. Each is a module but the plain scripts named after the folder.
// Usage: NODE_PATH=/usr/share/nodejs node scripts/minify-scripts.mjs SITE_DIR [PLAIN_SCRIPT...]
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');
const [site, ...plain] = process.argv.slice(2);
for (const name of readdirSync(site).filter((file) => /\.m?js$/.test(file))) {
  const path = `${site}/${name}`;
  const { code } = await minify(readFileSync(path, 'utf8'), { module: !plain.includes(name), ecma: 2022 });
  writeFileSync(path, code);
}
