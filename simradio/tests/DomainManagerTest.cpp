// The DomainManager's identity, profile, attributes and PropertySet, driven over
// IIOP against the running simradio.
#include <algorithm>
#include <regex>

#include "RadioTestSupport.h"

namespace radiotest {
namespace {

// Covers what a client can read and change on the DomainManager itself: its identifier, its list
// attributes and the PRODUCER_LOG_LEVEL property. Levels go out through levelProperty and
// configure and come back through queriedLevels. Log records are searched from a mark that
// nextRecordId gives before the call under test, so older records do not count. The configured
// levels decide which records appear at all, and the fault switches then bend the identifier, the
// filtering or the type of the answer.
class DomainManagerTest : public RadioTest {};

// Opens the file read-only and fetches its whole size in one read. The octets carry no terminating
// zero, so the string is built from the buffer and its length.
std::string readThroughFileManager(CF::FileManager_ptr fm, const std::string& path) {
  CF::File_var file = fm->open(path.c_str(), true);
  CF::OctetSequence_var data;
  file->read(data.out(), file->sizeOf());
  file->close();
  return std::string(reinterpret_cast<const char*>(data->get_buffer()), data->length());
}

// The identifier the station compares with is the DMD's, found the way a client
// finds it: the profile element names the DMD, read through the FileManager.
std::string dmdIdentifier(CF::DomainManager_ptr dm) {
  CORBA::String_var profile = dm->domainManagerProfile();
  std::smatch match;
  // The match keeps iterators into this string, so it needs a name and must live as long as
  // match[1] is used.
  const std::string element = profile.in();
  if (!std::regex_search(element, match,
                         std::regex("<profile filename=\"([^\"]+)\" type=\"DMD\"/>")))
    return {};
  CF::FileManager_var fm = dm->fileMgr();
  // The path is copied out of match here, before the next search reuses match for the text of the
  // DMD.
  const std::string dmd = readThroughFileManager(fm, match[1].str());
  if (!std::regex_search(dmd, match, std::regex("<domainmanagerconfiguration id=\"([^\"]+)\"")))
    return {};
  return match[1].str();
}

TEST_F(DomainManagerTest, IdentifierIsTheDmdIdUnlessFaulted) {
  CF::DomainManager_var dm = domainManager();
  const std::string fromDmd = dmdIdentifier(dm);
  ASSERT_FALSE(fromDmd.empty());
  CORBA::String_var identifier = dm->identifier();
  EXPECT_EQ(fromDmd, identifier.in());

  radio().setFault(simradio::fault::kIdentifierNotDmdId, true);
  // Assigning to the String_var frees the text of the first read, so no pointer to it may be kept
  // across this line.
  identifier = dm->identifier();
  EXPECT_NE(fromDmd, identifier.in());
}

TEST_F(DomainManagerTest, EachAttributeReadIsAnAdministrativeRecord) {
  CF::DomainManager_var dm = domainManager();
  struct Case {
    const char* keyword;
    // A plain function pointer will do because the lambdas capture nothing. The _var inside them
    // releases the returned sequence or reference at once, as only the record of the read matters.
    void (*read)(CF::DomainManager_ptr);
  } cases[] = {
      {"applications",
       [](CF::DomainManager_ptr d) {
         CF::DomainManager::ApplicationSequence_var s = d->applications();
       }},
      {"applicationFactories",
       [](CF::DomainManager_ptr d) {
         CF::DomainManager::ApplicationFactorySequence_var s = d->applicationFactories();
       }},
      {"deviceManagers",
       [](CF::DomainManager_ptr d) {
         CF::DomainManager::DeviceManagerSequence_var s = d->deviceManagers();
       }},
      {"fileMgr", [](CF::DomainManager_ptr d) { CF::FileManager_var f = d->fileMgr(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyword);
    const CosLwLog::RecordId mark = nextRecordId();
    c.read(dm);
    EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {c.keyword}));
  }
}

// An empty vector gives a property with a sequence of length 0. That is a valid value and means
// that no level is recorded, which is different from a property without a value.
CF::Properties levelProperty(std::vector<CORBA::UShort> levels) {
  CosLwLog::LogLevelSequence sequence;
  sequence.length(static_cast<CORBA::ULong>(levels.size()));
  for (CORBA::ULong i = 0; i < sequence.length(); ++i) sequence[i] = levels[i];
  CF::Properties properties;
  properties.length(1);
  properties[0].id = "PRODUCER_LOG_LEVEL";
  properties[0].value <<= sequence;
  return properties;
}

// Sends the id with an empty value for the DomainManager to fill in. The answer {0} stands for a
// value that is not a level sequence, so a wrong type cannot be mistaken for an empty list of
// levels. The levels belong to the Any and are copied before properties goes out of scope.
std::vector<CORBA::UShort> queriedLevels(CF::DomainManager_ptr dm) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = "PRODUCER_LOG_LEVEL";
  dm->query(properties);
  const CosLwLog::LogLevelSequence* levels = nullptr;
  if (properties.length() != 1 || !(properties[0].value >>= levels)) return {0};
  return std::vector<CORBA::UShort>(levels->get_buffer(), levels->get_buffer() + levels->length());
}

TEST_F(DomainManagerTest, QueryAnswersThePrfPropertyAndNamesUnknownIdsExactly) {
  CF::DomainManager_var dm = domainManager();
  // An empty list asks for all properties, and the answer has to consist of the single one that is
  // known.
  CF::Properties all;
  dm->query(all);
  ASSERT_EQ(1u, all.length());
  EXPECT_STREQ("PRODUCER_LOG_LEVEL", all[0].id.in());
  const CosLwLog::LogLevelSequence* levels = nullptr;
  EXPECT_TRUE(all[0].value >>= levels);

  CF::Properties unknown;
  unknown.length(2);
  unknown[0].id = "PRODUCER_LOG_LEVEL";
  unknown[1].id = "KIVO_INVALID_PROPERTY";
  // The value 5 lets the handler check that the exception hands back the property as it was sent,
  // value included. The known id beside it must not be named, hence the length of 1.
  unknown[1].value <<= CORBA::ULong(5);
  try {
    dm->query(unknown);
    FAIL() << "no UnknownProperties";
  } catch (const CF::UnknownProperties& e) {
    ASSERT_EQ(1u, e.invalidProperties.length());
    EXPECT_STREQ("KIVO_INVALID_PROPERTY", e.invalidProperties[0].id.in());
    CORBA::ULong value = 0;
    EXPECT_TRUE(e.invalidProperties[0].value >>= value);
    EXPECT_EQ(5u, value);
  }
}

TEST_F(DomainManagerTest, ConfigureAppliesTheValidAndNamesTheInvalid) {
  CF::DomainManager_var dm = domainManager();
  dm->configure(levelProperty({2, 8}));
  EXPECT_EQ((std::vector<CORBA::UShort>{2, 8}), queriedLevels(dm));

  // Nothing valid: InvalidConfiguration, nothing changes.
  CF::Properties invalid = levelProperty({});
  // The id is a known one and only the type of the value is wrong. Growing the sequence to 2 keeps
  // this first entry and adds one with an unknown id, so neither kind of error may pass.
  invalid[0].value <<= "Invalid Kivo config value.";
  invalid.length(2);
  invalid[1].id = "KIVO_INVALID_PROPERTY";
  invalid[1].value <<= CORBA::ULong(1);
  EXPECT_THROW(dm->configure(invalid), CF::PropertySet::InvalidConfiguration);
  EXPECT_EQ((std::vector<CORBA::UShort>{2, 8}), queriedLevels(dm));

  // Valid and invalid together: the valid one is applied, the others named.
  CF::Properties mixed;
  mixed.length(3);
  mixed[0].id = "KIVO_INVALID_PROPERTY";
  mixed[0].value <<= CORBA::Long(0);
  mixed[1] = levelProperty({1, 2, 3})[0];
  // The same id again, now with a Long in place of the sequence. Entries are judged one by one, so
  // this one is named although the entry before it is applied.
  mixed[2].id = "PRODUCER_LOG_LEVEL";
  mixed[2].value <<= CORBA::Long(100);
  try {
    dm->configure(mixed);
    FAIL() << "no PartialConfiguration";
  } catch (const CF::PropertySet::PartialConfiguration& e) {
    ASSERT_EQ(2u, e.invalidProperties.length());
    EXPECT_STREQ("KIVO_INVALID_PROPERTY", e.invalidProperties[0].id.in());
    EXPECT_STREQ("PRODUCER_LOG_LEVEL", e.invalidProperties[1].id.in());
  }
  EXPECT_EQ((std::vector<CORBA::UShort>{1, 2, 3}), queriedLevels(dm));
}

TEST_F(DomainManagerTest, RecordsOnlyTheConfiguredLevelsUnlessFaulted) {
  CF::DomainManager_var dm = domainManager();
  // Makes one call that fails and one that succeeds, so that a single run offers both a failure
  // alarm and an administrative record to the level filter.
  auto provoke = [&] {
    try {
      dm->unregisterDevice(CF::Device::_nil());
    } catch (const CF::InvalidObjectReference&) {
    }
    CF::DomainManager::ApplicationSequence_var apps = dm->applications();
  };

  // With 2 as the only level the failure alarm is kept and the administrative record is dropped.
  dm->configure(levelProperty({2}));
  CosLwLog::RecordId mark = nextRecordId();
  provoke();
  EXPECT_TRUE(domainRecord(mark, kFailureAlarm, {"unregister", "Device"}));
  EXPECT_FALSE(domainRecord(mark, kAdministrativeEvent, {"applications"}));

  dm->configure(levelProperty({}));
  mark = nextRecordId();
  provoke();
  EXPECT_EQ(0u, recordsSince(mark).size());

  // The levels are still empty here. The mark from before the last provoke can be used again,
  // because that run left no record behind.
  radio().setFault(simradio::fault::kDmAdministrativeEventsUnfiltered, true);
  provoke();
  EXPECT_FALSE(domainRecord(mark, kFailureAlarm, {"unregister", "Device"}));
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"applications"}));

  // A new mark is needed now, as the run above did write an administrative record that would
  // satisfy the last search.
  mark = nextRecordId();
  radio().setFault(simradio::fault::kLogLevelFilterIgnored, true);
  provoke();
  EXPECT_TRUE(domainRecord(mark, kFailureAlarm, {"unregister", "Device"}));
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"applications"}));
}

// Levels a client changed are held until it puts the start levels back; a faulted query answers
// them as another type.
TEST_F(DomainManagerTest, ChangedLevelsAreHeldUntilPutBack) {
  CF::DomainManager_var dm = domainManager();
  // The whole list is kept, so the end of the test can demand the very same state and not merely
  // the absence of one entry.
  const std::vector<std::string> atStart = radio().holdings();
  dm->configure(levelProperty({2, 8}));
  const std::vector<std::string> held = radio().holdings();
  EXPECT_EQ(1, std::count(held.begin(), held.end(), "PRODUCER_LOG_LEVEL=2,8"));

  radio().setFault(simradio::fault::kDmLogLevelsWrongType, true);
  // {0} is what queriedLevels returns when it cannot extract a level sequence; the levels held are
  // still 2 and 8.
  EXPECT_EQ((std::vector<CORBA::UShort>{0}), queriedLevels(dm));
  radio().setFault(simradio::fault::kDmLogLevelsWrongType, false);

  // The nine levels 1 to 9 are the start levels, so configuring them takes the entry off the
  // holdings again.
  dm->configure(levelProperty({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(atStart, radio().holdings());
}

}  // namespace
}  // namespace radiotest
