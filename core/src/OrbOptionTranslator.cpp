#include "OrbOptionTranslator.h"

#include <algorithm>
#include <cctype>

namespace {
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // The casts matter: tolower() is undefined for negative char values, which bytes above 127 can
    // be.
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

// "host:port" with a port of digits only.
bool isHostPort(const std::string& text) {
  const auto colon = text.rfind(':');
  // Rejects a missing colon, an empty host (":2809") and an empty port ("host:"). As the host loop
  // below allows no colon, an address with several colons fails too.
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = text[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  }
  for (std::size_t i = colon + 1; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// An array rather than a pointer, so that sizeof gives its length: 13 with the terminator, 12
// characters to skip.
const char kNamingPrefix[] = "NameService=";

// A lone "-" counts as a value, whereas a negative number such as "-1" is taken for an option.
bool isOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }
}  // namespace

const std::vector<std::string>& OrbOptionTranslator::omniOrbOptions() {
  static const std::vector<std::string> options = [] {
    std::vector<std::string> words;
    // Spelling and case must match what omniORB expects, since the lookup is exact: "-ORBEndpoint"
    // does not match the "endPoint" entry and needs its own rule in translate().
    for (const char* key : {"DefaultInitRef",
                            "InitRef",
                            "abortOnInternalError",
                            "abortOnNativeException",
                            "acceptBiDirectionalGIOP",
                            "acceptMisalignedTcIndirections",
                            "bootstrapAgentHostname",
                            "bootstrapAgentPort",
                            "clientCallTimeOutPeriod",
                            "clientConnectTimeOutPeriod",
                            "clientTransportRule",
                            "configFile",
                            "connectionWatchImmediate",
                            "connectionWatchPeriod",
                            "copyValuesInLocalCalls",
                            "defaultCharCodeSet",
                            "defaultWCharCodeSet",
                            "diiThrowsSysExceptions",
                            "dumpConfiguration",
                            "endPoint",
                            "endPointNoListen",
                            "endPointNoPublish",
                            "endPointPublish",
                            "endPointPublishAllIFs",
                            "giopMaxMsgSize",
                            "giopTargetAddressMode",
                            "help",
                            "id",
                            "idleThreadTimeout",
                            "immediateAddressSwitch",
                            "inConScanPeriod",
                            "lcdMode",
                            "listenBacklog",
                            "maxClientThreadPoolSize",
                            "maxGIOPConnectionPerServer",
                            "maxGIOPVersion",
                            "maxInterleavedCallsPerConnection",
                            "maxServerThreadPerConnection",
                            "maxServerThreadPoolSize",
                            "maxSocketRecv",
                            "maxSocketSend",
                            "nativeCharCodeSet",
                            "nativeWCharCodeSet",
                            "objectTableSize",
                            "offerBiDirectionalGIOP",
                            "oneCallPerConnection",
                            "outConScanPeriod",
                            "poaHoldRequestTimeout",
                            "poaUniquePersistentSystemIds",
                            "principal",
                            "resetTimeOutOnRetries",
                            "resolveNamesForTransportRules",
                            "retainAddressOrder",
                            "scanGranularity",
                            "serverCallTimeOutPeriod",
                            "serverTransportRule",
                            "socketSendBuffer",
                            "strictIIOP",
                            "supportBootstrapAgent",
                            "supportCurrent",
                            "supportPerThreadTimeOut",
                            "tcAliasExpand",
                            "threadPerConnectionLowerLimit",
                            "threadPerConnectionPolicy",
                            "threadPerConnectionUpperLimit",
                            "threadPoolWatchConnection",
                            "throwTransientOnTimeOut",
                            "traceExceptions",
                            "traceFile",
                            "traceInvocationReturns",
                            "traceInvocations",
                            "traceLevel",
                            "traceLocking",
                            "traceThreadId",
                            "traceTime",
                            "unixTransportDirectory",
                            "unixTransportPermission",
                            "useTypeCodeIndirections",
                            "validateUTF8",
                            "verifyObjectExistsAndType"})
      words.push_back(std::string("-ORB") + key);
    // translate() uses binary_search, which needs this order. Sorting here means a new name can be
    // added anywhere in the list.
    std::sort(words.begin(), words.end());
    return words;
  }();
  return options;
}

// Runs of blanks produce no empty words. Quotes have no special meaning, so a value cannot contain
// a blank.
std::vector<std::string> OrbOptionTranslator::split(const std::string& options) {
  std::vector<std::string> words;
  std::string word;
  for (char c : options) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

OrbOptionTranslator::Translation OrbOptionTranslator::translate(
    const std::vector<std::string>& words) {
  Translation out;
  const std::vector<std::string>& known = omniOrbOptions();
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Tells whether the next word belongs to this option, so that dropping the option does not
    // leave its value behind as a stray word.
    const bool hasValue = i + 1 < words.size() && !isOption(words[i + 1]);
    if (word == "-ORBDottedDecimalAddresses") {
      // omniORB publishes numeric addresses already; the option and its value go.
      if (hasValue) ++i;
    } else if (word == "-ORBEndpoint" && i + 1 < words.size()) {
      out.words.push_back("-ORBendPoint");
      // The increment consumes the value so the loop does not visit it again. An -ORBEndpoint in
      // last place has no value, misses this branch and ends up in dropped.
      out.words.push_back(endpoint(words[++i]));
    } else if (word == "-ORBInitRef" && i + 1 < words.size() &&
               words[i + 1].rfind(kNamingPrefix, 0) == 0) {
      out.words.push_back(word);
      // Only the address after "NameService=" is converted, then the prefix is put back. Initial
      // references to other services reach the last branch and stay as they are.
      out.words.push_back(kNamingPrefix +
                          namingAddress(words[++i].substr(sizeof kNamingPrefix - 1)));
    } else if (word.rfind("-ORB", 0) == 0 &&
               !std::binary_search(known.begin(), known.end(), word)) {
      // The reference word still names the option after i moves on to its value, so both are
      // recorded together.
      out.dropped.push_back(hasValue ? word + " " + words[++i] : word);
    } else {
      // Known options and plain words land here. The value of a known option follows in the next
      // round as a word of its own.
      out.words.push_back(word);
    }
  }
  return out;
}

void OrbOptionTranslator::addDefault(std::vector<std::string>& words, const std::string& option,
                                     const std::string& value) {
  // An option that is already present keeps its value, even if that differs from the default.
  if (std::find(words.begin(), words.end(), option) != words.end()) return;
  words.push_back(option);
  words.push_back(value);
}

std::string OrbOptionTranslator::namingAddress(const std::string& address) {
  for (const char* scheme : {"IOR:", "corbaloc:", "corbaname:", "file:"}) {
    // "IOR:0102" would otherwise pass for a host and a port.
    if (startsWithNoCase(address, scheme)) return address;
  }
  std::string hostPort;
  std::string key = "NameService";
  if (startsWithNoCase(address, "iiop://")) {
    hostPort = address.substr(7);
    const auto slash = hostPort.find('/');
    if (slash != std::string::npos) {
      // A slash with nothing after it keeps the default key.
      if (slash + 1 < hostPort.size()) key = hostPort.substr(slash + 1);
      hostPort.erase(slash);
    }
    if (hostPort.empty()) return address;
  } else if (isHostPort(address)) {
    hostPort = address;
  } else {
    return address;
  }
  return "corbaloc:iiop:" + hostPort + "/" + key;
}

std::string OrbOptionTranslator::endpoint(const std::string& endpoint) {
  if (!startsWithNoCase(endpoint, "iiop://")) return endpoint;
  std::string hostPort = endpoint.substr(7);
  while (!hostPort.empty() && hostPort.back() == '/') hostPort.pop_back();
  if (hostPort.empty()) return endpoint;
  const auto colon = hostPort.rfind(':');
  if (colon == std::string::npos) return "giop:tcp:" + hostPort + ":";
  return "giop:tcp:" + hostPort;
}
