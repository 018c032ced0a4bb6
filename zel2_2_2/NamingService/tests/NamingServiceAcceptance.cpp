// The naming-service tests through the acceptance harness: each passes on the compliant simulated
// radio with every paired requirement PASSED, and under each fault of the radio's naming service
// gives its failure code and the FAILED verdict of the requirement the fault breaks; on radios
// without a log service or event channels each passes all the same.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kFunctions = "NamingService Functions";
const char* const kDestroy = "NamingService destroy";
// What the radio holds in its naming service's root.
const char* const kBinding = "binding=";

const RequirementPairs kPairs = {
    {kFunctions, {"OE0746", "OE0746-C134"}},
    {kDestroy, {"OE0746"}},
};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  // A destroyed root, and the names a refused unbind leaves, go only with a reset of the radio.
  std::vector<AcceptanceRow> rows = {
      // NamingService Functions
      {"FunctionsCompliant", kFunctions, ""},
      {"FunctionsEmptyParentheses", kFunctions, "()"},
      {"FunctionsTooManyParameters", kFunctions, "(true)", {}, 0x1000B, all({"OE0746", "OE0746-C134"}, UNTESTED)},
      {"FunctionsDestroyNonEmpty", kFunctions, "()", {fault::kNamingDestroyNonEmpty}, 0x200010,
       {{"OE0746", FAILED}, {"OE0746-C134", PASSED}}},
      {"FunctionsBindNewContextTwice", kFunctions, "()", {fault::kNamingBindNewContextTwice}, 0x200011,
       {{"OE0746", FAILED}, {"OE0746-C134", FAILED}}},
      {"FunctionsNewContextNil", kFunctions, "()", {fault::kNamingNewContextNil}, 0x20000E,
       {{"OE0746", FAILED}, {"OE0746-C134", UNTESTED}}},
      // resolve of the domain's name answers the root: the context answered does not hold what the
      // test bound under that name.
      showingOnce({"FunctionsResolveDomainContextAnswersRoot", kFunctions, "()", {fault::kNamingResolveDomainContextAnswersRoot}, 0x200015,
                   {{"OE0746", FAILED}, {"OE0746-C134", PASSED}}},
                  {"it is not the context bound there"}),
      // bind_new_context returns a context other than the one it bound: the call named is
      // bind_new_context, not the resolve that shows what it bound.
      showingNone(showingOnce({"FunctionsBindNewContextReturnsOther", kFunctions, "()", {fault::kNamingBindNewContextReturnsOther},
                               0x200016, {{"OE0746", FAILED}, {"OE0746-C134", UNTESTED}}},
                              {"bind_new_context of /KivoParentContext.KivoTestContext returned another context than "
                               "the one it bound under"}),
                  {"answered another object than the one bind_new_context bound"}),
      // The resolve of the domain's name refused: the line names the refusal, not a service the
      // station could not reach.
      showingNone(showingOnce(underRules({"FunctionsResolveRefused", kFunctions, "()", {}, 0x200002,
                                          {{"OE0746", FAILED}, {"OE0746-C134", PASSED}}},
                                         {"CosNaming::NamingContextExt resolve first raise NO_PERMISSION COMPLETED_NO"}),
                              {"Resolve of the DomainName was answered with NO_PERMISSION from the NamingService."}),
                  {"Kivo can NOT"}),
      // A look for a name the test unbound answered with NotFound of another part of the name, or
      // by another context; the destroyed context's name resolved to nil: the functions fail.
      showingOnce(underRules({"FunctionsUnboundLookNamesOtherPart", kFunctions, "()", {}, 0x20000F,
                              {{"OE0746", FAILED}, {"OE0746-C134", PASSED}}},
                             {"answer CosNaming::NamingContextExt resolve 5 value drop-entry"}),
                  {"raised NotFound of reason"}),
      showingOnce(underRules({"FunctionsUnboundLookOtherContext", kFunctions, "()", {}, 0x20000F,
                              {{"OE0746", FAILED}, {"OE0746-C134", PASSED}}},
                             {"answer CosNaming::NamingContextExt resolve 6 another-object"}),
                  {"raised NotFound of reason"}),
      showingOnce(underRules({"FunctionsDestroyedContextResolvedNil", kFunctions, "()", {}, 0x20000F,
                              {{"OE0746", FAILED}, {"OE0746-C134", PASSED}}},
                             {"answer CosNaming::NamingContextExt resolve 10 value nil"}),
                  {"answered a nil object"}),
      {"FunctionsDestroyedContextUsable", kFunctions, "()", {fault::kNamingDestroyedContextUsable}, 0x20000D,
       {{"OE0746", FAILED}, {"OE0746-C134", PASSED}}},
      // The radio stops answering after the test bound its object: nothing is judged, and the
      // status is that of a call left unanswered.
      endingRadio({"FunctionsRadioEnds", kFunctions, "()", {fault::kNamingEndsAtBindNewContext}, 0x10007,
                   all({"OE0746", "OE0746-C134"}, UNTESTED)}),
      // The test's own unbind left unanswered: no verdict, and a line names what may stay bound.
      keeping(showingOnce(underRules({"FunctionsUnbindUnanswered", kFunctions, "()", {}, 0x10007,
                                      {{"OE0746", UNTESTED}}}, {"CosNaming::NamingContext unbind 3 raise TRANSIENT COMPLETED_NO"}),
                          {"may be left bound"}),
              {kBinding}),
      // The destroy test's last unbind left unanswered: the run ends with the code of silence.
      keeping(underRules({"FunctionsLastUnbindUnanswered", kFunctions, "()", {}, 0x10007, {{"OE0746", UNTESTED}}},
                         {"CosNaming::NamingContext unbind 7 raise COMM_FAILURE COMPLETED_NO"}),
              {kBinding}),
      // Clean-ups refused: the test's checks stand, and a line names what may be left.
      showingOnce(underRules({"FunctionsLeftoverUnbindRefused", kFunctions, "()"},
                             {"CosNaming::NamingContext unbind first raise BAD_PARAM COMPLETED_NO"}),
                  {"may stay bound: unbind raised BAD_PARAM"}),
      showingOnce(underRules({"FunctionsContextDestroyRefused", kFunctions, "()"},
                             {"CosNaming::NamingContext destroy first raise NO_PERMISSION COMPLETED_NO"}),
                  {"may be left: destroy raised NO_PERMISSION"}),
      // Calls that return and do nothing: each is named with what resolve showed after it, and no
      // later call is charged with it (a destroy of the context the unbind left holding a name, an
      // unbind of a name bind_new_context did not bind). The AlreadyBound check needs a name
      // bound first.
      keeping(showingNone(warningOnce({"FunctionsUnbindIgnored", kFunctions, "()", {fault::kNamingUnbindIgnored},
                                       0x200014, {{"OE0746", FAILED}, {"OE0746-C134", PASSED}}},
                                      {"unbind of /KivoChildContext.KivoTestContext returned, yet "
                                       "/KivoChildContext.KivoTestContext still resolves."}),
                          {"while calling destroy on", "while calling unbind on"}),
              {kBinding}),
      showingNone(warningOnce({"FunctionsBindNewContextUnbound", kFunctions, "()", {fault::kNamingBindNewContextUnbound},
                               0x200013, {{"OE0746", FAILED}, {"OE0746-C134", UNTESTED}}},
                              {"bind_new_context of /KivoParentContext.KivoTestContext returned, yet resolve of "
                               "/KivoParentContext.KivoTestContext raised NotFound"}),
                  {"while calling destroy on", "while calling unbind on", "Unbind returned a NotFound"}),
      // The refused unbind leaves the test's contexts bound.
      keeping({"FunctionsUnbindSystemException", kFunctions, "()", {fault::kNamingUnbindSystemException},
               0x200006, {{"OE0746", FAILED}, {"OE0746-C134", PASSED}}}, {kBinding}),

      // NamingService destroy
      {"DestroyNotEnabled", kDestroy, "(false)", {}, 0x20000C, {{"OE0746", UNTESTED}}},
      {"DestroyTooManyParameters", kDestroy, "(true, true)", {}, 0x1000B, {{"OE0746", UNTESTED}}},
      ending({"DestroyCompliant", kDestroy, "(true)"}, {kBinding}),
      ending({"DestroyedRootUsable", kDestroy, "(true)", {fault::kNamingDestroyedRootUsable}, 0x20000D,
                 {{"OE0746", FAILED}}}, {kBinding}),
      // TRANSIENT from a root that still answers whether it exists is no proof that it is gone.
      ending({"DestroyedRootTransientButAlive", kDestroy, "(true)", {fault::kNamingDestroyedRootTransient}, 0x20000D,
                 {{"OE0746", FAILED}}}, {kBinding}),
      ending({"DestroyRootNotEmpty", kDestroy, "(true)", {fault::kNamingRootDestroyNotEmpty}, 0x200005,
                 {{"OE0746", FAILED}}}, {kBinding}),
      // The root left holding what unbind did not remove is right to refuse destroy: the unbind is
      // the call that failed.
      ending(showingNone(warningOnce({"DestroyUnbindRefused", kDestroy, "(true)", {fault::kNamingUnbindSystemException},
                                      0x200006, {{"OE0746", FAILED}}},
                                     {"raised NO_IMPLEMENT: the root context could not be emptied."}),
                         {"Destroy returned the NotEmpty exception"}),
             {kBinding}),
      ending(showingNone(warningOnce({"DestroyUnbindIgnored", kDestroy, "(true)", {fault::kNamingUnbindIgnored},
                                      0x200014, {{"OE0746", FAILED}}},
                                     {"unbind of /PseudoDeviceManager returned, yet the root context still lists"}),
                         {"Destroy returned the NotEmpty exception"}),
             {kBinding}),
      // The list's fault, named as such: destroy, once every binding is gone, is right to succeed.
      ending(showingOnce({"DestroyListRepeatsFirst", kDestroy, "(true)", {fault::kNamingListRepeatsFirst}, 0x200009,
                          {{"OE0746", FAILED}}},
                         {"listed the binding"}),
             {kBinding}),
      // A bound object listed as a context: the list is named, and the walk unbinds the object as
      // the object it is.
      ending(showingOnce({"DestroyListsObjectAsContext", kDestroy, "(true)", {fault::kNamingListsObjectAsContext}, 0x200018,
                          {{"OE0746", FAILED}}},
                         {"as a context (ncontext), yet"}),
             {kBinding}),
      // The root keeps the context its list left out, so destroy is right to refuse: the list is
      // named, not destroy.
      ending(showingNone(warningOnce(underRules({"DestroyListOmitsLast", kDestroy, "(true)", {}, 0x200017, {{"OE0746", FAILED}}},
                                                {"answer CosNaming::NamingContext list every value drop-entry"}),
                                     {"still resolves at the root: the list left it out"}),
                         {"Destroy returned the NotEmpty exception"}),
             {kBinding}),
  };
  // clang-format on
  // Radios unlike ours: the naming service is all the same, and so are the tests' results.
  for (const auto& [kind, suffix] :
       {std::make_pair(RadioKind::withoutLogService(), "NoLogService"),
        std::make_pair(RadioKind::withoutEventChannels(), "NoEventChannels")}) {
    rows.push_back({std::string("Functions") + suffix,
                    kFunctions,
                    "()",
                    {},
                    0,
                    all({"OE0746", "OE0746-C134"}, PASSED),
                    kind});
    rows.push_back(ending(
        {std::string("Destroy") + suffix, kDestroy, "(true)", {}, 0, {{"OE0746", PASSED}}, kind},
        {kBinding}));
  }
  return rows;
}

// The naming tests call no DomainManager: they meet a dead one as the test after a log test that
// does, as the default test set runs them.
const char* const kLog = "(Log, Empty Param, Empty Param, Empty Param, 1)";
const Group kGroup = {kPairs,
                      rows(),
                      {{"Log GetOperationalState", kLog},
                       {kFunctions, "()"},
                       {"Log ClearLog", kLog},
                       {kDestroy, "(true)"}}};

KIVO_ACCEPTANCE_GROUP(NamingServiceAcceptance, kGroup);

}  // namespace
