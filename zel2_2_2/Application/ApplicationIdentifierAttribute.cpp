// The application answers an identifier of its own: the one the domain announced when it was
// created, not its factory's, which is its SAD's id, nor another application's, so that it names
// this one instance. SCA advises, but does not demand, the form of a UUID.
#include <string>
#include <vector>

#include "support/AnnouncedApplications.h"
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/RefusedStep.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ListedEntries.h"
#include "Utils/RequirementVerdict.h"

namespace {

namespace pw = pseudo_waveform;

class ApplicationIdentifierAttribute : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (unexpectedParameters(params, results)) return kCoreTooManyParameters;
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    results << CLogMsg::INF << "Call identifier() to retrieve the Application's identifier.\n";
    std::string identifier;
    const CommunicationWatch watch;
    uint32_t result = application.identifier(identifier, results);
    // The identifier read, and the reads of the other objects' identifiers it is compared with.
    RequirementVerdict own;
    own.restsOn(watch);
    if (result != 0) {
      LogErrorMessage(result, results);
      // A radio that no longer answers has not shown a wrong identifier.
      if (noAnswer(result, watch)) return result;
      result = ApplicationStatusTable::kIdentifierUnreadable;
      own.failed();
    } else {
      PiloCommon::instance()->checkUUIDFormat(identifier.c_str(), results);
      own.passed();
      const uint32_t announced = judgeAnnounced(identifier, own, results);
      result = judgeItsOwn(identifier, own, results);
      if (announced != 0 && result != ApplicationStatusTable::kIdentifierNotUnique)
        result = announced;
    }
    own.report(results, "OE0101");
    return result;
  }

 private:
  // Whether the identifier is the one the domain announced for the application when the station
  // created it: the domain's word on the instance's identity, which its own answer cannot change.
  // A run that did not see the creation has nothing to compare with, and a line says so. 0xC0050
  // when they differ.
  uint32_t judgeAnnounced(const std::string& identifier, RequirementVerdict& own,
                          CResultsString& results) {
    const CF::Application_var created = application.getApplication();
    std::string announced;
    if (AnnouncedApplications::disowned(created.in(), announced)) {
      results << CLogMsg::INF << "The domain announced this Application's creation with the "
              << "sourceId " << announced << ", which the creation did not bear out: its "
              << "identifier is not compared with it.\n";
      return 0;
    }
    if (!AnnouncedApplications::identifierOf(created.in(), announced)) {
      results << CLogMsg::INF << "The station did not see this Application created: its "
              << "identifier is not compared with one the domain announced.\n";
      return 0;
    }
    results << CLogMsg::INF << "Verify that the identifier is the one the domain announced when "
            << "the Application was created.\n";
    if (announced == identifier) return 0;
    results << CLogMsg::ERR << "The Application answers the identifier " << identifier
            << ", but the domain announced its creation with the sourceId " << announced << ".\n";
    own.failed();
    LogErrorMessage(ApplicationStatusTable::kIdentifierNotAnnounced, results);
    return ApplicationStatusTable::kIdentifierNotAnnounced;
  }

  // Whether no other object of the domain answers the identifier: the application's factory (its
  // SAD's id, or what the factory answers while it is installed) and the domain's other
  // applications. 0xC004D when one does; a read left unanswered leaves the check unmade and gives
  // its own code.
  uint32_t judgeItsOwn(const std::string& identifier, RequirementVerdict& own,
                       CResultsString& results) {
    results << CLogMsg::INF << "Verify that no ApplicationFactory or other Application has the "
            << "same identifier.\n";
    DomainManagerInterface& domainManager = domainManagerInterface();
    uint32_t unanswered = 0;
    // A read the radio refuses leaves that one comparison unmade, which a WRN line names, and fails
    // the read's own requirement (readRequirement); one left unanswered leaves the requirement
    // without a verdict.
    const auto heard = [&](uint32_t code, const CommunicationWatch& watch, const std::string& what,
                           const char* readRequirement) {
      if (code == 0) {
        own.restsOn(watch);
        return true;
      }
      if (!watch.unanswered()) {
        results << CLogMsg::WRN << "Could not read " << what << "; the Application's identifier "
                << "was not compared with it.\n";
        if (readRequirement) CallJudgement::failRefusedStep(results, readRequirement, code, watch);
        return true;
      }
      own.unanswered();
      if (unanswered == 0) unanswered = code;
      return false;
    };
    std::vector<std::string> factoryIdentifiers = {pw::kFactoryId};
    ApplicationFactoryInterface factory;
    const CommunicationWatch lookup;
    const uint32_t found = domainManager.findApplicationFactory(pw::kFactoryName, factory, results);
    if (found == 0) {
      std::string factoryIdentifier;
      const CommunicationWatch read;
      const uint32_t code = factory.identifier(factoryIdentifier, results);
      if (code == 0) factoryIdentifiers.push_back(factoryIdentifier);
      heard(code, read, "the ApplicationFactory's identifier", "OE0155");
    } else if (found != DomainManagerStatusTable::kApplicationFactoryNotFound) {
      // The look through the factories judges its own reads.
      heard(found, lookup, "the domain's ApplicationFactories", nullptr);
    }
    uint32_t result = 0;
    for (const std::string& factoryIdentifier : factoryIdentifiers) {
      if (factoryIdentifier != identifier) continue;
      results << CLogMsg::ERR
              << "The Application's identifier is its ApplicationFactory's: " << identifier
              << ".\n";
      own.failed();
      result = ApplicationStatusTable::kIdentifierNotUnique;
      break;
    }

    CF::DomainManager::ApplicationSequence_var running;
    const CommunicationWatch listing;
    const uint32_t listed = domainManager.applications(running.out(), results);
    if (listed == 0) own.restsOn(listing);
    if (listed != 0) {
      // Without the list the other applications cannot be compared; a refused list fails the
      // list's own requirement.
      CallJudgement::failRefusedStep(results, "OE0206", listed, listing);
      own.unanswered();
      if (unanswered == 0) unanswered = listed;
    } else {
      judgeListed(running.in(), listing, results);
      // The application itself is one of those listed. An application listed twice is one
      // application with one identifier: the repeat is the list's fault, judged by its lookups.
      std::size_t sharing = 0;
      std::vector<CORBA::Object_var> counted;
      for (CORBA::ULong i = 0; i < running->length(); ++i) {
        bool listedBefore = false;
        for (const CORBA::Object_var& earlier : counted)
          listedBefore = listedBefore || earlier->_is_equivalent(running[i]);
        if (listedBefore) continue;
        counted.push_back(CORBA::Object::_duplicate(running[i]));
        ApplicationInterface other;
        if (other.initializeInterface(CF::Application::_duplicate(running[i]), results) != 0)
          continue;
        std::string otherIdentifier;
        const CommunicationWatch read;
        const uint32_t code = other.identifier(otherIdentifier, results);
        const std::string what = "the identifier of the domain's Application " + std::to_string(i);
        if (heard(code, read, what, "OE0101") && code == 0 && otherIdentifier == identifier)
          ++sharing;
      }
      if (sharing > 1) {
        results << CLogMsg::ERR << sharing << " Applications of the domain have the identifier "
                << identifier << ".\n";
        own.failed();
        result = ApplicationStatusTable::kIdentifierNotUnique;
      }
    }
    if (result != 0) {
      LogErrorMessage(result, results);
      return result;
    }
    return unanswered;
  }

  // The list the identifiers are compared through is the list's to answer for: an entry amiss, or
  // no entry for the application this test reads, which runs, leaves a comparison unmade.
  void judgeListed(const CF::DomainManager::ApplicationSequence& running,
                   const CommunicationWatch& listing, CResultsString& results) {
    const std::string list = "DomainManager's applications";
    bool amiss = ListedEntries::amiss(running, list, results) != 0;
    const CF::Application_var own = application.getApplication();
    bool listed = false;
    for (CORBA::ULong i = 0; i < running.length() && !listed; ++i)
      listed = !CORBA::is_nil(running[i]) && running[i]->_is_equivalent(own.in());
    if (!listed) {
      results << CLogMsg::ERR << "The " << list << " (" << running.length()
              << " listed) leave out the PseudoWaveform Application whose identifier was read.\n";
      amiss = true;
    }
    if (amiss)
      CallJudgement::report(results, "OE0206", CallJudgement::Verdict::Failed.restsOn(listing),
                            CLogMsg::SECONDARY_REQUIREMENT);
  }
};

const TestRegistrar<ApplicationIdentifierAttribute> reg("Application identifier Attribute",
                                                        {"OE0101"});

}  // namespace
