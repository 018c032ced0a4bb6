/*
 * Serves typed properties from a store, with fault switches that alter what is stored or answered.
 * A configure sorts the request into accepted and refused properties, stores the accepted ones and
 * only then raises the outcome. A query is answered with all properties, with the known ids only,
 * or by the store, which may throw for unknown ids. The helper functions then rewrite the finished
 * answer and leave the store as it is.
 */
#include "waveform/ResourceWaveformComponent_i.h"
#include "common/AnswerOrder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Faults.h"
#include "common/Sequences.h"
#include "log/ProducerLogLevel.h"
#include "waveform/PropertyIds.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

namespace {

// Answers double values as floats, the way a component that narrows its values on the way out
// would.
void narrowDoubles(CF::Properties& properties) {
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    CORBA::Double d = 0;
    // Extraction from an Any succeeds only for a matching type, so other properties are left as
    // they are.
    if (properties[i].value >>= d) properties[i].value <<= static_cast<CORBA::Float>(d);
  }
}

// Drops the last level of PRODUCER_LOG_LEVEL from the answer.
void shortenLogLevels(CF::Properties& properties) {
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const CosLwLog::LogLevelSequence* levels = nullptr;
    if (std::string(properties[i].id.in()) != property::kProducerLogLevel ||
        !(properties[i].value >>= levels) || levels->length() == 0)
      continue;
    // levels points into memory the Any owns, so the sequence is copied before the insertion
    // replaces it. The length test above also keeps length() - 1 from wrapping around.
    CosLwLog::LogLevelSequence shorter(*levels);
    shorter.length(shorter.length() - 1);
    properties[i].value <<= shorter;
  }
}

// Answers PRODUCER_LOG_LEVEL with FAILURE_ALARM among the levels.
void showFailureAlarm(CF::Properties& properties) {
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const CosLwLog::LogLevelSequence* levels = nullptr;
    if (std::string(properties[i].id.in()) != property::kProducerLogLevel ||
        !(properties[i].value >>= levels))
      continue;
    CosLwLog::LogLevelSequence shown(*levels);
    bool held = false;
    for (CORBA::ULong k = 0; k < shown.length(); ++k)
      held = held || shown[k] == CosLwLog::FAILURE_ALARM;
    // An answer that already holds the level is left alone, so it is not added twice.
    if (held) continue;
    shown.length(shown.length() + 1);
    shown[shown.length() - 1] = CosLwLog::FAILURE_ALARM;
    properties[i].value <<= shown;
  }
}

// Answers PRODUCER_LOG_LEVEL with its levels last first: the levels are a set, in no order.
void reverseLogLevels(CF::Properties& properties) {
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const CosLwLog::LogLevelSequence* levels = nullptr;
    if (std::string(properties[i].id.in()) != property::kProducerLogLevel ||
        !(properties[i].value >>= levels))
      continue;
    CosLwLog::LogLevelSequence reversed(*levels);
    std::reverse(reversed.get_buffer(), reversed.get_buffer() + reversed.length());
    properties[i].value <<= reversed;
  }
}

// Builds a new sequence, in the old order, because a CORBA sequence can only be shortened at its
// end.
void leaveOutLogLevels(CF::Properties& properties) {
  CF::Properties kept;
  for (CORBA::ULong i = 0; i < properties.length(); ++i)
    if (std::string(properties[i].id.in()) != property::kProducerLogLevel)
      append(kept, properties[i]);
  properties = kept;
}

}  // namespace

ResourceWaveformComponent_i::ResourceWaveformComponent_i(const ComponentLaunch& launch)
    : BoundComponent(launch, kResourceWaveformLogPort, [](CORBA::Object_ptr) { return true; }),
      store_(launch.properties) {
  // The levels it starts with are its PRF's.
  const PropertyDefinition* defined = launch.properties.find(property::kProducerLogLevel);
  if (defined == nullptr) return;
  // stoul throws on text that does not start with a number, and the component is then not
  // constructed.
  std::vector<uint16_t> levels;
  for (const std::string& value : defined->values)
    levels.push_back(static_cast<uint16_t>(std::stoul(value)));
  store_.set(property::kProducerLogLevel, ProducerLogLevel(levels).toAny());
}

