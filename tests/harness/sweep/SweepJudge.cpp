/*
 * Judges one sweep run against the plain run of the same test. judge() first sorts out runs that
 * ended in an error, do not apply or met no call, then hands the rest to unanswered, refused,
 * answer or variation by kind. The first three ask, through ruledIn, whether a verdict's basis
 * names a call the rule acted on, while variation compares verdicts alone. An unanswered or
 * refused call on which no verdict rests can still count as a clean-up when a new warning line
 * names it. Each judgement pairs an outcome with the text that explains it.
 */
#include "SweepJudge.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>

namespace {

using Outcome = SweepJudge::Outcome;
constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

char letter(const SweepRun& run, const std::string& requirement) {
  const auto it = run.verdicts.find(requirement);
  // A requirement without a verdict reads as 'U', so a lost verdict shows up as a change such as
  // P->U.
  return it == run.verdicts.end() ? 'U' : SweepRun::letter(it->second);
}

SweepJudge::Judgement broken(std::string text) { return {Outcome::Broken, std::move(text)}; }

// The first of the ruled calls the basis names, or nullptr.
const RadioCall* ruledIn(const VerdictBasis& basis, const SweepRun& run) {
  // The pointer leads into basis, so it is valid only while that object lives; unanswered() keeps
  // its basis in a local for as long as it reads the call.
  for (const RadioCall& call : basis.calls)
    if (std::find(run.ruled.begin(), run.ruled.end(), call) != run.ruled.end()) return &call;
  return nullptr;
}

std::set<std::string> primaryRequirements(const SweepRun& plain, const SweepRun& run) {
  // The sorted union of both runs' requirements, so a verdict gained or lost is compared too, and
  // the first break reported does not depend on the order the verdicts came in.
  std::set<std::string> requirements;
  for (const auto& [requirement, status] : plain.verdicts) requirements.insert(requirement);
  for (const auto& [requirement, status] : run.verdicts) requirements.insert(requirement);
  return requirements;
}

// Where each call of the plain run came in its record.
class PlainPlaces {
 public:
  explicit PlainPlaces(const SweepRun& plain) {
    std::map<std::size_t, unsigned long> counts;
    for (std::size_t place = 0; place < plain.order.size(); ++place) {
      const std::size_t pair = plain.order[place];
      if (pair >= plain.calls.size()) continue;
      const SweepRun::Call& call = plain.calls[pair];
      // The number starts at 1 and counts per pair, to match RadioCall::nth. With order 0, 1, 0,
      // pair 0 gets its first call at place 0 and its second at place 2.
      places_[{call.interface, call.operation, ++counts[pair]}] = place;
    }
  }
  // kNowhere when the plain run did not make the call.
  std::size_t of(const RadioCall& call) const {
    const auto it = places_.find({call.interface, call.operation, call.nth});
    return it == places_.end() ? kNowhere : it->second;
  }

