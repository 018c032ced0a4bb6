/*
 * Builds the list of configurable elements of a component and picks values whose configuration can
 * be seen to take effect. getMergedElements reads up to three property files and merges them by
 * id; getConfigurableElements drops the sequences, and buildConfigureProperties turns the rest
 * into a configure set. Entry i of that set belongs to element i of the list, a pairing that
 * leaveOutObjrefs preserves. chooseConfigureValue then replaces an entry the component already
 * holds, using chooseNew and chooseNumber to find a different value.
 */
#include "wf/domainprofile/ConfigUtils.h"

#include <cmath>

#include "PiloCommon.h"
#include "wrappers/PropertySetStatusTable.h"
#include "XMLUtils/PrfValue.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wf/Utils/ComponentInfo.h"
#include "Utils/TraceScope.h"

namespace ConfigUtils {

const char* const kTypeNames[11] = {"boolean", "ulong", "long",   "double", "float", "short",
                                    "ushort",  "char",  "objref", "string", "octet"};

namespace {

// A number of the kind inside [low, high] that differs from `value`: the range's own bounds
// first, as an operator would try them, then the neighbours of the value.
template <class Number>
bool chooseNumber(Number value, bool hasMin, Number min, bool hasMax, Number max, Number low,
                  Number high, Number& chosen) {
  // The kind's limits are narrowed to the element's own range first. For a range of 1 to 10, value
  // 5 gives 1, and value 1 gives 10 because the minimum is not below it. Without a range, 5 gives
  // 6, and a short at 32767 gives 32766. A range of 3 to 3 with value 3 leaves nothing to choose.
  if (hasMin && min > low) low = min;
  if (hasMax && max < high) high = max;
  if (hasMin && value > min && min >= low && min <= high) {
    chosen = min;
  } else if (hasMax && value < max && max >= low && max <= high) {
    // Testing value < high before adding keeps an integer at its upper limit from overflowing; the
    // next branch guards the lower limit in the same way.
    chosen = max;
  } else if (value < high && value + 1 <= high) {
    chosen = value + 1;
  } else if (value > low && value - 1 >= low) {
    chosen = value - 1;
  } else {
    return false;
  }
  // For large doubles adding 1 can be lost in rounding: 1e300 + 1 is still 1e300, and this
  // comparison then reports that no new value was found.
  return chosen != value;
}

bool chooseNew(const SimpleElement& element, const std::string& text, CORBA::Any& value,
               CResultsString& results) {
  const PrfValue::Kind kind = PrfValue::kindOf(element.type);
  switch (kind) {
    case PrfValue::BOOLEAN: {
      bool current = false;
      PrfValue::readBoolean(text, current);
      // Boolean, char and octet may share one C++ type in the CORBA mapping, so the from_ wrappers
      // tell the any which of them is meant.
      value <<= CORBA::Any::from_boolean(!current);
      return true;
    }
    case PrfValue::STRING:
      // Appending a character gives a different string for any text, the empty one included: "pw"
      // becomes "pw1".
      value <<= (text + "1").c_str();
      return true;
    case PrfValue::CHAR: {
      const char c = text.empty() ? 'A' : text[0];
      // The next character is taken, except after '~', the last printable ASCII character, where
      // the one before it is used. An empty text counts as 'A' and so gives 'B'.
      value <<= CORBA::Any::from_char(c == '~' ? '}' : static_cast<char>(c + 1));
      return true;
    }
    case PrfValue::OBJREF:
    case PrfValue::OTHER:
      return false;
    default:
      break;
  }
  if (PrfValue::isInteger(kind)) {
    // All integer kinds are computed in long long, and integerLimits supplies the bounds that keep
    // the result within the actual kind.
    long long low = 0, high = 0, current = 0, min = 0, max = 0, chosen = 0;
    PrfValue::integerLimits(kind, low, high);
    PrfValue::readInteger(text, kind, current);
    // A bound takes part only if its text could be read as this kind; otherwise that side is
    // limited by the kind alone.
    const bool hasMin = PrfValue::readInteger(element.rangeMin, kind, min);
    const bool hasMax = PrfValue::readInteger(element.rangeMax, kind, max);
    if (!chooseNumber<long long>(current, hasMin, min, hasMax, max, low, high, chosen)) {
      results << CLogMsg::DBG << "No other value in range for " << element.id << "\n";
      return false;
    }
    PrfValue::numberToAny(kind, chosen, 0, value);
    return true;
  }
  double current = 0, min = 0, max = 0, chosen = 0;
  PrfValue::readReal(text, kind, current);
  const bool hasMin = PrfValue::readReal(element.rangeMin, kind, min);
  const bool hasMax = PrfValue::readReal(element.rangeMax, kind, max);
  // Both limits lie a little below the largest finite float and double, so a chosen neighbour
  // stays finite in the target type.
  const double limit = kind == PrfValue::FLOAT ? 3.0e38 : 1.0e308;
  if (!chooseNumber<double>(current, hasMin, min, hasMax, max, -limit, limit, chosen)) return false;
  PrfValue::numberToAny(kind, 0, chosen, value);
  return true;
}

}  // namespace

bool isObjref(const SimpleElement& element) { return element.type == "objref"; }

void leaveOutObjrefs(CF::Properties& configure, std::vector<SimpleElement>& list,
                     CResultsString& results) {
  CF::Properties kept;
  std::vector<SimpleElement> keptElements;
  // The originals are only read here and replaced after the loop, so index i keeps addressing the
  // matching pair. Elements a, ref, c with entries 0, 1, 2 become a, c with entries 0, 2.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (isObjref(list[i])) {
      results << CLogMsg::INF << list[i].id << " is an objref and is not configured.\n";
      continue;
    }
    keptElements.push_back(list[i]);
    // The configure set may be shorter than the list; elements beyond its end are kept without an
    // entry.
    if (i < configure.length()) {
      kept.length(kept.length() + 1);
      kept[kept.length() - 1] = configure[static_cast<CORBA::ULong>(i)];
    }
  }
  configure = kept;
  list = keptElements;
}

