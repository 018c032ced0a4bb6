// installApplication and uninstallApplication as the DomainManager delegates them: the checks of
// a SAD and every file it names, with the exception and FAILURE_ALARM record the station's
// installation tests look for, and the factory, records and events of a good installation.
#include <gtest/gtest.h>

#include <cctype>

#include "ApplicationTestSupport.h"

namespace simradio::test {
namespace {

// Installs, repeats, removes and restores application profiles in a fresh ApplicationWorld and
// judges the answer by the exception raised, the log records written, the factories listed and the
// domain events sent. A table of broken profiles feeds one parameterized test, and a second
// fixture covers the good installation and the fault switches. Where a test reads the log, it
// takes world.logMark() before the call it judges, so records of earlier calls cannot satisfy the
// check. Events carry no such mark and are picked by their position since the world was made.
const uint16_t kFailureAlarm = 2;
// Refusals are looked up under the alarm level and successful changes under this one, so a record
// written at the wrong level is not found.
const uint16_t kAdministrativeEvent = 8;

std::string lower(std::string text) {
  // The cast to unsigned char matters because std::tolower is undefined for a negative char value,
  // which a non-ASCII byte can have where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// True when one of the records holds every keyword, compared without regard to case.
bool anyRecordHolds(const std::vector<std::string>& records,
                    const std::vector<std::string>& keywords) {
  // The keywords must meet in one record; halves spread over two records do not count. With no
  // records the answer is false, while an empty keyword list would accept the first record.
  for (const auto& record : records) {
    bool all = true;
    for (const auto& keyword : keywords)
      all = all && lower(record).find(lower(keyword)) != std::string::npos;
    if (all) return true;
  }
  return false;
}

// Names the exception a broken profile must raise and also selects the phrase looked for in the
// alarm.
enum class Refusal { InvalidFileName, InvalidProfile };

// One row of the table below: what is installed, how it must be refused and what the log must say
// about it.
struct BrokenInstall {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::string profile;  // given to installApplication
  Refusal refusal;
  std::vector<std::string> keywords;  // the FAILURE_ALARM record must hold them all
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of the bytes of the struct.
void PrintTo(const BrokenInstall& c, std::ostream* os) { *os << c.name; }

// Must stay above kBrokenInstalls: objects at namespace scope in one file are initialized in the
// order of their definitions, and the table's rows are built from this string.
const std::string kDir = kSadDir;

// The keywords name the file at fault, which is often not the one installed: SpdElement installs a
// .sad.xml, but its record must name the .spd.xml and the element InvalidSPDElement. Upper-case
// parts such as .SAD.xml match a record with .sad.xml, because the comparison ignores case.
// LeadingDot and NoRoot are refused for the form of the path.
const BrokenInstall kBrokenInstalls[] = {
    {"SadMissing",
     kDir + "kivoInvalidApplicationSAD.sad.xml",
     Refusal::InvalidFileName,
     {"installApplication::invalid file is ", "kivoInvalidApplicationSAD.SAD.xml"}},
    {"SpdMissing",
     kDir + "kivoInvalidApplicationSPD.sad.xml",
     Refusal::InvalidFileName,
     {"installApplication::invalid file is ", "kivoInvalidApplicationSPD.SPD.xml"}},
    {"PrfMissing",
     kDir + "kivoInvalidApplicationPRF.sad.xml",
     Refusal::InvalidFileName,
     {"installApplication::invalid file is ", "kivoInvalidApplicationPRF.PRF.xml"}},
    {"ScdMissing",
     kDir + "kivoInvalidApplicationSCD.sad.xml",
     Refusal::InvalidFileName,
     {"installApplication::invalid file is ", "kivoInvalidApplicationSCD.SCD.xml"}},
    {"DtdMissing",
     kDir + "kivoInvalidApplicationDTD.sad.xml",
     Refusal::InvalidFileName,
     {"installApplication::invalid file is ", "invalid.dtd"}},
    {"CodeMissing",
     kDir + "kivoInvalidApplicationCODE.sad.xml",
     Refusal::InvalidFileName,
     {"installApplication::invalid file is ", "kivoInvalidApplicationCODE.out"}},
    {"LeadingDot",
     "./Zel2_2_2/DomainManagerXML/kivoValidApplicationVax.sad.xml",
     Refusal::InvalidFileName,
     {"installApplication::invalid file is ",
      "./Zel2_2_2/DomainManagerXML/kivoValidApplicationVax.sad.xml"}},
    {"NoRoot",
     "Zel2_2_2/DomainManagerXML/kivoValidApplicationVax.sad.xml",
     Refusal::InvalidFileName,
     {"installApplication::invalid file is ",
      "Zel2_2_2/DomainManagerXML/kivoValidApplicationVax.sad.xml"}},
    {"SadElement",
     kDir + "kivoInvalidApplicationSADProfile.sad.xml",
     Refusal::InvalidProfile,
     {"installApplication::invalid Profile is", "kivoInvalidApplicationSADProfile.sad.xml",
      "InvalidSADElement"}},
    {"SpdElement",
     kDir + "kivoInvalidApplicationSPDProfile.sad.xml",
     Refusal::InvalidProfile,
     {"installApplication::invalid Profile is", "kivoInvalidApplicationSPDProfile.spd.xml",
      "InvalidSPDElement"}},
    {"ScdElement",
     kDir + "kivoInvalidApplicationSCDProfile.sad.xml",
     Refusal::InvalidProfile,
     {"installApplication::invalid Profile is", "kivoInvalidApplicationSCDProfile.scd.xml",
      "InvalidSCDElement"}},
    {"PrfElement",
     kDir + "kivoInvalidApplicationPRFProfile.sad.xml",
     Refusal::InvalidProfile,
     {"installApplication::invalid Profile is", "kivoInvalidApplicationPRFProfile.prf.xml",
      "InvalidPRFElement"}},
};

// GoogleTest constructs the fixture anew for each row, so each starts with its own world; the
// checks for no factory and no event rely on that.
class ApplicationBrokenInstallTest : public ::testing::TestWithParam<BrokenInstall> {
 protected:
  ApplicationWorld world;
};

TEST_P(ApplicationBrokenInstallTest, RefusedWithItsExceptionAndARecordNamingTheFault) {
  const BrokenInstall& c = GetParam();
  const uint64_t mark = world.logMark();
  // A try block is used instead of EXPECT_THROW because the expected type depends on the row and
  // the error number has to be read. An exception of another type leaves the test body and
  // GoogleTest reports it as a failure.
  try {
    world.registry().install(c.profile);
    ADD_FAILURE() << "installed";
  } catch (const CF::InvalidFileName& e) {
    // Catching the type is not enough: a row that expects InvalidProfile must fail here if
    // InvalidFileName arrives.
    EXPECT_EQ(c.refusal, Refusal::InvalidFileName);
    // The error number must be set, so CF_NOTSET itself is rejected, while the upper bound
    // CF_EXDEV is still accepted.
    EXPECT_GT(e.errorNumber, CF::CF_NOTSET);
    EXPECT_LE(e.errorNumber, CF::CF_EXDEV);
  } catch (const CF::InvalidProfile&) {
    EXPECT_EQ(c.refusal, Refusal::InvalidProfile);
  }
  const auto alarms = world.records(mark, kDomainManagerId, kFailureAlarm);
  // The message shows the first alarm to make a mismatch readable; the empty case is split off
  // because front() on an empty vector is undefined.
  EXPECT_TRUE(anyRecordHolds(alarms, c.keywords))
      << (alarms.empty() ? "no record" : alarms.front());
  // Ties the wording to the kind of refusal, whatever file the row names.
  EXPECT_TRUE(anyRecordHolds(
      alarms, {c.refusal == Refusal::InvalidFileName ? "invalid file" : "invalid Profile"}));
  // The _var owns the returned sequence and frees it at the end of the expression. A refused
  // installation must leave no factory behind.
  EXPECT_EQ(
      CF::DomainManager::ApplicationFactorySequence_var(world.registry().factories())->length(),
      0u);
  EXPECT_TRUE(world.events().empty());
}

// The generator turns a row into a readable test name, for example
// Profiles/ApplicationBrokenInstallTest.RefusedWithItsExceptionAndARecordNamingTheFault/SadMissing,
// which can be used in a filter.
INSTANTIATE_TEST_SUITE_P(Profiles, ApplicationBrokenInstallTest,
                         ::testing::ValuesIn(kBrokenInstalls),
                         [](const auto& info) { return std::string(info.param.name); });

class ApplicationInstallTest : public ::testing::Test {
 protected:
  ApplicationWorld world;
  const std::string vax = kDir + "kivoValidApplicationVax.sad.xml";
  // The id under which the factory is looked up, uninstalled and announced in events; the path in
  // vax is used only to install.
  const std::string vaxId = "DCE:12345678-2000-1000-8000-00A0C9E780D8";
};

TEST_F(ApplicationInstallTest, InstallMakesAFactoryNamedAfterTheSadAndAnnouncesIt) {
  const uint64_t mark = world.logMark();
  world.registry().install(vax);

  CF::ApplicationFactory_var factory = world.installedFactory(vaxId);
  ASSERT_FALSE(CORBA::is_nil(factory));
  EXPECT_STREQ(CORBA::String_var(factory->name()), "kivoValidApplicationVax");
  // The attribute is a profile element wrapped around the very path given to install, not the bare
  // path.
  EXPECT_EQ(std::string(CORBA::String_var(factory->softwareProfile())),
            "<profile filename=\"" + vax + "\" type=\"SAD\"/>");
  EXPECT_TRUE(anyRecordHolds(world.records(mark, kDomainManagerId, kAdministrativeEvent),
                             {"installApplication"}));

  const auto events = world.events();
  // Asserted, not just expected, because the next lines index events[0].
  ASSERT_EQ(events.size(), 1u);
  const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
  // The extraction yields a pointer into the Any, which keeps ownership; added is valid only while
  // events lives and must not be deleted.
  ASSERT_TRUE(events[0] >>= added);
  EXPECT_STREQ(added->producerId, kDomainManagerId);
  EXPECT_EQ(std::string(added->sourceId), vaxId);
  EXPECT_STREQ(added->sourceName, "kivoValidApplicationVax");
  EXPECT_EQ(added->sourceCategory, StandardEvent::APPLICATION_FACTORY);
  // The event must carry a reference to the same factory object that the registry hands out, not
  // merely the same id.
  EXPECT_TRUE(added->sourceIOR->_is_equivalent(factory));
}

TEST_F(ApplicationInstallTest, SecondInstallOfTheSameSadIsRefusedAndLogged) {
  world.registry().install(vax);
  // Taken after the first installation, so only the refused repeat can supply the alarm.
  const uint64_t mark = world.logMark();
  EXPECT_THROW(world.registry().install(vax), CF::DomainManager::ApplicationAlreadyInstalled);
  EXPECT_TRUE(
      anyRecordHolds(world.records(mark, kDomainManagerId, kFailureAlarm), {"installApplication"}));
  // The refusal must neither remove the first factory nor add a second one.
  EXPECT_EQ(
      CF::DomainManager::ApplicationFactorySequence_var(world.registry().factories())->length(),
      1u);
}

TEST_F(ApplicationInstallTest, UninstallRemovesTheFactoryAndAnUnknownIdIsRefused) {
  world.registry().install(vax);
  // The reference is fetched before the uninstallation so that the test can call it afterwards:
  // OBJECT_NOT_EXIST shows that the factory object itself is gone, not only its entry in the
  // registry.
  CF::ApplicationFactory_var factory = world.installedFactory(vaxId);
  uint64_t mark = world.logMark();
  world.registry().uninstall(vaxId);

  EXPECT_TRUE(CORBA::is_nil(world.installedFactory(vaxId)));
  EXPECT_THROW(factory->identifier(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_TRUE(anyRecordHolds(world.records(mark, kDomainManagerId, kAdministrativeEvent),
                             {"uninstallApplication"}));
  const auto events = world.events();
  // The installation's event comes first and the removal's second, hence the index 1 below.
  ASSERT_EQ(events.size(), 2u);
  const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
  ASSERT_TRUE(events[1] >>= removed);
  EXPECT_STREQ(removed->producerId, kDomainManagerId);
  EXPECT_EQ(std::string(removed->sourceId), vaxId);
  EXPECT_STREQ(removed->sourceName, "kivoValidApplicationVax");
  EXPECT_EQ(removed->sourceCategory, StandardEvent::APPLICATION_FACTORY);

  // A new mark separates the refused second uninstall from the successful one before it.
  mark = world.logMark();
  EXPECT_THROW(world.registry().uninstall(vaxId), CF::DomainManager::InvalidIdentifier);
  EXPECT_TRUE(anyRecordHolds(world.records(mark, kDomainManagerId, kFailureAlarm),
                             {"uninstall", "application"}));
}

// What a restart keeps: profiles that can still be read come back as factories, the others are
// dropped without stopping the rest.
TEST_F(ApplicationInstallTest, RestoreReinstallsWhatItsFilesStillAllow) {
  world.registry().install(vax);
  world.registry().install(kDir + "kivoValidApplicationC5x.sad.xml");
  // This is a copy, so the reset below cannot empty it.
  const auto kept = world.registry().installedProfiles();
  ASSERT_EQ(kept.size(), 2u);
  // The reset must come before restore, otherwise both applications would still be installed. The
  // file is deleted only after kept was read, so kept still names a profile that can no longer be
  // opened.
  world.registry().reset();
  fs::remove(world.stationDirectory() /
             "Zel2_2_2/DomainManagerXML/kivoValidApplicationC5x.sad.xml");

  world.registry().restore(kept);
  EXPECT_FALSE(CORBA::is_nil(world.installedFactory(vaxId)));
  // Only the readable profile is left in the list, and restore has returned without raising for
  // the other.
  EXPECT_EQ(world.registry().installedProfiles(), std::vector<std::string>{vax});
}

TEST_F(ApplicationInstallTest, FaultInstallDtdIgnoredLetsAProfileThatBreaksItsDtdIn) {
  const std::string broken = kDir + "kivoInvalidApplicationSPDProfile.sad.xml";
  // The compliant answer is taken first in the same world. It also shows that the refused attempt
  // leaves no installation that would turn the second call into a repeat.
  EXPECT_THROW(world.registry().install(broken), CF::InvalidProfile);
  Faults::set(fault::kInstallDtdIgnored, true);
  EXPECT_NO_THROW(world.registry().install(broken));
}

// How each installation fault turns the radio's answer, next to the compliant answer.
TEST_F(ApplicationInstallTest, InstallationFaultsChangeOneAnswerEach) {
  const std::string code = kDir + "kivoInvalidApplicationCODE.sad.xml";
  const std::string dtd = kDir + "kivoInvalidApplicationDTD.sad.xml";
  const std::string prfElement = kDir + "kivoInvalidApplicationPRFProfile.sad.xml";
  const std::string relative = "Zel2_2_2/DomainManagerXML/kivoValidApplicationVax.sad.xml";
  // Asks the registry again on every call, since a sequence fetched once would not follow later
  // installations.
  auto factories = [&] {
    return CF::DomainManager::ApplicationFactorySequence_var(world.registry().factories())
        ->length();
  };

  // This test switches no fault off between its steps, so the first expectation of each pair also
  // shows that the faults already on leave the next profile's answer alone.
  EXPECT_THROW(world.registry().install(relative), CF::InvalidFileName);
  Faults::set(fault::kInstallNonAbsoluteIgnored, true);
  EXPECT_NO_THROW(world.registry().install(relative));
  // Under this fault the call returns as if it had succeeded, yet no factory appears.
  EXPECT_EQ(factories(), 0u);

  EXPECT_THROW(world.registry().install(code), CF::InvalidFileName);
  Faults::set(fault::kInstallCodeFileUnchecked, true);
  EXPECT_NO_THROW(world.registry().install(code));
  // Here the faulty call really installs: the count goes from 0 to 1, and the reset below brings
  // it back so that the last check can expect 0.
  EXPECT_EQ(factories(), 1u);
  world.registry().reset();

  EXPECT_THROW(world.registry().install(dtd), CF::InvalidFileName);
  Faults::set(fault::kInstallMissingDtdAsInvalidProfile, true);
  // The same missing DTD is still refused; only the type of the exception changes.
  EXPECT_THROW(world.registry().install(dtd), CF::InvalidProfile);

  EXPECT_THROW(world.registry().install(prfElement), CF::InvalidProfile);
  Faults::set(fault::kInvalidProfileAsInstallationError, true);
  EXPECT_THROW(world.registry().install(prfElement),
               CF::DomainManager::ApplicationInstallationError);
  EXPECT_EQ(factories(), 0u);
}

TEST_F(ApplicationInstallTest, ReinstallationFaults) {
  world.registry().install(vax);
  Faults::set(fault::kReinstallIgnored, true);
  EXPECT_NO_THROW(world.registry().install(vax));
  // The first fault has to be off before the second is tried, so that the repeat is answered by
  // one fault alone.
  Faults::set(fault::kReinstallIgnored, false);
  Faults::set(fault::kReinstallInstallationError, true);
  EXPECT_THROW(world.registry().install(vax), CF::DomainManager::ApplicationInstallationError);
  // Neither faulty answer touches the registry: the factory of the first installation is still the
  // only one.
  EXPECT_EQ(
      CF::DomainManager::ApplicationFactorySequence_var(world.registry().factories())->length(),
      1u);
}

TEST_F(ApplicationInstallTest, UninstallationAndIdentifierFaults) {
  Faults::set(fault::kFactoryIdentifierNotSadId, true);
  world.registry().install(vax);
  CF::DomainManager::ApplicationFactorySequence_var factories = world.registry().factories();
  ASSERT_EQ(factories->length(), 1u);
  // The factory exists but reports an identifier other than the SAD's; the fault must be on before
  // install for this check.
  EXPECT_STRNE(CORBA::String_var(factories[0]->identifier()).in(), vaxId.c_str());
  Faults::set(fault::kFactoryIdentifierNotSadId, false);

  Faults::set(fault::kUninstallRaisesAfterRemoving, true);
  // The factory made under the previous fault is still uninstalled by vaxId. The call raises
  // although the removal has taken place, as the nil lookup below shows.
  EXPECT_THROW(world.registry().uninstall(vaxId),
               CF::DomainManager::ApplicationUninstallationError);
  EXPECT_TRUE(CORBA::is_nil(world.installedFactory(vaxId)));
  Faults::set(fault::kUninstallRaisesAfterRemoving, false);

  // Possible again because the failed call above did remove the factory.
  world.registry().install(vax);
  Faults::set(fault::kUninstalledFactoryListed, true);
  EXPECT_NO_THROW(world.registry().uninstall(vaxId));
  // The reverse of the case before: uninstall reports success, but the factory can still be found.
  EXPECT_FALSE(CORBA::is_nil(world.installedFactory(vaxId)));
}

}  // namespace
}  // namespace simradio::test
