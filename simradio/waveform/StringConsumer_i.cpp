/*
 * Counts each incoming string message atomically and ignores its content.
 */
#include "waveform/StringConsumer_i.h"

namespace simradio::waveform {

void StringConsumer_i::processStringMsg(const CF::StringSequence&, const CF::Properties&) {
  ++received_;
}

}  // namespace simradio::waveform
