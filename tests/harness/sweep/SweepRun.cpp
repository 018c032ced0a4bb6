#include "SweepRun.h"

#include <sstream>
#include <stdexcept>

namespace {

char letter(CLogMsg::EReqStatus status) {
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

CLogMsg::EReqStatus statusOf(char c) {
  return c == 'P' ? CLogMsg::PASSED : c == 'F' ? CLogMsg::FAILED : CLogMsg::UNTESTED;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

// Tabs and newlines never appear in what a run records but an error text; they are blanked.
std::string flat(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n') c = ' ';
  return text;
}

}  // namespace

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
  }
  return "?";
}

std::string SweepRun::verdictText(const std::map<std::string, CLogMsg::EReqStatus>& verdicts) {
  std::string text;
  for (const auto& [requirement, status] : verdicts)
    text += (text.empty() ? "" : " ") + requirement + ":" + letter(status);
  return text;
}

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
  return out.str();
}

SweepRun SweepRun::fromLine(const std::string& line) {
  const std::vector<std::string> f = split(line, '\t');
  // Fourteen fields: a run written before secondary verdicts were kept.
  if (f.size() != 14 && f.size() != 15) throw std::runtime_error("not a sweep run: " + line);
  SweepRun run;
  run.test = std::stoul(f[0]);
  run.kind = static_cast<Kind>(std::stoi(f[1]));
  run.interface = f[2];
  run.operation = f[3];
  run.which = f[4];
  run.action = f[5];
  run.matched = std::stoul(f[6]);
  run.status = static_cast<uint32_t>(std::stoul(f[7]));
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
    const auto star = word.find('*', slash);
    Call call{word.substr(0, slash), word.substr(slash + 1, star - slash - 1)};
    if (star != std::string::npos) call.count = std::stoul(word.substr(star + 1));
    run.calls.push_back(call);
  }
  run.seconds = std::stod(f[12]);
  run.error = f[13];
  if (f.size() == 15)
    for (const auto& requirement : split(f[14], ' '))
      if (!requirement.empty()) run.secondaryFailed.insert(requirement);
  return run;
}
