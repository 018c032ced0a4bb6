/*
 * Reads profile XML, works out which kind of document it is, and parses, validates and queries it.
 * `identifyRoot` picks the DTD and remembers the root name in the object, and `parse` relies on
 * both, so each public query runs it first. `withDocument` then builds the document, hands it to a
 * callable and turns exceptions into statuses; `query`, `tracedQuery` and `validateAgainstDTD`
 * differ mainly in that callable. Because the handler and the root name are shared members, one
 * object serves one document at a time.
 */
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

#include <memory>

#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerInterface.h"
#include "XMLUtils/KivoEnvException.h"
#include "XMLUtils/ProfileDocument.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XMLUtils/XmlPlatform.h"

namespace {
const char* const kWhitespace = " \n\t\r\f";

// The declaration must start at the very first character: text with a leading blank fails the
// test, and `readXML` then treats it as a file name. Input shorter than five characters simply
// compares unequal.
bool isXmlText(const std::string& input) { return input.compare(0, 5, "<?xml") == 0; }

bool endsWith(const std::string& text, const std::string& ending) {
  // The size test comes first, since the subtraction would otherwise wrap round and `compare`
  // would throw.
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}
}  // namespace

// Registers the status table before any method can return one of its codes.
XMLUtilsInterface::XMLUtilsInterface() { XMLUtilsStatusTable::registerOnce(); }

XMLUtilsInterface::~XMLUtilsInterface() = default;

// ---- Reading ------------------------------------------------------------------------------------

uint32_t XMLUtilsInterface::readXML(const std::string& input, std::string& xml,
                                    CF::FileSystem_ptr fileSystem, CResultsString& results) {
  // XML text is handed back as it is, so callers may pass either a document or a file name; no
  // file system or domain manager is touched for text.
  if (isXmlText(input)) {
    xml = input;
    return 0;
  }
  if (!endsWith(input, ".xml")) {
    results << CLogMsg::INF << "Input File Name does not have the valid .xml extension\n";
    results << CLogMsg::INF << "Input File Name = " << input << ".\n";
    return kXmlNotXmlExtension;
  }
  // The domain's file needs the domain manager for its FileManager; a file system of the caller's
  // (the station's own, read by its servants while no domain may be known) is read as it is.
  DomainManagerInterface domainManager;
  if (CORBA::is_nil(fileSystem)) {
    if (const uint32_t status = domainManager.initializeInterface(results)) {
      results << CLogMsg::INF << "The DomainManager interface class has not been initialized.\n";
      results << CLogMsg::INF << "Unable to read in " << input << ".\n";
      return status;
    }
  }
  // Read into a local and swapped at the end, so a failed read leaves `xml` as the caller had it.
  std::string contents;
  if (const uint32_t status = domainManager.openFile(
          input, contents, CF::FileSystem::_duplicate(fileSystem), results)) {
    results << CLogMsg::INF << "An error occurred opening and reading " << input << ".\n";
    return status;
  }
  // openFile said so when the octets read are no XML document.
  xml.swap(contents);
  return 0;
}

// Judges only names ending in ".xml"; for others the answer is false. Empty or blank octets count
// as no XML, and so does anything whose first character after white space isn't '<'. Thus "
// <softpkg>" gives false and "no such file" gives true.
bool XMLUtilsInterface::answeredNoXml(const std::string& fileName, const std::string& octets) {
  if (!endsWith(fileName, ".xml")) return false;
  const auto first = octets.find_first_not_of(kWhitespace);
  return first == std::string::npos || octets[first] != '<';
}

uint32_t XMLUtilsInterface::readXML(const std::string& input, std::string& xml,
                                    CResultsString& results) {
  // A nil file system selects the route through the domain manager.
  return readXML(input, xml, CF::FileSystem::_nil(), results);
}

// ---- Root and DTD -------------------------------------------------------------------------------

