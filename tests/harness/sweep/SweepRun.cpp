/*
 * Turns a run into one tab-separated line and back. line() and fromLine() are the two halves of
 * one format and must change together: a field is known only by its position, and an older line is
 * told from a newer one by its number of fields. Separators nest, with tabs between fields, kEntry
 * between free texts inside a field, and spaces between words. flat() keeps a free text from
 * breaking the levels around it, and the small helpers come in pairs, one writing what the other
 * reads.
 */
#include "SweepRun.h"

#include <sstream>
#include <stdexcept>

namespace {

// Separates the entries of a field that holds texts of the station's (verdicts' bases, lines).
constexpr char kEntry = '\x1f';

// Any letter but P and F reads as UNTESTED, so the '?' that letter() gives for an unknown status
// does too.
CLogMsg::EReqStatus statusOf(char c) {
  return c == 'P' ? CLogMsg::PASSED : c == 'F' ? CLogMsg::FAILED : CLogMsg::UNTESTED;
}

// getline gives no part after a final separator, so an empty one is added: "a\t" gives "a" and "".
// Without it a line whose last fields are empty would come out short and fail fromLine's count. An
// empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

// Tabs, newlines and the entry separator are blanked in the texts a run records.
std::string flat(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r' || c == kEntry) c = ' ';
  return text;
}

// Each text is flattened before it is joined, so the only kEntry characters in the field are those
// put between entries. An empty list gives an empty field, which entriesOf reads as no entries.
std::string entries(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i == 0 ? "" : std::string(1, kEntry)) + flat(texts[i]);
  return out;
}

std::vector<std::string> entriesOf(const std::string& field) {
  return field.empty() ? std::vector<std::string>() : split(field, kEntry);
}

// "p OE0544 F CF::FileSystem remove #1; ..." for a primary verdict, "s ..." for a secondary one.
std::string givenText(const SweepRun::Given& given) {
  return std::string(given.primary ? "p " : "s ") + given.requirement + " " +
         SweepRun::letter(given.status) + " " + given.basis.text();
}

// Reads what givenText writes. The first three words are taken by the stream; the rest of the
// text, less the one space before it, is the basis, which may hold spaces itself. The requirement
// must therefore be a single word.
SweepRun::Given givenOf(const std::string& text) {
  std::istringstream in(text);
  std::string kind, requirement, letter;
  in >> kind >> requirement >> letter;
  std::string basis;
  std::getline(in, basis);
  if (!basis.empty() && basis[0] == ' ') basis.erase(0, 1);
  if (kind.empty() || requirement.empty() || letter.size() != 1)
    throw std::runtime_error("not a verdict of a sweep run: " + text);
  SweepRun::Given given;
  given.primary = kind == "p";
  given.requirement = requirement;
  given.status = statusOf(letter[0]);
  given.basis = VerdictBasis::parse(basis);
  return given;
}

}  // namespace

char SweepRun::letter(CLogMsg::EReqStatus status) {
  switch (status) {
    case CLogMsg::PASSED:
      return 'P';
    case CLogMsg::FAILED:
      return 'F';
    case CLogMsg::UNTESTED:
      return 'U';
  }
  return '?';
}

// Merges the bases of every primary verdict on the requirement, not only the last one; secondary
// verdicts are passed over.
VerdictBasis SweepRun::basisOf(const std::string& requirement) const {
  VerdictBasis basis;
  for (const Given& verdict : given)
    if (verdict.primary && verdict.requirement == requirement) basis.add(verdict.basis);
  return basis;
}

const char* SweepRun::kindName(Kind kind) {
  switch (kind) {
    case Kind::Plain:
      return "plain";
    case Kind::Unanswered:
      return "unanswered";
    case Kind::Refused:
      return "refused";
    case Kind::Variation:
      return "variation";
    case Kind::Answer:
      return "answer";
  }
  return "?";
}

std::string SweepRun::verdictText(const std::map<std::string, CLogMsg::EReqStatus>& verdicts) {
  std::string text;
  for (const auto& [requirement, status] : verdicts)
    text += (text.empty() ? "" : " ") + requirement + ":" + SweepRun::letter(status);
  return text;
}

