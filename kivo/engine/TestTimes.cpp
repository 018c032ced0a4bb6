/*
 * Keeps two maps of test times under the same keys, the station's own and the shipped ones, and
 * moves them to and from settings and text files. Find looks at the own times first, so Record
 * overrides a shipped time without changing it. Load and Save touch only the own map; LoadShipped
 * feeds parsed lines to AddShipped.
 */
#include "TestTimes.h"

#include <QSettings>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "CTestNode.h"

namespace {
const char* const kGroup = "Test Times";
// Keys hold parameters with "/" and "\", which a settings key cannot: each entry is an array
// element with the key as a value.
const char* const kKey = "test";
const char* const kMilliseconds = "milliseconds";
}  // namespace

std::string TestTimes::KeyOf(const CTestNode& test) {
  // With empty parameters the key still ends in a space. Times files must keep that space, as
  // ReadLines does not trim it.
  return test.GetLibraryName() + " - " + test.GetName() + " " + test.GetParameters();
}

std::optional<TestTimes::Duration> TestTimes::Find(const std::string& key) const {
  if (const auto own = times_.find(key); own != times_.end()) return own->second;
  if (const auto shipped = shipped_.find(key); shipped != shipped_.end()) return shipped->second;
  return std::nullopt;
}

void TestTimes::Record(const std::string& key, Duration took) { times_[key] = took; }

void TestTimes::Load(QSettings& store) {
  times_.clear();
  const int size = store.beginReadArray(QString::fromLatin1(kGroup));
  for (int i = 0; i < size; ++i) {
    store.setArrayIndex(i);
    const std::string key = store.value(QString::fromLatin1(kKey)).toString().toStdString();
    bool number = false;
    const qlonglong milliseconds =
        store.value(QString::fromLatin1(kMilliseconds)).toLongLong(&number);
    // toLongLong also gives 0 for text that is no number, so the flag is needed to tell that from
    // a real 0.
    if (key.empty() || !number || milliseconds < 0) continue;
    times_[key] = std::chrono::milliseconds(milliseconds);
  }
  store.endArray();
}

void TestTimes::Save(QSettings& store) const {
  // Without this, a shorter array would leave the elements of a longer one behind: writing 3 over
  // 5 keeps the old fourth and fifth.
  store.remove(QString::fromLatin1(kGroup));
  store.beginWriteArray(QString::fromLatin1(kGroup), static_cast<int>(times_.size()));
  int i = 0;
  for (const auto& [key, took] : times_) {
    store.setArrayIndex(i++);
    store.setValue(QString::fromLatin1(kKey), QString::fromStdString(key));
    store.setValue(QString::fromLatin1(kMilliseconds),
                   static_cast<qlonglong>(
                       std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  }
  store.endArray();
  store.sync();
}

void TestTimes::LoadShipped(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code unreadable;
  std::vector<fs::path> files;
  // A directory that cannot be opened yields no files, and an error midway keeps those found so
  // far.
  for (fs::directory_iterator it(directory, unreadable), end; !unreadable && it != end;
       it.increment(unreadable))
    if (it->path().extension() == ".times") files.push_back(it->path());
  // A test named in two files takes the time of the file last in name order, whatever the
  // directory's own order.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file);
    AddShipped(ReadLines(in));
  }
}

void TestTimes::AddShipped(const std::vector<Timed>& times) {
  for (const auto& [key, took] : times) shipped_[key] = took;
}

std::vector<TestTimes::Timed> TestTimes::ReadLines(std::istream& in) {
  std::vector<Timed> times;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t tab = line.find('\t');
    // The first tab splits the line, so a key may itself hold tabs. Both sides must be non-empty.
    if (line.empty() || line[0] == '#' || tab == std::string::npos || tab == 0 ||
        tab + 1 == line.size())
      continue;
    const std::string digits = line.substr(0, tab);
    // Twelve digits of milliseconds stay below 10^18 ns, which fits a 64-bit nanosecond count;
    // thirteen could overflow it.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 12)
      continue;
    times.emplace_back(line.substr(tab + 1), std::chrono::milliseconds(std::stoll(digits)));
  }
  return times;
}

void TestTimes::WriteLines(std::ostream& out, const std::vector<Timed>& times) {
  for (const auto& [key, took] : times)
    if (key.find('\n') == std::string::npos)
        out << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << '\t' << key
          << '\n';
}