void mergeSimpleElements(std::vector<SimpleElement> lower, std::vector<SimpleElement> higher,
                         std::vector<SimpleElement>* out, CResultsString& results) {
  const TraceScope trace("ConfigUtils::mergeSimpleElements", __FILE__, __LINE__, results);
  // Output is appended, never cleared, so callers pass an empty vector to get just the merge. Ids
  // are compared only between the two lists; duplicates within one of them remain.
  for (const auto& element : higher) out->push_back(element);
  for (const auto& element : lower) {
    bool shadowed = false;
    for (const auto& high : higher) shadowed = shadowed || high.id == element.id;
    if (!shadowed) out->push_back(element);
  }
}

void getMergedElements(ComponentInfo component, std::vector<SimpleElement>* list,
                       CResultsString& results) {
  std::vector<SimpleElement> files[3];
  // The order is precedence: implementation, SPD, SCD. A component without one of these files has
  // an empty path, and its list simply stays empty.
  const std::string paths[3] = {component.getImplPropertyPathName(results),
                                component.getSPDPropertyPathName(results),
                                component.getSCDPropertyPathName(results)};
  {
    XMLUtilsInterface xml;
    for (int i = 0; i < 3; ++i)
      if (!paths[i].empty()) xml.getConfigurableSimpleElements(paths[i], files[i], results);
  }
  std::vector<SimpleElement> implementationFirst;
  std::vector<SimpleElement> spdFirst;
  // An id in all three files comes from the implementation, and one in the SPD and the SCD from
  // the SPD. SPD elements reach both intermediate lists, but the last merge drops the second copy
  // because its id is already present.
  mergeSimpleElements(files[1], files[0], &implementationFirst, results);
  mergeSimpleElements(files[2], files[1], &spdFirst, results);
  std::vector<SimpleElement> merged;
  mergeSimpleElements(spdFirst, implementationFirst, list, results);
}

