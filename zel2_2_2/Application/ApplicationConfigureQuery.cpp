// configure and query go through the application to its assembly controller for every basic
// property type: eleven properties configured and queried back, twice with different values, so
// that a stale value cannot pass.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "Core.h"
#include "PiloCommon.h"
#include "wrappers/ResourceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "idl/Kivo_Device_i.h"
#include "idl/StationServant.h"

namespace {

using Codes = ApplicationStatusTable;

// Ids and values are paired by index, so the order of `ids` and of the assignments below must stay
// in step, and the length must match both. `modified` picks the second set, in which each value
// differs from the first: PW_KIVO_SHORT goes from 100 to 200.
void fill(CF::Properties& list, bool modified, Kivo::Device_ptr device) {
  list.length(11);
  const char* const ids[] = {"PW_KIVO_BOOLEAN", "PW_KIVO_DOUBLE", "PW_KIVO_FLOAT", "PW_KIVO_SHORT",
                             "PW_KIVO_LONG",    "PW_KIVO_OCTET",  "PW_KIVO_ULONG", "PW_KIVO_USHORT",
                             "PW_KIVO_STRING",  "PW_KIVO_CHAR",   "PW_KIVO_OBJREF"};
  for (CORBA::ULong i = 0; i < list.length(); ++i) list[i].id = ids[i];
  list[0].value <<= CORBA::Any::from_boolean(!modified);
  list[1].value <<= static_cast<CORBA::Double>(modified ? 2.543677829476599 : 1.7182818284590453);
  list[2].value <<= static_cast<CORBA::Float>(modified ? 200.22f : 100.11f);
  list[3].value <<= static_cast<CORBA::Short>(modified ? 200 : 100);
  list[4].value <<= static_cast<CORBA::Long>(modified ? 0x92000 : 0x10000);
  // Octet, like Boolean and Char, goes in through a wrapper, because its C++ type alone does not
  // tell the Any which CORBA type is meant.
  list[5].value <<= CORBA::Any::from_octet(modified ? 0xCD : 0xAB);
  list[6].value <<= static_cast<CORBA::ULong>(modified ? 0x90002000UL : 0x80001000UL);
  // Both values have the top bit set: 0x80001000 is 2147487744, above the largest signed long, so
  // a value handled as signed on the way would show. The same holds for 0x8100, which is 33024, as
  // an unsigned short.
  list[7].value <<= static_cast<CORBA::UShort>(modified ? 0x9200 : 0x8100);
  list[8].value <<= modified ? "String2" : "String1";
  list[9].value <<= CORBA::Any::from_char(modified ? 'B' : 'A');
  // Inserting an object reference this way copies it, so the caller keeps its own and still
  // releases it.
  list[10].value <<= device;
}

// Each pass fills a list, configures it, queries it back and compares the two. The passes share
// one verdict on OE0127, given at the end, unless failed() has noted in answered_ that a call went
// without an answer.
class ApplicationConfigureQuery : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithoutParameters(params, results,
                                [this](CResultsString& r) { return applicationConfigureQuery(r); });
  }

 private:
  uint32_t applicationConfigureQuery(CResultsString& results) {
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    // Both passes' configures and the queries that read them back.
    const CommunicationWatch passes;
    // Two separate devices, so the object reference changes between the passes as the plain values
    // do. They are held in members so that the handles outlive this method and both passes.
    known_ = station::activate(new Kivo_Device_i);
    modified_ = station::activate(new Kivo_Device_i);
    Kivo::Device_var knownDevice = known_.reference<Kivo::Device>();
    Kivo::Device_var modifiedDevice = modified_.reference<Kivo::Device>();

    results << CLogMsg::INF
            << "Create a Properties Sequence and set the configProperties to known values.\n"
            << "configure() the properties to known values.\n";
    CF::Properties configured;
    fill(configured, false, knownDevice.in());
    uint32_t result = configureAndQuery(configured, results);
    // A pass that failed already fails the requirement; the second only shows a stale value.
    if (result == 0) {
      results << CLogMsg::INF << "configure() the Properties to modified known values.\n"
              << "configure() the properties to different values.\n";
      // Overwrites the ids and values of the first pass in place; the list keeps its eleven
      // entries.
      fill(configured, true, modifiedDevice.in());
      result = configureAndQuery(configured, results);
    }
    // A configure or query the radio did not answer is no answer to judge.
    if (!answered_) return result;
    // Reached with 0 when both passes matched, and with a nonzero code when either one was refused
    // or came back different.
    CallJudgement::report(results, "OE0127", CallJudgement::verdictOf(result == 0).restsOn(passes));
    return result;
  }

  // One pass. A refused configure ends it before the query, since there would be nothing to
  // compare.
  uint32_t configureAndQuery(const CF::Properties& configured, CResultsString& results) {
    results << CLogMsg::INF << "Call configure() with the created Property Sequence.\n";
    const CommunicationWatch configureWatch;
    if (const uint32_t code = application.configure(configured, results))
      return failed(code, Codes::kConfigureFailed, configureWatch, results);
    results << CLogMsg::INF << "query() for the Properties.\n";
    // The copy carries the ids to ask for. Its values are then replaced by a long 0, so a query
    // that returns without filling them in cannot match; the long property is covered too, as it
    // is set to 0x10000 or 0x92000.
    CF::Properties queried = configured;
    for (CORBA::ULong i = 0; i < queried.length(); ++i)
      queried[i].value <<= static_cast<CORBA::Long>(0);
    CF::Properties unknown;
    const CommunicationWatch queryWatch;
    if (const uint32_t code = application.query(queried, unknown, results))
      return failed(code, Codes::kQueryFailed, queryWatch, results);
    return verifyConfigureQueryMatch(configured, queried, results);
  }

  // Turns a failed call into the pass's result: the given failure code when the radio refused, or
  // the call's own code when it did not answer. The caller reads answered_ to tell the two apart.
  uint32_t failed(uint32_t code, uint32_t failure, const CommunicationWatch& watch,
                  CResultsString& results) {
    LogErrorMessage(code, results);
    answered_ = !noAnswer(code, watch);
    return answered_ ? failure : code;
  }

  static uint32_t verifyConfigureQueryMatch(const CF::Properties& configured,
                                            const CF::Properties& queried,
                                            CResultsString& results) {
    results << CLogMsg::INF << "Verify the configure and query properties match.\n";
    uint32_t result = 0;
    // A wrong count alone gives kValueWrong, and the comparison still runs to name the properties
    // concerned. Twelve entries with all eleven right keep this code; ten entries also leave an id
    // missing, and the mismatch code set below replaces it.
    if (configured.length() != queried.length()) {
      results << CLogMsg::ERR << "The wrong number of properties were returned\n";
      result = ResourceStatusTable::kValueWrong;
    }
    bool propertyWrong = false;
    for (CORBA::ULong i = 0; i < configured.length(); ++i) {
      const std::string id = configured[i].id.in();
      // Matched by id and not by position, so the answer may list the properties in another order.
      const int index = findPropertyIndex(id, queried);
      // Must be tested before the cast below, which would turn -1 into a huge index.
      if (index < 0) {
        results << CLogMsg::ERR << "Cannot find the " << id
                << " property in the returned query property sequence.\n";
        propertyWrong = true;
        continue;
      }
      if (const uint32_t code = PiloCommon::instance()->compareValues(
              configured[i].value, queried[static_cast<CORBA::ULong>(index)].value, results)) {
        LogErrorMessage(code, results);
        results << CLogMsg::ERR << "The value returned by query for " << id
                << " was not equivalent to the value configured.\n";
        // The loop carries on after a mismatch, so the log names each property that differs.
        propertyWrong = true;
      }
    }
    if (propertyWrong) result = ResourceStatusTable::kConfigureQueryMismatch;
    if (result == 0) {
      results << CLogMsg::DBG << "The configure and query properties all match.\n";
      return 0;
    }
    results << CLogMsg::ERR << "The values returned by query do not match the configured values.\n"
            << "Unable to determine if the configure properties were not received by the "
               "PseudoWaveform correctly or if the query properties sent from the PD were "
               "corrupted when sent back to Kivo\n";
    return result;
  }

  // Gives the first entry with the id, or -1 when there is none, as in an empty list.
  static int findPropertyIndex(const std::string& id, const CF::Properties& list) {
    for (CORBA::ULong i = 0; i < list.length(); ++i)
      if (id == list[i].id.in()) return static_cast<int>(i);
    return -1;
  }

  station::Active<Kivo_Device_i> known_;
  station::Active<Kivo_Device_i> modified_;
  // Starts true so that a run in which no call fails is judged.
  bool answered_ = true;
};

const TestRegistrar<ApplicationConfigureQuery> reg("Application configure query", {"OE0127"});

}  // namespace