// Writes 24 fields, numbered 0 to 23 in fromLine. Interface, operation, which and action go out as
// they are, so they must hold no tab or newline. A new field belongs at the end, with a new count
// accepted in fromLine, or the older lines no longer read.
std::string SweepRun::line() const {
  std::string callText;
  for (const auto& call : calls)
    callText += (callText.empty() ? "" : " ") + call.interface + "/" + call.operation + "*" +
                std::to_string(call.count);
  std::ostringstream out;
  out << test << '\t' << static_cast<int>(kind) << '\t' << interface << '\t' << operation << '\t'
      << which << '\t' << action << '\t' << matched << '\t' << status << '\t'
      << verdictText(verdicts) << '\t' << warned << '\t' << saidUnanswered << '\t' << callText
      << '\t' << seconds << '\t' << flat(error) << '\t';
  bool first = true;
  for (const auto& requirement : secondaryFailed) {
    out << (first ? "" : " ") << requirement;
    first = false;
  }
  std::vector<std::string> givenTexts, orderTexts;
  for (const Given& verdict : given) givenTexts.push_back(givenText(verdict));
  for (const std::size_t place : order) orderTexts.push_back(std::to_string(place));
  VerdictBasis ruledCalls;
  ruledCalls.calls = ruled;
  std::string objects, places;
  for (const auto& object : ruledObjects) objects += (objects.empty() ? "" : " ") + object;
  for (const auto& place : orderTexts) places += (places.empty() ? "" : " ") + place;
  out << '\t' << entries(givenTexts) << '\t' << ruledCalls.text() << '\t' << objects << '\t'
      << places << '\t' << entries(warnings) << '\t' << intermittent << '\t'
      << flat(notApplicable) << '\t' << (aimed.nth == 0 ? std::string() : aimed.text()) << '\t'
      << notActed;
  return out.str();
}

SweepRun SweepRun::fromLine(const std::string& line) {
  const std::vector<std::string> f = split(line, '\t');
  // Fourteen fields: a run written before secondary verdicts were kept; fifteen, before verdicts
  // named the calls they rest on; twenty-two, before answer changes.
  if (f.size() != 14 && f.size() != 15 && f.size() != 22 && f.size() != 24)
    throw std::runtime_error("not a sweep run: " + line);
  SweepRun run;
  run.test = std::stoul(f[0]);
  // The kind is stored as its number, so the order of the enumerators is part of the format: a new
  // one goes last, or lines already written change their kind.
  run.kind = static_cast<Kind>(std::stoi(f[1]));
  run.interface = f[2];
  run.operation = f[3];
  run.which = f[4];
  run.action = f[5];
  run.matched = std::stoul(f[6]);
  run.status = static_cast<uint32_t>(std::stoul(f[7]));
  // The last colon parts the two, as a requirement might hold one: "OE0544:F" gives OE0544 and
  // FAILED. A word without a colon, or with nothing after it, is skipped.
  for (const auto& verdict : split(f[8], ' ')) {
    const auto colon = verdict.rfind(':');
    if (colon != std::string::npos && colon + 1 < verdict.size())
      run.verdicts[verdict.substr(0, colon)] = statusOf(verdict[colon + 1]);
  }
  run.warned = f[9] == "1";
  run.saidUnanswered = f[10] == "1";
  // "INTERFACE/OPERATION*COUNT"; a run written before counts were kept has no "*COUNT".
  for (const auto& word : split(f[11], ' ')) {
    const auto slash = word.rfind('/');
    if (slash == std::string::npos) continue;
    // For "CF::File/read*3" the slash is at 8 and the star at 13, so the operation is the 4
    // characters from 9, "read", and the count 3. Without a star the length wraps to a huge
    // number, substr stops at the end of the word, and the count stays 1.
    const auto star = word.find('*', slash);
    Call call{word.substr(0, slash), word.substr(slash + 1, star - slash - 1)};
    if (star != std::string::npos) call.count = std::stoul(word.substr(star + 1));
    run.calls.push_back(call);
  }
  run.seconds = std::stod(f[12]);
  run.error = f[13];
  if (f.size() >= 15)
    for (const auto& requirement : split(f[14], ' '))
      if (!requirement.empty()) run.secondaryFailed.insert(requirement);
  if (f.size() >= 22) {
    for (const auto& text : entriesOf(f[15])) run.given.push_back(givenOf(text));
    run.ruled = VerdictBasis::parse(f[16]).calls;
    for (const auto& object : split(f[17], ' '))
      if (!object.empty()) run.ruledObjects.push_back(object);
    for (const auto& place : split(f[18], ' '))
      if (!place.empty()) run.order.push_back(std::stoul(place));
    run.warnings = entriesOf(f[19]);
    run.intermittent = f[20] == "1";
    run.notApplicable = f[21];
  }
  if (f.size() == 24) {
    // An empty field means that no call was aimed at, as line() writes it for nth 0; run.aimed
    // then keeps its default.
    const VerdictBasis aimed = VerdictBasis::parse(f[22]);
    if (!aimed.calls.empty()) run.aimed = aimed.calls.front();
    run.notActed = std::stoul(f[23]);
  }
  return run;
}
