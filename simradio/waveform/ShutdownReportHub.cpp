/*
 * Sends a component's shutdown report as a one-line string message to each connected receiver,
 * with the report's properties alongside it.
 */
#include "waveform/ShutdownReportHub.h"

#include "common/BestEffort.h"

namespace simradio::waveform {

ShutdownReportHub::ShutdownReportHub()
    : receivers_(acceptInterface("IDL:PushPorts/StringSeqConsumer:1.0")) {}

void ShutdownReportHub::publish(const CF::Properties& report) {
  CF::StringSequence message;
  message.length(1);
  const char* id = "";
  if (report.length() > 0) report[0].value >>= id;
  message[0] = CORBA::string_dup((std::string("Shutdown report of ") + id + "\n").c_str());
  for (CORBA::Object_var& object : receivers_.objects())
    bestEffort(std::string("sending the shutdown report of ") + id, [&] {
      // The unchecked narrow makes no remote type check, so this step needs no answer from the
      // receiver.
      PushPorts::StringSeqConsumer_var consumer =
          PushPorts::StringSeqConsumer::_unchecked_narrow(object);
      consumer->processStringMsg(message, report);
    });
}

}  // namespace simradio::waveform