uint32_t XMLUtilsInterface::identifyRoot(const std::string& xml, CResultsString& results) {
  // Finds the root name in the DOCTYPE when there is one, else in the first element, and looks it
  // up in the type table. An empty name and a name outside the table both return kXmlNotScaXml,
  // but with different messages.
  std::string name;
  bool fromDoctype = false;
  const auto doctype = xml.find("<!DOCTYPE");
  if (doctype != std::string::npos) {
    fromDoctype = true;
    results << CLogMsg::DBG << "DOCTYPE line identified. Retrieving root element name.\n";
    // The 9 is the length of "<!DOCTYPE". In `<!DOCTYPE softpkg SYSTEM "softpkg.2.2.2.dtd">` the
    // gap is the blank after the keyword, the start is the 's', and the end is the blank before
    // SYSTEM, giving "softpkg".
    const auto gap = xml.find_first_of(kWhitespace, doctype + 9);
    const auto start =
        gap == std::string::npos ? std::string::npos : xml.find_first_not_of(kWhitespace, gap);
    const auto end =
        start == std::string::npos ? std::string::npos : xml.find_first_of(kWhitespace, start);
    if (end != std::string::npos) {
      name = xml.substr(start, end - start);
      results << CLogMsg::DBG << "Root element name is " << name << ".\n";
    }
  } else {
    results << CLogMsg::DBG
            << "The input did not include a DOCTYPE definition.  Using the first element name "
               "found as root.\n";
    // A '<' followed by '?', '!' or '-' opens no element and is passed over. The first other '<'
    // settles the matter: the loop ends there whether or not a name could be taken.
    for (auto open = xml.find('<'); open != std::string::npos; open = xml.find('<', open + 1)) {
      const char next = open + 1 < xml.size() ? xml[open + 1] : '\0';
      if (next == '?' || next == '!' || next == '-') continue;
      // Once a '>' is known to follow, the search for the end of the name can't fail. `<profile
      // filename="x">` stops at the blank and gives "profile"; without attributes the '>' itself
      // ends the name.
      if (xml.find('>', open) != std::string::npos) {
        const auto end = xml.find_first_of(std::string(kWhitespace) + ">", open + 1);
        name = xml.substr(open + 1, end - open - 1);
        results << CLogMsg::DBG << "Root Element is " << name << ".\n";
      }
      break;
    }
  }
  if (name.empty()) {
    results << CLogMsg::INF
            << "Unable to identify the root element of the input passed to an XML Utility.\n";
    return kXmlNotScaXml;
  }
  int count = 0;
  const XMLFileTypeRow* rows = xmlFileTypeRows(count);
  for (int i = 0; i < count; ++i) {
    // The whole name must match, including case.
    if (name != rows[i].rootElement) continue;
    results << CLogMsg::DBG << "The input referenced is " << rows[i].article << ".\n";
    // These three are written together and only on a match, so after a refusal they still describe
    // the document identified before. A caller must therefore not go on to parse when this method
    // returns an error.
    handler.dtdFileName = rows[i].dtdFile;
    rootName_ = name;
    rootFromDoctype_ = fromDoctype;
    results << CLogMsg::DBG << "The XML passed to the XML utility will be validated against "
            << handler.dtdFileName << ".\n";
    return 0;
  }
  results << CLogMsg::INF
          << "The XML input passed to an XML utility does not comply with any SCA defined XML.\n";
  results << CLogMsg::DBG << "Unrecognized element = " << name << "\n";
  return kXmlNotScaXml;
}

// Compares against the DTD that `identifyRoot` last stored in the handler, so that method must
// have succeeded on the same document first. For SPD_FILE the stored name has to be exactly
// "softpkg.2.2.2.dtd".
uint32_t XMLUtilsInterface::validateDTD(XMLFileType type, CResultsString& results) {
  uint32_t status = 0;
  std::string expected;
  if (const XMLFileTypeRow* row = xmlFileTypeRow(type)) {
    expected = row->dtdFile;
  } else {
    results << CLogMsg::INF << "Invalid target file type: " << static_cast<int>(type) << "\n";
    status = kXmlInvalidTargetType;
  }
  if (handler.dtdFileName != expected) {
    std::string typeName;
    getFileTypeName(type, typeName, results);
    results << CLogMsg::INF << "Expected dtd for a " << typeName << " file is " << expected
            << ".\n";
    results << CLogMsg::INF << "Actual dtd used is " << handler.dtdFileName << ".\n";
    status = kXmlWrongDtd;
  }
  return status;
}

