// The connect-port tests and DisconnectPort through the acceptance harness, against the running
// PseudoWaveform: connectPort, its InvalidPort and OccupiedPort refusals, and disconnectPort. Each
// test passes on the compliant simulated radio with every paired requirement PASSED and under each
// fault gives its failure code and the verdict the fault earns; the radio holds nothing a test
// made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kConnect = "ConnectPort";
const char* const kInvalidPort = "ConnectPort InvalidPort Exception";
const char* const kOccupiedPort = "ConnectPort OccupiedPort Exception";
const char* const kDisconnect = "DisconnectPort Test";

const RequirementPairs kPairs = {
    {kConnect, {"AP0069"}},
    {kInvalidPort, {"AP0070"}},
    {kOccupiedPort, {"AP0071"}},
    {kDisconnect, {"AP0072", "AP0073"}},
};

// The application's name, the SAD's own pair chosen by five blank port fields, the assembly
// controller's uses and provides ports as the operator's pair, and the number of connections that
// fills that uses port (the application's own among them).
#define APP "PseudoWaveform"
#define SAD_PAIR "Empty Param, Empty Param, Empty Param, Empty Param, Empty Param"
#define AC "DCE:12345678-1001-1000-8000-00A0C9E780D8"
#define USER_PAIR "PW_ASSEMBLYCONTROLLER_USES_PORT, PW_XML_PROVIDES_PORT, " AC ", " AC
const char* const kSadPairWait = "(" APP ", " SAD_PAIR ", 1)";
const char* const kUserPairWait = "(" APP ", " USER_PAIR ", KIVO_CONNECTION, 1)";
const char* const kUserPairSadId = "(" APP ", " USER_PAIR ", PW_ASSEMBLYCONTROLLER_CONNECTION, 1)";
const char* const kSadPairLimit = "(" APP ", " SAD_PAIR ", 3)";
const char* const kUserPairLimit = "(" APP ", " USER_PAIR ", KIVO_CONNECTION, 3)";
const char* const kDisconnectWait = "(" APP ", 1)";

const std::vector<ExpectedVerdict> kDisconnectChecked = {{"AP0072", PASSED}, {"AP0073", PASSED}};

// The application's own connections a row leaves down, which the radio holds until it is reset.
const std::vector<std::string> kSadConnectionsDown = {"portDisconnected="};

// clang-format off
const std::vector<AcceptanceRow> kCompliant = {
    withSecondary({"ConnectSadPairCompliant", kConnect, kSadPairWait}, kDisconnectChecked),
    withSecondary({"ConnectUserPairCompliant", kConnect, kUserPairWait}, kDisconnectChecked),
    withSecondary({"InvalidPortSadPairCompliant", kInvalidPort, kSadPairWait}, kDisconnectChecked),
    {"InvalidPortUserPairCompliant", kInvalidPort, kUserPairSadId},
    withSecondary({"OccupiedPortSadPairCompliant", kOccupiedPort, kSadPairLimit}, kDisconnectChecked),
    {"OccupiedPortUserPairCompliant", kOccupiedPort, kUserPairLimit},
    // It leaves the application's connections down, as its procedure says.
    keeping({"DisconnectCompliant", kDisconnect, kDisconnectWait}, kSadConnectionsDown),
};

