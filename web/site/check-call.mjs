// Calls one of the checker module's functions (web/entry/CheckExports.cpp) on a profile's
// bytes as they are, for the counsellor's page, the site's build and the tests alike.
// fm_check takes the walk's bound on states as well (0: the standard bound).
export function callChecker(checker, name, bytes, fileName, states = 0) {
  const at = checker._malloc(Math.max(bytes.length, 1));
  checker.HEAPU8.set(bytes, at);
  const check = name === 'fm_check';
  const result = checker.ccall(name, 'string', ['number', 'number', 'string', ...(check ? ['number'] : [])],
    [at, bytes.length, fileName, ...(check ? [states] : [])]);
  checker._free(at);
  return result;
}
