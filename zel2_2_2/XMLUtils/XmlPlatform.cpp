/*
 * Starts Xerces-C and then Xalan-C once, keeps the outcome in a function-local static, and hands
 * out one mutex for the code that uses them. A failed start is kept as well, so later calls repeat
 * its status and text without trying again.
 */
#include "XMLUtils/XmlPlatform.h"

#include <xalanc/XPath/XPathEvaluator.hpp>
#include <xalanc/XalanSourceTree/XalanSourceTreeInit.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "XMLUtils/XMLUtilsStatusTable.h"

namespace {
struct PlatformState {
  uint32_t status = 0;
  std::string error;
};

PlatformState start() {
  PlatformState state;
  try {
    xercesc::XMLPlatformUtils::Initialize();
    xalanc::XPathEvaluator::initialize();
    // Kept for the life of the process, like the platform it belongs to.
    static xalanc::XalanSourceTreeInit* const sourceTree =
        new xalanc::XalanSourceTreeInit(xalanc::XalanMemMgrs::getDefaultXercesMemMgr());
    (void)sourceTree;
  } catch (const xercesc::XMLException& e) {
    // transcode() allocates the text, so it is copied into the string and then given back through
    // release().
    char* text = xercesc::XMLString::transcode(e.getMessage());
    state.error = text ? text : "";
    xercesc::XMLString::release(&text);
    state.status = kXmlPlatformInitError;
  } catch (const std::exception& e) {
    state.error = e.what();
    state.status = kXmlPlatformInitError;
  } catch (...) {
    state.error = "unknown exception";
    state.status = kXmlPlatformInitError;
  }
  return state;
}
}  // namespace

uint32_t XmlPlatform::initialize(std::string& error) {
  // Concurrent first callers wait here until start() has returned, so none sees a half-started
  // platform.
  static const PlatformState state = start();
  error = state.error;
  return state.status;
}

std::mutex& XmlPlatform::parseLock() {
  static std::mutex lock;
  return lock;
}
