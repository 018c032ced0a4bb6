#include "TestTimes.h"

#include <QSettings>
#include <QString>

#include "CTestNode.h"

namespace {
const char* const kGroup = "Test Times";
// Keys hold parameters with "/" and "\", which a settings key cannot: each entry is an array
// element with the key as a value.
const char* const kKey = "test";
const char* const kMilliseconds = "milliseconds";
}  // namespace

std::string TestTimes::KeyOf(const CTestNode& test) {
  return test.GetLibraryName() + " - " + test.GetName() + " " + test.GetParameters();
}

std::optional<TestTimes::Duration> TestTimes::Find(const std::string& key) const {
  const auto found = times_.find(key);
  if (found == times_.end()) return std::nullopt;
  return found->second;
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
    if (key.empty() || !number || milliseconds < 0) continue;
    times_[key] = std::chrono::milliseconds(milliseconds);
  }
  store.endArray();
}

void TestTimes::Save(QSettings& store) const {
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