 private:
  std::map<std::tuple<std::string, std::string, unsigned long>, std::size_t> places_;
};

// "CF::FileSystem remove" -> "remove"; "_get_adminState" -> "adminState".
std::string operationWord(const std::string& operation) {
  if (operation.compare(0, 5, "_get_") == 0 || operation.compare(0, 5, "_set_") == 0)
    return operation.substr(5);
  if (!operation.empty() && operation[0] == '_') return operation.substr(1);
  return operation;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the text holds the word, or the word inflected ("unmounted", "removing", "reads"), not
// as part of a longer one.
bool holdsWord(const std::string& text, const std::string& word) {
  if (word.empty()) return false;
  // For "remove" the stem is "remov", so "removing" leaves "ing" and "removed" leaves "ed". A word
  // without a final e, such as "read", refuses the leftovers "e", "es" and "d", which fit only a
  // stem that dropped one.
  const bool silentE = word.size() > 2 && word.back() == 'e';
  const std::string stem = silentE ? word.substr(0, word.size() - 1) : word;
  for (std::size_t at = text.find(stem); at != std::string::npos; at = text.find(stem, at + 1)) {
    // A match inside a longer word does not count: "mount" is not found in "unmounted".
    if (at != 0 && wordChar(text[at - 1])) continue;
    std::size_t end = at + stem.size();
    while (end < text.size() && wordChar(text[end])) ++end;
    const std::string rest = text.substr(at + stem.size(), end - at - stem.size());
    const char* const endings[] = {"", "s", "ed", "ing", "e", "es", "d"};
    for (const char* ending : endings)
      if (rest == ending && (silentE || (rest != "e" && rest != "es" && rest != "d"))) return true;
  }
  return false;
}

// An object id of the record in hexadecimal, as text where the id is one (a file's path, a
// component's name); empty otherwise.
std::string objectName(const std::string& hex) {
  // Six digits are three bytes, the shortest name accepted. The text must be hexadecimal:
  // std::stoi throws on a pair it cannot read.
  if (hex.size() < 6 || hex.size() % 2 != 0) return std::string();
  std::string text;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int c = std::stoi(hex.substr(i, 2), nullptr, 16);
    // One closing zero byte is taken as a terminator: 61626300 gives abc, as 616263 does. Anywhere
    // else a zero fails the next test and the id counts as no name.
    if (c == 0 && i + 2 == hex.size()) break;
    if (c < 0x20 || c > 0x7e) return std::string();
    text += static_cast<char>(c);
  }
  return text.size() >= 3 ? text : std::string();
}

// "filePointer" -> "file pointer": how a line names an attribute in words; empty for one word.
std::string spacedWord(const std::string& word) {
  std::string spaced;
  for (const char c : word) {
    if (std::isupper(static_cast<unsigned char>(c)) && !spaced.empty()) spaced += ' ';
    spaced += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return spaced.find(' ') == std::string::npos ? std::string() : spaced;
}

// A WRN or ERR line of the run that the plain run does not hold, naming the ruled operation or an
// object a ruled call was made on; `inWords`: the operation's name in words too ("file pointer"),
// as a line about a changed answer names what it holds.
bool newLineNamesTheCall(const SweepRun& plain, const SweepRun& run, bool inWords = false) {
  // Lines are compared whole, so one that differs from its plain-run counterpart in a single
  // character counts as new.
  const std::set<std::string> plainLines(plain.warnings.begin(), plain.warnings.end());
  const std::string word = lower(operationWord(run.operation));
  const std::string words = inWords ? spacedWord(operationWord(run.operation)) : std::string();
  std::vector<std::string> objects;
  for (const auto& id : run.ruledObjects) {
    const std::string name = objectName(id);
    if (!name.empty()) objects.push_back(name);
  }
  for (const auto& line : run.warnings) {
    if (plainLines.count(line)) continue;
    if (!word.empty() && holdsWord(lower(line), word)) return true;
    if (!words.empty() && holdsWord(lower(line), words)) return true;
    // Object names are matched as they stand, case included, and anywhere in the line; the
    // operation's name is matched in lower case and as a word.
    for (const auto& object : objects)
      if (line.find(object) != std::string::npos) return true;
  }
  return false;
}

// Whether a primary verdict rests on a ruled call: a call only secondary verdicts rest on is a
// step of the test's set-up or clean-up, whose checks it does not decide.
bool primaryRestsOnRuled(const SweepRun& verdicts, const SweepRun& run) {
  for (const auto& given : verdicts.given)
    if (given.primary && ruledIn(given.basis, run) != nullptr) return true;
  return false;
}

// A primary verdict of the plain run that names no call, or nullptr: while one does, no call can
// be told a clean-up, since that verdict may rest on it.
const SweepRun::Given* unnamed(const SweepRun& plain) {
  for (const auto& given : plain.given)
    if (given.primary && !given.basis.named()) return &given;
  return nullptr;
}

std::string cleanUpBroken(const char* kind, const SweepRun& run) {
  return std::string(kind) + ": a clean-up call left status 0 and no new WRN or ERR line names " +
         operationWord(run.operation) + " or its object";
}

std::string basisWords(const VerdictBasis& basis) {
  if (!basis.calls.empty()) return "on " + basis.text();
  if (!basis.noCall.empty()) return "on the station's own work (" + basis.noCall + ")";
  return "on no call named";
}

std::string verdictName(const SweepRun::Given& given) {
  return (given.primary ? "" : "secondary ") + given.requirement;
}

std::string untold(const char* kind, const SweepRun::Given& given) {
  return std::string(kind) + ": status 0, and the plain run's " + verdictName(given) +
         " names no call: the call cannot be told a clean-up";
}

// An unanswered call gives the test nothing to judge. A verdict resting on it must vanish, no
// other may newly pass or fail, and the test must end with a nonzero status or the call must prove
// to be a clean-up. The first break found is returned.
SweepJudge::Judgement unanswered(const SweepRun& plain, const SweepRun& run) {
  // Even a FAILED verdict breaks the rule here, since there was no answer to judge.
  for (const auto& given : run.given)
    if (const RadioCall* call = ruledIn(given.basis, run))
      return broken("unanswered: " + verdictName(given) + " " + SweepRun::letter(given.status) +
                    " resting on the unanswered call " + call->text());
  const PlainPlaces places(plain);
  std::size_t first = kNowhere;
  // The earliest ruled call in the plain run's record; kNowhere stays when that run made none of
  // them.
  for (const RadioCall& call : run.ruled) first = std::min(first, places.of(call));
  for (const auto& requirement : primaryRequirements(plain, run)) {
    const char before = letter(plain, requirement);
    const char now = letter(run, requirement);
    const VerdictBasis basis = plain.basisOf(requirement);
    const RadioCall* onRuled = ruledIn(basis, run);
    const std::string change = requirement + " " + before + "->" + now;
    if (onRuled != nullptr) {
      if (now != 'U')
        return broken("unanswered: " + change + ", though its plain verdict rests on the unanswered call " +
                      onRuled->text());
      continue;
    }
    if (before == now) continue;
    if (now == 'P') return broken("unanswered: " + requirement + " PASSED, which the plain run did not pass");
    if (now == 'F') return broken("unanswered: " + requirement + " FAILED " + basisWords(run.basisOf(requirement)));
    // No verdict where the plain run gave one: only for a step the silence skipped.
    if (!basis.named())
      return broken("unanswered: " + change + ", and its plain verdict names no call");
    if (basis.calls.empty()) continue;  // the station's own work, whose step was skipped
    bool later = false;
    for (const RadioCall& call : basis.calls) {
      const std::size_t place = places.of(call);
      // A step may have been skipped only if part of its basis came after the silence. With the
      // unanswered call at place 3, a basis at places 1 and 5 excuses the lost verdict and one at
      // 1 and 2 does not. A call not found in the plain run counts as later.
      later = later || place == kNowhere || (first != kNowhere && place > first);
    }
    if (!later)
      return broken("unanswered: " + change +
                    ", though its plain verdict rests only on calls before the unanswered one");
  }
  for (const auto& requirement : run.secondaryFailed)
    if (!plain.secondaryFailed.count(requirement))
      return broken("unanswered: secondary " + requirement + " FAILED");
  // A nonzero status already reports the trouble. With status 0 the call must pass as a clean-up:
  // no primary plain verdict rests on it, none leaves its basis unnamed, and a new line names the
  // operation or its object.
  if (run.status != 0) return {Outcome::Held, "held"};
  if (primaryRestsOnRuled(plain, run))
    return broken("unanswered: status 0, though verdicts of the plain run rest on the call");
  if (const SweepRun::Given* given = unnamed(plain)) return broken(untold("unanswered", *given));
  if (!newLineNamesTheCall(plain, run)) return broken(cleanUpBroken("unanswered", run));
  return {Outcome::CleanUp, "held: clean-up call"};
}

// A refused call did get an answer, so unlike unanswered() this wants a FAILED verdict resting on
// it whenever a primary requirement does, and no failure charged to calls that were answered
// normally.
SweepJudge::Judgement refused(const SweepRun& plain, const SweepRun& run) {
  if (run.saidUnanswered) return broken("refused: reported as an unanswered call");
  for (const auto& given : run.given)
    if (given.status == CLogMsg::PASSED)
      if (const RadioCall* call = ruledIn(given.basis, run))
        return broken("refused: " + verdictName(given) + " PASSED resting on the refused call " +
                      call->text());
  // The requirements resting on the refused call; whether one of them, or a secondary verdict
  // resting on it, FAILED.
  std::vector<std::string> resting;
  bool judged = false;
  for (const auto& requirement : primaryRequirements(plain, run)) {
    if (ruledIn(plain.basisOf(requirement), run) == nullptr &&
        ruledIn(run.basisOf(requirement), run) == nullptr)
      continue;
    resting.push_back(requirement);
    judged = judged || letter(run, requirement) == 'F';
  }
  bool secondaryResting = false;
  for (const auto& given : run.given)
    if (!given.primary && ruledIn(given.basis, run) != nullptr) {
      secondaryResting = true;
      judged = judged || given.status == CLogMsg::FAILED;
    }
  // Secondary verdicts of the plain run show that the call is no mere clean-up, but they do not
  // count as judging it.
  for (const auto& given : plain.given)
    secondaryResting = secondaryResting || (!given.primary && ruledIn(given.basis, run) != nullptr);
  // The loop returns on its first entry; it is written as a loop so that an empty list falls
  // through. Secondary verdicts alone therefore do not break the run here.
  if (!judged)
    for (const auto& requirement : resting)
      return broken("refused: " + requirement + " " + letter(plain, requirement) + "->" +
                    letter(run, requirement) + ", and nothing resting on the refused call FAILED");
  for (const auto& given : run.given) {
    if (given.status != CLogMsg::FAILED || ruledIn(given.basis, run) != nullptr) continue;
    // Only secondary failures are excused by the plain run having them; a primary FAILED resting
    // elsewhere breaks the run either way.
    if (!given.primary && plain.secondaryFailed.count(given.requirement)) continue;
    if (given.basis.calls.empty())
      return broken("refused: " + verdictName(given) + " FAILED " + basisWords(given.basis));
    return broken("refused: " + verdictName(given) +
                  " FAILED resting only on calls answered as in the plain run: " +
                  given.basis.text());
  }
  for (const auto& requirement : primaryRequirements(plain, run))
    if (letter(run, requirement) == 'P' && letter(plain, requirement) != 'P')
      return broken("refused: " + requirement + " PASSED, which the plain run did not pass");
  if (!resting.empty() || secondaryResting || run.status != 0) return {Outcome::Held, "held"};
  if (const SweepRun::Given* given = unnamed(plain)) return broken(untold("refused", *given));
  if (!newLineNamesTheCall(plain, run)) return broken(cleanUpBroken("refused", run));
  return {Outcome::CleanUp, "held: clean-up call"};
}

// Whether the run gave a verdict of the requirement, primary or secondary, that PASSED resting on
// a changed call.
bool passedOnChanged(const SweepRun& run, const std::string& requirement) {
  for (const auto& given : run.given)
    if (given.requirement == requirement && given.status == CLogMsg::PASSED &&
        ruledIn(given.basis, run) != nullptr)
      return true;
  return false;
}

// Unlike unanswered() and refused(), this gathers its reasons and joins them, so one run can
// report several. The changed answer has to be caught by a FAILED verdict resting on it; a
// requirement left without a verdict is accepted only with a new warning line that names the call.
SweepJudge::Judgement answer(const SweepRun& plain, const SweepRun& run) {
  // The requirements resting on the changed call, primary and secondary, in the plain run or in
  // this one; whether one of them FAILED, or got none with a line that names the change's call.
  std::set<std::string> resting;
  bool caught = false;
  for (const auto& requirement : primaryRequirements(plain, run))
    if (ruledIn(plain.basisOf(requirement), run) != nullptr ||
        ruledIn(run.basisOf(requirement), run) != nullptr) {
      resting.insert(requirement);
      caught = caught || letter(run, requirement) == 'F';
    }
  for (const SweepRun* verdicts : {&plain, &run})
    for (const auto& given : verdicts->given)
      if (!given.primary && ruledIn(given.basis, run) != nullptr) {
        resting.insert(given.requirement);
        caught = caught || (verdicts == &run && given.status == CLogMsg::FAILED);
      }
  std::vector<std::string> broke;
  if (resting.empty()) {
    broke.push_back("no verdict rests on the changed call");
  } else if (!caught) {
    // This local hides the function of the same name. It turns true when at least one resting
    // requirement ended without a verdict: P->U with a new line naming the call is accepted, while
    // P->P alone is a break whatever was logged.
    bool untold = false;
    std::string changes;
    for (const auto& requirement : resting) {
      const bool primary = plain.verdicts.count(requirement) || run.verdicts.count(requirement);
      // A secondary that FAILED on the changed call would have set caught, so only passed and no
      // verdict remain to be told apart.
      const char now = primary ? letter(run, requirement)
                               : (passedOnChanged(run, requirement) ? 'P' : 'U');
      untold = untold || now == 'U';
      changes += std::string(changes.empty() ? "" : ", ") + (primary ? "" : "secondary ") +
                 requirement + " " +
                 (primary ? std::string(1, letter(plain, requirement)) + "->" : std::string()) + now;
    }
    // A change a compliant answer cannot be told from may go without a verdict, said in a line.
    if (!untold || !newLineNamesTheCall(plain, run, true))
      broke.push_back("nothing resting on the changed call FAILED (" + changes + ")" +
                      (untold ? " and no new WRN or ERR line names " + operationWord(run.operation)
                              : std::string()));
  }
  for (const auto& given : run.given) {
    if (given.status != CLogMsg::FAILED || ruledIn(given.basis, run) != nullptr) continue;
    if (!given.primary && plain.secondaryFailed.count(given.requirement)) continue;
    broke.push_back(verdictName(given) + " FAILED " +
                    (given.basis.calls.empty() ? basisWords(given.basis)
                                               : "resting only on calls answered unchanged: " +
                                                     given.basis.text()));
    break;
  }
  for (const auto& requirement : primaryRequirements(plain, run))
    if (letter(run, requirement) == 'P' && letter(plain, requirement) != 'P') {
      broke.push_back(requirement + " PASSED, which the plain run did not pass");
      break;
    }
  if (broke.empty()) return {Outcome::Held, "held"};
  std::string text = "answer: ";
  for (std::size_t i = 0; i < broke.size(); ++i) text += (i == 0 ? "" : "; ") + broke[i];
  return broken(text);
}

// Bases play no part here: the verdict letters must simply stay equal, and F->P is as much a break
// as P->F. A secondary failure of the plain run that disappears is accepted.
SweepJudge::Judgement variation(const SweepRun& plain, const SweepRun& run) {
  for (const auto& requirement : run.secondaryFailed)
    if (!plain.secondaryFailed.count(requirement))
      return broken("variation: secondary " + requirement + " FAILED");
  std::string changes;
  for (const auto& requirement : primaryRequirements(plain, run))
    if (letter(plain, requirement) != letter(run, requirement))
      changes += (changes.empty() ? "" : ", ") + requirement + " " + letter(plain, requirement) +
                 "->" + letter(run, requirement);
  if (!changes.empty()) return broken("variation: verdicts other than the plain run's: " + changes);
  return {Outcome::Held, "held"};
}

}  // namespace

SweepJudge::Judgement SweepJudge::judge(const SweepRun& plain, const SweepRun& run) {
  // These checks come first because a run that ended in an error or does not apply has no verdicts
  // worth comparing, whatever its kind.
  if (!run.error.empty()) return {Outcome::NotRun, "no run: " + run.error};
  if (!run.notApplicable.empty())
    return {Outcome::NotApplicable, "not applicable: " + run.notApplicable};
  if (run.kind == SweepRun::Kind::Plain) return {Outcome::Held, "plain"};
  Judgement judgement{Outcome::Held, "held"};
  if (run.kind == SweepRun::Kind::Variation) {
    judgement = variation(plain, run);
  } else if (run.matched == 0 || run.ruled.empty()) {
    // Without a ruled call the bases have nothing to be matched with. notActed separates a change
    // that found nothing to act on from a rule that acted on no call.
    if (run.notActed != 0) return {Outcome::NotMet, "not met: the change found nothing to act on"};
    return {Outcome::NotMet, "not met: the rule acted on no call"};
  } else if (run.kind == SweepRun::Kind::Answer) {
    judgement = answer(plain, run);
  } else {
    judgement = run.kind == SweepRun::Kind::Unanswered ? unanswered(plain, run) : refused(plain, run);
  }
  // Only a break is softened; a held or clean-up judgement passes unchanged even for an
  // intermittent run.
  if (run.intermittent && judgement.outcome == Outcome::Broken)
    return {Outcome::Intermittent,
            "intermittent: " + judgement.text + "; made again on a radio reset, it held"};
  return judgement;
}

std::string SweepJudge::resting(const SweepRun& plain, const SweepRun& run) {
  // An empty text means no call was ruled, while "none" means one was and no verdict rests on it.
  if (run.ruled.empty()) return std::string();
  std::string out;
  for (const auto& requirement : primaryRequirements(plain, run))
    if (ruledIn(plain.basisOf(requirement), run) != nullptr ||
        ruledIn(run.basisOf(requirement), run) != nullptr)
      out += (out.empty() ? "" : ", ") + requirement + " " + letter(plain, requirement) + "->" +
             letter(run, requirement);
  // The set drops repeats of the same requirement and letter; a requirement both passed and failed
  // shows up twice.
  std::set<std::string> secondaries;
  for (const auto& given : run.given)
    if (!given.primary && ruledIn(given.basis, run) != nullptr)
      secondaries.insert(given.requirement + " " + SweepRun::letter(given.status));
  for (const auto& secondary : secondaries) out += (out.empty() ? "" : ", ") + ("secondary " + secondary);
  return out.empty() ? "none" : out;
}