uint32_t XMLUtilsInterface::validateFileExtension(const std::string& fileName, XMLFileType type,
                                                  CResultsString& results) {
  const XMLFileTypeRow* row = xmlFileTypeRow(type);
  // The profile element has a row but no extension, since it isn't a file of its own, so it is
  // refused here like a number outside the table.
  if (row == nullptr || row->extension == nullptr) {
    results << CLogMsg::INF << "Invalid target file type: " << static_cast<int>(type) << "\n";
    return kXmlInvalidTargetType;
  }
  const std::string expected = row->extension;
  std::string actual;
  // "radio.spd.xml" has 13 characters and ".spd.xml" has 8, so the last 8 are compared, from
  // position 5. A name shorter than the extension skips this and is reported with an empty actual
  // extension.
  if (fileName.size() >= expected.size()) {
    actual = fileName.substr(fileName.size() - expected.size());
    results << CLogMsg::DBG << "targetFileExtension = " << expected << "\n";
    results << CLogMsg::DBG << "inputFileExtension = " << actual << "\n";
    if (actual == expected) return 0;
  }
  std::string typeName;
  getFileTypeName(type, typeName, results);
  results << CLogMsg::INF << "Expected extension for the " << typeName << " file is: " << expected
          << ".\n";
  results << CLogMsg::INF << "Actual file extension is: " << actual << ".\n";
  return kXmlWrongExtension;
}

void XMLUtilsInterface::getFileTypeName(XMLFileType type, std::string& name,
                                        CResultsString& results) {
  const XMLFileTypeRow* row = xmlFileTypeRow(type);
  // The profile element's row has a null type name, so it takes the fallback and the warning as
  // well.
  if (row != nullptr && row->typeName != nullptr) {
    name = row->typeName;
    return;
  }
  name = "Unknown File Type";
  results << CLogMsg::WRN << "Unrecognized target file type: " << static_cast<int>(type) << "\n";
}

