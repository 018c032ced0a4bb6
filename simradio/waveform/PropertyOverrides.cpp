/*
 * Looks up, by property id, the few properties whose type or writability differs from what their
 * PRF states. PropertyStore asks once for each definition while it is being built.
 */
#include "waveform/PropertyOverrides.h"

#include "CosLwLog.hh"
#include "PseudoWaveform.hh"
#include "PsuedoOperationMode.hh"
#include "waveform/PropertyIds.h"

namespace simradio::waveform {

using namespace property;

const PropertyOverride* propertyOverride(const std::string& id) {
  // Built on the first call and kept until the program ends, so returned pointers stay valid. The
  // type codes are borrowed, and whoever stores one must duplicate it. False in the last column
  // leaves writability to the PRF.
  static const PropertyOverride table[] = {
      {kControllerMode, PsuedoOperationMode::_tc_EPseudoOperationMode, true},
      {kResourceMode, PsuedoOperationMode::_tc_EPseudoOperationMode, true},
      {kFactoryMode, PsuedoOperationMode::_tc_EPseudoOperationMode, true},
      {kControllerCreateRequirements, PseudoWaveform::_tc_ReqReportSeq, false},
      {kResourceCreateRequirements, PseudoWaveform::_tc_ReqReportSeq, false},
      {kFactoryCreateRequirements, PseudoWaveform::_tc_ReqReportSeq, false},
      {kProducerLogLevel, CosLwLog::_tc_LogLevelSequence, false},
  };
  for (const PropertyOverride& o : table)
    if (id == o.id) return &o;
  return nullptr;
}

}  // namespace simradio::waveform
