/*
 * Searches the log from a place derived from the selection or caret, then once more over the whole
 * text if that finds nothing.
 */
#include "LogFind.h"

int LogFind::once(const QString& text, int from, int to, const Request& r) {
  Qt::CaseSensitivity cs = r.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  if (!r.backward) return text.indexOf(r.pattern, from < 0 ? 0 : from, cs);
  // Backward ignores from and keeps the last match that ends at or before to. Stepping by one also
  // sees overlapping matches: "aa" in "aaa" with to at 3 gives 1.
  int last = -1;
  for (int at = text.indexOf(r.pattern, 0, cs); at >= 0 && at + r.pattern.size() <= to;
       at = text.indexOf(r.pattern, at + 1, cs))
    last = at;
  return last;
}

LogFind::Result LogFind::find(const QString& text, int selStart, int selEnd, const Request& r) {
  Result result;
  if (r.pattern.isEmpty()) return result;
  int from, to;
  if (selStart != selEnd) {
    from = selStart;
    to = selEnd;
    Qt::CaseSensitivity cs = r.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A selection that is itself a match is passed over: for one from 4 to 7, forward starts at 5
    // and backward must end by 6.
    if (text.mid(selStart, selEnd - selStart).compare(r.pattern, cs) == 0) {
      from = selStart + 1;
      to = selEnd - 1;
    }
  } else {
    // Position 0 is handled apart because lastIndexOf takes -1 as the last character of the text.
    int lineStart = selStart > 0 ? text.lastIndexOf('\n', selStart - 1) + 1 : 0;
    int nextLine = text.indexOf('\n', selStart);
    from = lineStart;
    to = nextLine < 0 ? text.size() : nextLine + 1;
  }
  result.start = once(text, from, to, r);
  if (result.start < 0) {
    result.wrapped = true;
    result.start = r.backward ? once(text, 0, text.size(), r) : once(text, 0, text.size(), r);
  }
  return result;
}