const std::vector<AcceptanceRow> kFaults = {
    // Parameters refused before a port is touched.
    {"ConnectSomePortFieldsBlank", kConnect, "(" APP ", PW_ASSEMBLYCONTROLLER_USES_PORT, Empty Param, Empty Param, "
     "Empty Param, Empty Param, 1)", {}, 0x80000406, {{"AP0069", UNTESTED}}},
    {"InvalidPortIdNotInSad", kInvalidPort, kUserPairWait, {}, 0x10000E, {{"AP0070", UNTESTED}}},
    {"OccupiedPortIdInSad", kOccupiedPort, "(" APP ", " USER_PAIR ", PW_ASSEMBLYCONTROLLER_CONNECTION, 3)", {},
     0x10000F, {{"AP0071", UNTESTED}}},
    // A port that refuses the operator's pair with a Port exception may be full by right.
    {"ConnectRefused", kConnect, kUserPairWait, {fault::kWfPortConnectRefused}, 0x100002, {{"AP0069", UNTESTED}}},
    // The SAD's connection, which the test itself has just taken down, must be taken back.
    keeping(withSecondary({"ConnectSadPairReconnectRefused", kConnect, kSadPairWait, {fault::kWfPortReconnectRefused},
                           0x100003, {{"AP0069", FAILED}}},
                          kDisconnectChecked),
            kSadConnectionsDown),
    withSecondary({"ConnectSecondDisconnectAccepted", kConnect, kUserPairWait, {fault::kWfPortSecondDisconnectAccepted},
                   0x10011, {{"AP0069", PASSED}}},
                  {{"AP0072", FAILED}, {"AP0073", FAILED}}),
    keeping({"InvalidPortNilAccepted", kInvalidPort, kSadPairWait, {fault::kWfPortNilAccepted}, 0x10000D,
             {{"AP0070", FAILED}}},
            kSadConnectionsDown),
    // A nil connection refused for a reason it does not have: the code says a port name was not
    // found. The refusal still frees the SAD's connection to be made again.
    withSecondary({"InvalidPortSadPairNilNameNotFound", kInvalidPort, kSadPairWait, {fault::kWfPortNilNameNotFound},
                   0x100009, {{"AP0070", FAILED}}},
                  kDisconnectChecked),
    {"InvalidPortUserPairNilNameNotFound", kInvalidPort, kUserPairSadId, {fault::kWfPortNilNameNotFound}, 0x100009,
     {{"AP0070", FAILED}}},
    {"OccupiedPortTooEarly", kOccupiedPort, kUserPairLimit, {fault::kWfPortOccupiedEarly}, 0x100010,
     {{"AP0071", FAILED}}},
    {"OccupiedPortNever", kOccupiedPort, kUserPairLimit, {fault::kWfPortNeverOccupied}, 0x10000C,
     {{"AP0071", FAILED}}},
    keeping({"DisconnectSecondAccepted", kDisconnect, kDisconnectWait, {fault::kWfPortSecondDisconnectAccepted}, 0x10011,
             {{"AP0072", FAILED}, {"AP0073", FAILED}}},
            kSadConnectionsDown),
    // A system exception the port answers with is its refusal of a connection it must take.
    {"ConnectUserPairInvObjRef", kConnect, kUserPairWait, {fault::kWfPortConnectInvObjRef}, 0x10007,
     {{"AP0069", FAILED}}},
    keeping(withSecondary({"ConnectSadPairInvObjRef", kConnect, kSadPairWait, {fault::kWfPortConnectInvObjRef},
                           0x10007, {{"AP0069", FAILED}}},
                          kDisconnectChecked),
            kSadConnectionsDown),
    // A declared port the component will not hand out, or hands out gone, fails getPort; the
    // connection is then never tried.
    withSecondary({"ConnectGetPortBadParam", kConnect, kUserPairWait, {fault::kWfPortGetPortBadParam}, 0x10007,
                   {{"AP0069", UNTESTED}}},
                  {{"AP0089", FAILED}}),
    withSecondary({"ConnectGetPortGone", kConnect, kUserPairWait, {fault::kWfPortGetPortGone}, 0x90010,
                   {{"AP0069", UNTESTED}}},
                  {{"AP0089", FAILED}}),
    withSecondary({"ConnectGetPortNil", kConnect, kUserPairWait, {fault::kWfPortGetPortNil}, 0x10000A,
                   {{"AP0069", UNTESTED}}},
                  {{"AP0089", FAILED}}),
    // A port that answers the first disconnect of a connection it holds with anything but a return
    // fails disconnectPort. InvalidPort is its fault only for the connection this test made a
    // moment before: the SAD's may be one the port never had. The refused connection stays, the
    // radio's doing.
    keeping(withSecondary({"ConnectUserPairDisconnectBadInvOrder", kConnect, kUserPairWait,
                           {fault::kWfPortDisconnectBadInvOrder}, 0x10007, {{"AP0069", PASSED}}},
                          {{"AP0072", FAILED}, {"AP0073", FAILED}}), {"portConnection="}),
    withSecondary({"ConnectSadPairDisconnectBadInvOrder", kConnect, kSadPairWait, {fault::kWfPortDisconnectBadInvOrder},
                   0x10007, {{"AP0069", UNTESTED}}},
                  {{"AP0072", FAILED}, {"AP0073", FAILED}}),
    keeping(withSecondary({"ConnectUserPairDisconnectInvalidPort", kConnect, kUserPairWait,
                           {fault::kWfPortDisconnectInvalidPort}, 0x100002, {{"AP0069", PASSED}}},
                          {{"AP0072", FAILED}, {"AP0073", FAILED}}), {"portConnection="}),
    withSecondary({"ConnectSadPairDisconnectInvalidPort", kConnect, kSadPairWait, {fault::kWfPortDisconnectInvalidPort},
                   0x100002, {{"AP0069", UNTESTED}}},
                  {{"AP0072", UNTESTED}, {"AP0073", UNTESTED}}),
    keeping(withSecondary({"OccupiedPortUserPairDisconnectBadInvOrder", kOccupiedPort, kUserPairLimit,
                           {fault::kWfPortDisconnectBadInvOrder}, 0x10007, {{"AP0071", PASSED}}},
                          {{"AP0072", FAILED}, {"AP0073", FAILED}}), {"portConnection="}),
    // A port that took this provides port already cannot find it invalid: InvalidPort in place of
    // OccupiedPort at the limit is a wrong answer.
    {"OccupiedPortUserPairFullInvalidPort", kOccupiedPort, kUserPairLimit, {fault::kWfPortFullInvalidPort}, 0x100002,
     {{"AP0071", FAILED}}},
    withSecondary({"OccupiedPortSadPairFullInvalidPort", kOccupiedPort, kSadPairLimit, {fault::kWfPortFullInvalidPort},
                   0x100002, {{"AP0071", FAILED}}},
                  kDisconnectChecked),
    // A system exception below the limit refuses a connection the port must take, whether it made
    // the connection first (taken down again) or not (nothing to take down, nothing judged of
    // disconnectPort for it).
    showingNone(underRules({"OccupiedPortUserPairRaisedAfterConnecting", kOccupiedPort, kUserPairLimit, {}, 0x10007,
                            {{"AP0071", FAILED}}},
                           {"CF::Port connectPort 2 raise NO_PERMISSION COMPLETED_YES"}),
                {"Successful connect on connection ID: KIVO_CONNECTION_2"}),
    withSecondary(underRules({"OccupiedPortUserPairRefusedBelowLimit", kOccupiedPort, kUserPairLimit, {}, 0x10007,
                              {{"AP0071", FAILED}}},
                             {"CF::Port connectPort 2 raise NO_PERMISSION COMPLETED_NO"}),
                  kDisconnectChecked),
    withSecondary(underRules({"OccupiedPortSadPairRaisedAfterConnecting", kOccupiedPort, kSadPairLimit, {}, 0x10007,
                              {{"AP0071", FAILED}}},
                             {"CF::Port connectPort 2 raise BAD_PARAM COMPLETED_YES"}),
                  kDisconnectChecked),
    underRules({"ConnectUserPairRaisedAfterConnecting", kConnect, kUserPairWait, {}, 0x10007, {{"AP0069", FAILED}}},
               {"CF::Port connectPort first raise NO_PERMISSION COMPLETED_YES"}),
    // A connection made whose answer came too late is taken down by its id all the same.
    underRules({"ConnectUserPairUnanswered", kConnect, kUserPairWait, {}, 0x10007, {{"AP0069", UNTESTED}},
                RadioKind::withShortCallTimeout()}, {"CF::Port connectPort first hold 2500"}),
    underRules(withSecondary({"OccupiedPortUserPairUnanswered", kOccupiedPort, kUserPairLimit, {}, 0x10007,
                              {{"AP0071", UNTESTED}}, RadioKind::withShortCallTimeout()}, kDisconnectChecked),
               {"CF::Port connectPort 2 hold 2500"}),
    // Whether a port exists answered with an exception: only an object that is there answers.
    showingOnce(withSecondary(underRules({"ConnectPortExistenceBadParam", kConnect, kUserPairWait},
                                         {"CF::Port _non_existent first raise BAD_PARAM COMPLETED_NO"}),
                              kDisconnectChecked),
                {"taken to exist"}),
    // The provides port's existence is a look no verdict rests on: its refusal is named on a line.
    warningOnce(withSecondary(underRules({"ConnectProvidesPortExistenceBadParam", kConnect, kSadPairWait, {}, 0,
                                          {{"AP0069", PASSED}}},
                                         {"PseudoWaveform::AssemblyController _non_existent first raise BAD_PARAM "
                                          "COMPLETED_NO"}),
                              kDisconnectChecked),
                {"answered whether it exists (non_existent) with BAD_PARAM"}),
    // The station's own file system mounted, its answer too late: used, and taken away at the end.
    showingOnce(withSecondary(underRules({"ConnectProfileMountUnanswered", kConnect, kUserPairWait, {}, 0, {},
                                          RadioKind::withShortCallTimeout()},
                                         {"CF::FileManager mount every hold 2500"}),
                              kDisconnectChecked),
                {"went unanswered; it may have been made"}),
    // The SAD's connection put back after a passed check is a clean-up: a reconnection left
    // unanswered or refused judges nothing and names the connection that may stay down.
    keeping(warningOnce(withSecondary(underRules({"InvalidPortSadPairReconnectUnanswered", kInvalidPort,
                                                  kSadPairWait, {}, 0, {{"AP0070", PASSED}}},
                                                 {"CF::Port connectPort 2 raise COMM_FAILURE COMPLETED_NO"}),
                                      kDisconnectChecked),
                        {"PW_ASSEMBLYCONTROLLER_CONNECTION may be left down"}),
            kSadConnectionsDown),
    keeping(warningOnce(withSecondary(underRules({"InvalidPortSadPairReconnectRefused", kInvalidPort,
                                                  kSadPairWait, {}, 0, {{"AP0070", PASSED}}},
                                                 {"CF::Port connectPort 2 raise NO_PERMISSION COMPLETED_NO"}),
                                      kDisconnectChecked),
                        {"PW_ASSEMBLYCONTROLLER_CONNECTION may be left down"}),
            kSadConnectionsDown),
    resettingAfter({"DisconnectFirstBadInvOrder", kDisconnect, kDisconnectWait, {fault::kWfPortDisconnectBadInvOrder},
                    0x10007, {{"AP0072", FAILED}, {"AP0073", FAILED}}}),
    // A connection the port answered as made and does not hold: taking it down fails on the
    // connectPort's answer as much as on the disconnectPort's, and says so.
    showingOnce(withSecondary(underRules({"ConnectUserPairConnectNotCarriedOut", kConnect, kUserPairWait, {}, 0x100002,
                                          {{"AP0069", PASSED}}},
                                         {"answer CF::Port connectPort first not-carried-out"}),
                              {{"AP0072", FAILED}, {"AP0073", FAILED}}),
                {"which connectPort() answered as made"}),
    showingOnce(givingSecondary(underRules({"ConnectSadPairConnectNotCarriedOut", kConnect, kSadPairWait, {},
                                            0x100002, {{"AP0069", PASSED}}},
                                           {"answer CF::Port connectPort first not-carried-out"}),
                                {{"AP0072", FAILED}, {"AP0073", FAILED}}),
                {"which connectPort() answered as made"}),
    showingOnce(givingSecondary(underRules({"OccupiedPortUserPairConnectNotCarriedOut", kOccupiedPort, kUserPairLimit,
                                            {}, 0x10000C, {{"AP0071", FAILED}}},
                                           {"answer CF::Port connectPort 1 not-carried-out"}),
                                {{"AP0072", FAILED}, {"AP0073", FAILED}}),
                {"connection ID KIVO_CONNECTION_1, which connectPort() answered as made"}),
};
// clang-format on

// The tests as a run of the group calls them.
const std::vector<TestCall> kCalls = {{kConnect, kSadPairWait},
                                      {kInvalidPort, kSadPairWait},
                                      {kOccupiedPort, kSadPairLimit},
                                      {kDisconnect, kDisconnectWait}};

// Radios unlike ours: none of these tests needs the log service or the event channels.
std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> all = kCompliant;
  all.insert(all.end(), kFaults.begin(), kFaults.end());
  const std::size_t first = all.size();
  addPassingOnRadiosUnlikeOurs(all, kCalls, kPairs);
  for (std::size_t i = first; i < all.size(); ++i)
    if (all[i].test == kDisconnect) all[i] = keeping(all[i], kSadConnectionsDown);
  return all;
}

const Group kGroup = {kPairs, rows(), kCalls, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ConnectPortAcceptance, kGroup);

}  // namespace
