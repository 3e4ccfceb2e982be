// Calls one of the checker module's functions (web/entry/CheckExports.cpp) on a profile's
// bytes as they are, for the counsellor's page, the site's build and the tests alike.
export function callChecker(checker, name, bytes, fileName) {
  const at = checker._malloc(Math.max(bytes.length, 1));
  checker.HEAPU8.set(bytes, at);
  const result = checker.ccall(name, 'string', ['number', 'number', 'string'], [at, bytes.length, fileName]);
  checker._free(at);
  return result;
}
