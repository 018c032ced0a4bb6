/*
 * Records what a verdict rests on: either a list of radio calls, or a reason why no call was
 * involved. The add functions collect calls, the without functions return reduced copies, and text
 * and parse carry a basis to a string and back. Calls take precedence: as soon as one is added the
 * reason is dropped, and text shows the reason only when the list is empty.
 */
#include "VerdictBasis.h"

#include <algorithm>
#include <cstdlib>

std::string RadioCall::text() const {
  return interface + " " + operation + " #" + std::to_string(nth);
}

VerdictBasis VerdictBasis::onNoCall(std::string why) {
  VerdictBasis basis;
  // An empty reason is replaced, because an empty noCall means that no reason was given at all.
  basis.noCall = why.empty() ? std::string("the station's own") : std::move(why);
  return basis;
}

void VerdictBasis::add(const RadioCall& call) {
  // Calls keep the order in which they were first added, and a repeated one is ignored.
  if (std::find(calls.begin(), calls.end(), call) == calls.end()) calls.push_back(call);
  noCall.clear();
}

void VerdictBasis::add(const VerdictBasis& other) {
  for (const RadioCall& call : other.calls) add(call);
  // The other basis's reason is taken over only when this one has neither calls nor a reason, so
  // the first reason stands.
  if (calls.empty() && noCall.empty()) noCall = other.noCall;
}

VerdictBasis VerdictBasis::without(const std::string& operation) const {
  VerdictBasis kept = *this;
  kept.calls.erase(std::remove_if(kept.calls.begin(), kept.calls.end(),
                                  [&](const RadioCall& call) { return call.operation == operation; }),
                   kept.calls.end());
  return kept;
}

VerdictBasis VerdictBasis::without(const VerdictBasis& other) const {
  VerdictBasis kept = *this;
  kept.calls.erase(std::remove_if(kept.calls.begin(), kept.calls.end(),
                                  [&](const RadioCall& call) {
                                    return std::find(other.calls.begin(), other.calls.end(),
                                                     call) != other.calls.end();
                                  }),
                   kept.calls.end());
  return kept;
}

std::string VerdictBasis::text() const {
  // With neither calls nor a reason the text is empty, and parse turns empty text back into an
  // empty basis.
  if (calls.empty()) return noCall.empty() ? std::string() : kNoCall + noCall;
  std::string out;
  for (const RadioCall& call : calls) out += (out.empty() ? "" : "; ") + call.text();
  return out;
}

namespace {

// "CF::FileSystem remove #1"; false for anything else.
bool parseCall(const std::string& text, RadioCall& call) {
  // In "CF::FileSystem remove #1" the first blank is at 14 and the mark at 21, so the operation is
  // the 6 characters from 15 on, "remove".
  const std::size_t blank = text.find(' ');
  const std::size_t mark = text.rfind(" #");
  // Text such as "A #1" has its blank and mark at the same place, which means there is no
  // operation between them.
  if (blank == std::string::npos || mark == std::string::npos || mark <= blank) return false;
  const std::string number = text.substr(mark + 2);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  call.interface = text.substr(0, blank);
  call.operation = text.substr(blank + 1, mark - blank - 1);
  call.nth = std::strtoul(number.c_str(), nullptr, 10);
  return !call.operation.empty() && call.operation.find(' ') == std::string::npos;
}

}  // namespace

VerdictBasis VerdictBasis::parse(const std::string& text) {
  VerdictBasis basis;
  if (text.compare(0, std::char_traits<char>::length(kNoCall), kNoCall) == 0) {
    basis.noCall = text.substr(std::char_traits<char>::length(kNoCall));
    return basis;
  }
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find("; ", begin);
    if (end == std::string::npos) end = text.size();
    RadioCall call;
    // One unreadable piece discards the calls already parsed, so a caller gets the whole list or
    // none of it.
    if (!parseCall(text.substr(begin, end - begin), call)) return VerdictBasis();
    basis.calls.push_back(call);
    // Skips the "; " separator; after the last piece this lands past the end and stops the loop.
    begin = end + 2;
  }
  return basis;
}
