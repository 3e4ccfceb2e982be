// Text quoted from a school's profile keeps its own direction where a page shows
// it, so that a right-to-left name does not reorder the message around it.

// The text with each "quoted" part in a <bdi>, as nodes to append.
export function isolated(text) {
  return String(text).split(/("[^"\n]*")/).map((part, i) => {
    if (i % 2 === 0) return part;
    const bdi = document.createElement('bdi');
    bdi.textContent = part;
    return bdi;
  });
}