void ResourceWaveformComponent_i::configure(const CF::Properties& configProperties) {
  CF::Properties refused;
  CF::Properties accepted;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i)
    append(store_.accepts(configProperties[i]) ? accepted : refused, configProperties[i]);
  // With this fault a mixed request is refused before anything is stored.
  if (refused.length() > 0 && accepted.length() > 0 && Faults::on(fault::kPwPartialAsInvalid))
    throw CF::PropertySet::InvalidConfiguration(kInvalidConfigurationMessage, refused);
  for (CORBA::ULong i = 0; i < accepted.length(); ++i) {
    const std::string id = accepted[i].id.in();
    // A property skipped here is neither stored nor added to refused, so the skip itself is not
    // reported.
    if (id == property::kProducerLogLevel ? Faults::on(fault::kPwLogLevelsFixed)
                                          : Faults::on(fault::kWfPropertyConfigureIgnored))
      continue;
    store_.set(id, accepted[i].value);
  }
  if (refused.length() > 0 && Faults::on(fault::kWfPropertyRefusalsSilent)) return;
  // Of three properties with one refused, the other two have been through the loop by now, and the
  // outcome is raised with one refused out of three.
  raiseConfigureOutcome(refused, configProperties.length());
}

void ResourceWaveformComponent_i::query(CF::Properties& configProperties) {
  if (configProperties.length() == 0 && Faults::on(fault::kWfPropertyQueryAllRefused))
    throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO);
  const QueryAnswerOrder answerOrder(configProperties);
  if (configProperties.length() == 0 || Faults::on(fault::kWfPropertySubsetAnsweredWhole)) {
    configProperties = store_.readAll();
    if (Faults::on(fault::kWfPropertyQueryAllOmitsLogLevel)) leaveOutLogLevels(configProperties);
    if (Faults::on(fault::kPwQueryAllOmitsOne) && configProperties.length() > 0)
      configProperties.length(configProperties.length() - 1);
  } else if (Faults::on(fault::kWfPropertyUnknownIgnored)) {
    CF::Properties known;
    // read fills in the value and tells whether the id is known; unknown ids drop out without an
    // exception.
    for (CORBA::ULong i = 0; i < configProperties.length(); ++i)
      if (store_.read(configProperties[i].id.in(), configProperties[i].value))
        append(known, configProperties[i]);
    configProperties = known;
  } else {
    try {
      store_.query(configProperties);
    } catch (const CF::UnknownProperties& e) {
      if (!Faults::on(fault::kWfUnknownPropertiesNamesKnown)) throw;
      const CF::Properties own = store_.readAll();
      CF::Properties named;
      // Puts one of the component's own properties in place of each unknown id, from the first on:
      // two unknown ids name the first two properties, and the list is shorter if there are not
      // enough.
      for (CORBA::ULong i = 0; i < e.invalidProperties.length() && i < own.length(); ++i)
        append(named, own[i]);
      throw CF::UnknownProperties(named);
    }
    // A request for a, b, c is answered a, b, a; a single entry has no other to overwrite.
    const CORBA::ULong count = configProperties.length();
    if (count > 1 && Faults::on(fault::kWfPropertyQueryRepeatsFirst))
      configProperties[count - 1] = configProperties[0];
  }
  // The order matters when several are on: levels A, B, C are cut to A, B, then gain FAILURE_ALARM
  // at the end, and the reversal puts that first.
  if (Faults::on(fault::kWfPropertyLogLevelAnsweredShort)) shortenLogLevels(configProperties);
  if (Faults::on(fault::kWfLogLevelsShowFailureAlarm)) showFailureAlarm(configProperties);
  if (Faults::on(fault::kWfLogLevelsReversed)) reverseLogLevels(configProperties);
  if (Faults::on(fault::kPwDoubleAnsweredAsFloat)) narrowDoubles(configProperties);
}

}  // namespace simradio::waveform
