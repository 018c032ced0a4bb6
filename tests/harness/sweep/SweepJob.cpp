/*
 * Turns a sweep job into one line of text and back. line() and fromLine() must keep the same
 * fields in the same order. A job that repeats one run takes another form, the word "again" and a
 * tab followed by that run's own line, and carries nothing else.
 */
#include "SweepJob.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "common/Variations.h"

namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ",") + name;
  // The dash keeps an empty list's place in a line split at blanks; names() turns it back into no
  // names.
  return text.empty() ? "-" : text;
}

// A change's words travel with '+' for their blanks: "value+nil".
std::string changesText(std::vector<std::string> changes) {
  for (auto& change : changes)
    for (char& c : change)
      if (c == ' ') c = '+';
  return joined(changes);
}

std::vector<std::string> names(const std::string& text) {
  std::vector<std::string> out;
  if (text == "-") return out;
  std::istringstream in(text);
  for (std::string name; std::getline(in, name, ',');) out.push_back(name);
  return out;
}

}  // namespace

bool SweepJob::mostlyWaits() const {
  return !again && std::find(startVariations.begin(), startVariations.end(),
                             simradio::variation::kLateAnswers) != startVariations.end();
}

std::string SweepJob::line() const {
  if (again) return "again\t" + again->line();
  return std::to_string(test) + " " + joined(startVariations) + " " + (rules ? "1" : "0") + " " +
         (endsOnly ? "1" : "0") + " " + joined(runtimeVariations) + " " + (answers ? "1" : "0") +
         " " + changesText(answerChanges) + " " + std::to_string(part) + "/" +
         std::to_string(parts);
}

SweepJob SweepJob::fromLine(const std::string& line) {
  SweepJob job;
  if (line.compare(0, 6, "again\t") == 0) {
    job.again = SweepRun::fromLine(line.substr(6));
    job.test = job.again->test;
    return job;
  }
  std::istringstream in(line);
  std::string start, rules, ends, runtime;
  if (!(in >> job.test >> start >> rules >> ends >> runtime))
    throw std::runtime_error("not a sweep job: " + line);
  job.startVariations = names(start);
  job.rules = rules == "1";
  job.endsOnly = ends == "1";
  job.runtimeVariations = names(runtime);
  std::string answers, changes;
  // Lines that stop after the fifth field are accepted, and the job keeps its defaults: no answer
  // runs, part 0 of 1.
  if (in >> answers >> changes) {
    job.answers = answers == "1";
    job.answerChanges = names(changes);
    // '+' is reserved for blanks here, so a change holding a real '+' would not come back the
    // same.
    for (auto& change : job.answerChanges)
      for (char& c : change)
        if (c == '+') c = ' ';
  }
  std::string share;
  if (in >> share) {
    char slash = 0;
    std::istringstream fields(share);
    // part >= parts refuses 4/4 and also 0/0, which would make takes() divide by zero.
    if (!(fields >> job.part >> slash >> job.parts) || slash != '/' || job.part >= job.parts)
      throw std::runtime_error("not a sweep job: " + line);
  }
  return job;
}