std::string XMLUtilsInterface::getFileDirectory(const std::string& path, CResultsString&) {
  const auto last = path.find_last_of("\\/");
  return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string XMLUtilsInterface::indent(int depth) {
  // A negative depth must be caught before the cast, which would turn it into a huge length.
  return depth > 0 ? std::string(static_cast<std::string::size_type>(depth), ' ') : std::string();
}

// Call this before parsing and `warnDeparture` after it. Clearing the list here keeps errors of an
// earlier document from being blamed on the next one.
void XMLUtilsInterface::readAsItStands() {
  handler.keepValidityErrors = true;
  handler.validityErrors.clear();
}

// Quotes only the first validity error, then empties the list so that the next file starts afresh.
// The handler's `keepValidityErrors` stays on.
void XMLUtilsInterface::warnDeparture(const std::string& file, CResultsString& results) {
  if (handler.validityErrors.empty()) return;
  results << CLogMsg::WRN << file << " does not validate against its DTD ("
          << handler.validityErrors.front() << "); it is read as it stands.\n";
  handler.validityErrors.clear();
}

// ---- Parsing and queries ------------------------------------------------------------------------

ProfileDocument* XMLUtilsInterface::parse(const std::string& xml, bool includeIgnorableWhitespace) {
  // The caller owns the returned object and with it the parse lock, so it should go straight into
  // a smart pointer and not be kept longer than the query needs.
  return new ProfileDocument(xml, handler, rootName_, rootFromDoctype_, includeIgnorableWhitespace);
}

// Runs `work` on a freshly parsed document and returns its status. Exceptions from the parse or
// from `work` become an ERR line and a status, so callables may let XPath errors escape.
template <typename Work>
uint32_t XMLUtilsInterface::withDocument(const std::string& xml, bool includeIgnorableWhitespace,
                                         const char* unknownText, CResultsString& results,
                                         Work work) {
  std::string platformError;
  // The platform must be up before any parser object is made; on failure nothing is parsed and
  // `work` isn't called.
  if (XmlPlatform::initialize(platformError) != 0) {
    results << CLogMsg::ERR << "Error initializing XML Platform Utils: " << platformError << "\n";
    return kXmlPlatformInitError;
  }
  uint32_t status = 0;
  try {
    // Declared inside the try block so that unwinding destroys the document, and releases the
    // parse lock, before a catch clause runs.
    std::unique_ptr<ProfileDocument> document(parse(xml, includeIgnorableWhitespace));
    // The refused entities are known only once the parse is done. They give warnings and don't
    // change the status.
    for (const std::string& entity : handler.refusedEntities())
      results << CLogMsg::WRN << "The external entity '" << entity
              << "' named by the XML was not read: only the local DTD is.\n";
    status = work(*document);
  } catch (const KivoEnvException& e) {
    results << CLogMsg::ERR << e.what() << "\n";
    status = kXmlParseErrors;
  } catch (const ProfileParseError& e) {
    results << CLogMsg::ERR << e.what() << "\n";
    // Parse errors share one status with environment errors, while a failed XPath expression is
    // reported below as an unknown exception with its own text added.
    status = kXmlParseErrors;
  } catch (const XPathError& e) {
    results << CLogMsg::ERR << "XPath error: " << e.what() << "\n";
    results << CLogMsg::ERR << unknownText << "\n";
    status = kCoreUnknownException;
  } catch (...) {
    results << CLogMsg::ERR << unknownText << "\n";
    status = kCoreUnknownException;
  }
  return status;
}

// Appends name and value pairs to `result` without clearing it, so a caller can gather several
// queries in one vector. Selecting no nodes is a success.
uint32_t XMLUtilsInterface::query(const std::string& xml, std::string contextPath,
                                  std::string xpath, std::vector<IdValuePair>& result,
                                  CResultsString& results) {
  if (!isXmlText(xml)) {
    results << CLogMsg::INF << "Input to XML parser is not XML\n";
    return kXmlNotXml;
  }
  if (const uint32_t status = identifyRoot(xml, results)) return status;
  return withDocument(xml, true, "Unknown exception caught during parse.", results,
                      [&](ProfileDocument& document) -> uint32_t {
                        if (!document.hasDocument()) {
                          results << CLogMsg::INF << "Failure creating Xalan document\n";
                          return kXmlNoDocument;
                        }
                        if (!document.setContext(contextPath)) {
                          results << CLogMsg::INF << "Context node not found\n";
                          return kXmlNoContextNode;
                        }
                        const std::vector<ProfileDocument::Node> nodes = document.select(xpath);
                        if (nodes.empty()) {
                          results << CLogMsg::DBG << "Zero nodes matched query of XML.\n";
                          return 0;
                        }
                        uint32_t status = 0;
                        // An element's pair waits for the text child that a union such as
                        // "value|value/text()" selects right after it; a text node of any other
                        // parent is a pair of its own.
                        const void* pendingElement = nullptr;
                        // An index is kept and not a pointer, because a later push_back may move
                        // the vector's elements.
                        std::size_t pendingIndex = 0;
                        for (const ProfileDocument::Node& node : nodes) {
                          switch (node.type) {
                            case ProfileDocument::ATTRIBUTE:
                              // The pending element is left alone here: in document order an
                              // element's attributes come between it and its text, so a union that
                              // selects all three still gives the text to the element.
                              result.push_back({node.name, node.value});
                              break;
                            case ProfileDocument::ELEMENT:
                              // For `<value>5</value>` and "value|value/text()", this pushes
                              // {"value", ""} and the text node that follows fills in "5". An
                              // element without text keeps the empty value.
                              result.push_back({node.name, std::string()});
                              pendingElement = node.self;
                              pendingIndex = result.size() - 1;
                              break;
                            case ProfileDocument::TEXT:
                              if (pendingElement != nullptr && node.parent == pendingElement) {
                                result[pendingIndex].value = node.value;
                              } else {
                                result.push_back({node.name, node.value});
                              }
                              // Only one text node can fill an element. A second one under the
                              // same parent, for instance after a comment, becomes a pair of its
                              // own.
                              pendingElement = nullptr;
                              break;
                            default:
                              results << CLogMsg::ERR
                                      << "Unsupported nodeType reached: " << node.type << "\n";
                              // The loop goes on, so the pairs from supported nodes are still
                              // delivered along with the error status.
                              status = kXmlUnsupportedNode;
                              break;
                          }
                        }
                        return status;
                      });
}

// Shared frame of the two traced queries. `work` returns nothing, so finding no node counts as
// success, and each caller has to signal that through its own output.
template <typename Work>
uint32_t XMLUtilsInterface::tracedQuery(const char* method, const std::string& xml,
                                        CResultsString& results, Work work) {
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  uint32_t status = 0;
  if (!isXmlText(xml)) {
    results << CLogMsg::ERR << "Input to XML parser is not XML." << endl;
    // Failures set `status` and fall through instead of returning, so that each entering trace
    // gets its exiting trace below.
    status = kXmlNotXml;
  } else if ((status = identifyRoot(xml, results)) == 0) {
    status = withDocument(xml, true, "Unknown exception caught during parse.", results,
                          [&](ProfileDocument& document) -> uint32_t {
                            if (!document.hasDocument()) {
                              results << CLogMsg::ERR << "Failure creating Xalan document." << endl;
                              return kXmlNoDocument;
                            }
                            if (!document.setContext("/")) {
                              results << CLogMsg::ERR << "Context node not found." << endl;
                              return kXmlNoContextNode;
                            }
                            work(document);
                            return 0;
                          });
  }
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
  return status;
}

uint32_t XMLUtilsInterface::querySingleNode(const std::string& xpath, const std::string& xml,
                                            bool& found, std::string& value,
                                            CResultsString& results) {
  // Reset before anything can fail, so `found` is reliable whatever the status. `value` is written
  // only on a hit: status 0 with `found` false means no match, while `found` true with an empty
  // `value` means a node without text.
  found = false;
  return tracedQuery("XMLUtilsInterface::querySingleNode", xml, results,
                     [&](ProfileDocument& document) {
                       ProfileDocument::Node node;
                       if (!document.selectFirst(xpath, node)) return;
                       value = node.value;
                       found = true;
                     });
}

uint32_t XMLUtilsInterface::queryNodeList(const std::string& xpath, const std::string& xml,
                                          std::vector<std::string>& values,
                                          CResultsString& results) {
  // Cleared first, so old values don't survive a failure; `query` appends instead.
  values.clear();
  return tracedQuery("XMLUtilsInterface::queryNodeList", xml, results,
                     [&](ProfileDocument& document) {
                       // `select` finishes before the first push, so a bad expression leaves the
                       // list empty. Equal values are kept, one for each node.
                       for (const ProfileDocument::Node& node : document.select(xpath))
                         values.push_back(node.value);
                     });
}

uint32_t XMLUtilsInterface::validateAgainstDTD(const std::string& xml, CResultsString& results) {
  if (!isXmlText(xml)) {
    results << CLogMsg::INF << "Input to XML parser is not XML\n";
    return kXmlNotXml;
  }
  if (const uint32_t status = identifyRoot(xml, results)) return status;
  // The callable has nothing to do, because validation takes place while the document is being
  // built. An error raised there comes back from `withDocument` as kXmlParseErrors.
  return withDocument(xml, false, "Unknown exception caught during parse", results,
                      [](ProfileDocument&) -> uint32_t { return 0; });
}