void getConfigurableElements(ComponentInfo component, std::vector<SimpleElement>* list,
                             CResultsString& results) {
  const TraceScope trace("ConfigUtils::getConfigurableElements", __FILE__, __LINE__, results);
  std::vector<SimpleElement> merged;
  getMergedElements(component, &merged, results);
  for (const auto& element : merged) {
    // A simplesequence is no simple: its values have no single PRF value to configure.
    if (element.isSequence) continue;
    results << CLogMsg::INF << " the mode of this element is " << element.mode << "\n";
    list->push_back(element);
  }
}

void buildConfigureProperties(ComponentInfo component, CF::Properties& properties,
                              CResultsString& results) {
  const TraceScope trace("ConfigUtils::buildConfigureProperties", __FILE__, __LINE__, results);
  std::vector<SimpleElement> list;
  getConfigurableElements(component, &list, results);
  for (const auto& element : list) element.appendToPropertySeq(properties, results);
}

uint32_t checkWriteonlyProperties(std::vector<SimpleElement>* list, bool* found,
                                  CResultsString& results) {
  // The copy is needed because the list is cleared and refilled below from the same elements.
  const std::vector<SimpleElement> copy = *list;
  std::size_t writeonly = 0;
  for (const auto& element : copy) {
    if (element.mode != "writeonly") continue;
    results << CLogMsg::INF << "ID:  " << element.id << " has a writeonly mode.  \n";
    *found = true;
    ++writeonly;
  }
  // The check for an empty list matters: 0 writeonly elements out of 0 would otherwise count as
  // all of them.
  if (!copy.empty() && writeonly == copy.size()) {
    results << CLogMsg::INF << "All properties were writeonly\n";
    results << CLogMsg::INF << "The number of writeonly properties are = "
            << static_cast<unsigned long>(copy.size()) << "\n";
    return PropertySetStatusTable::kQueryAllIncomplete;
  }
  // The flag is set above but never reset, so the caller must start it at false. Once it is true,
  // readonly elements go too: readwrite, writeonly, readonly leaves just the first. Without a
  // writeonly element the list keeps its readonly ones.
  if (*found) {
    list->clear();
    for (const auto& element : copy)
      if (element.mode == "readwrite") list->push_back(element);
    return 0;
  }
  results << CLogMsg::INF << " No writeonly properties found\n";
  return 0;
}

void chooseConfigureValue(const CF::Properties& current, CF::Properties& configure,
                          SimpleElement* element, unsigned long configureIndex,
                          unsigned long currentIndex, CResultsString& results) {
  const TraceScope trace("ConfigUtils::chooseConfigureValue", __FILE__, __LINE__, results);
  // A nonzero comparison means the values differ, so configuring the entry will already show a
  // change. Both indices must be valid, as they are not checked here.
  if (PiloCommon::instance()->compareValues(configure[configureIndex].value,
                                            current[currentIndex].value, results) != 0)
    return;
  // An element without a PRF value has nothing to derive a new one from. An objref passes on, but
  // chooseNew refuses it below.
  if (element->values.empty() && !isObjref(*element)) return;
  const std::string text = element->values.empty() ? "" : element->values[0];
  results << CLogMsg::DBG << "Configure PRF value and pre-existing "
          << " Application configurevalue is : " << text << "\n";
  configure[configureIndex].id = element->id.c_str();
  // The choice goes into a separate any, so a refusal leaves the configure value as it was. If the
  // PRF value, the entry and the component all hold the ulong 5 with a range of 1 to 10, the entry
  // becomes 1.
  CORBA::Any chosen;
  if (!chooseNew(*element, text, chosen, results)) {
    results << CLogMsg::DBG << "Value from property file and pre-existing"
            << " value is type " << element->type << " : " << text
            << " will not change this value\n";
    return;
  }
  configure[configureIndex].value = chosen;
}

}  // namespace ConfigUtils
