/*
 * Turns a property's text into a CORBA Any for tests, as a good value, a wrongly typed one or one
 * beyond its range. Each way first appends an entry with the property's id and then fills its
 * value in place, so the sequence grows by one even when a failure status comes back. `PrfValue`
 * does the conversions; `outside` finds the neighbour just past a bound.
 */
#include "XMLUtils/SimpleElement.h"

#include <cmath>

#include "XMLUtils/CfSequence.h"
#include "XMLUtils/PrfValue.h"
#include "XMLUtils/XMLUtilsStatusTable.h"

namespace {
// The reference points into the sequence, so it must be filled before anything else is appended
// there.
CORBA::Any& appendEntry(CF::Properties& properties, const std::string& id) {
  return CfSequence::appendProperty(properties, id).value;
}

uint32_t unknownType(const std::string& type, CResultsString& results) {
  results << CLogMsg::INF << "Unable to insert a type of " << type
          << " into a property sequence.\n";
  return kXmlCannotInsertType;
}

// One below the minimum (`below`) or one above the maximum of a numeric kind, when the bound
// reads as a value of the kind and the result still is one.
bool outside(PrfValue::Kind kind, const std::string& bound, bool below, CORBA::Any& any) {
  // An integer moves by 1: a minimum of "10" gives 9. A bound at the kind's own limit has no
  // neighbour the kind can hold, and testing that first also keeps the step from overflowing.
  if (PrfValue::isInteger(kind)) {
    long long value = 0, min = 0, max = 0;
    if (!PrfValue::readInteger(bound, kind, value)) return false;
    PrfValue::integerLimits(kind, min, max);
    if (below ? value == min : value == max) return false;
    PrfValue::numberToAny(kind, below ? value - 1 : value + 1, 0, any);
    return true;
  }
  double value = 0;
  if (!PrfValue::readReal(bound, kind, value)) return false;
  // A real moves by 0.1, which rounding can swallow: floats near 1e9 lie 64 apart, so the result
  // would equal the bound. The checks below refuse such a step, and `any` is written only once
  // they pass.
  const double moved = below ? value - 0.1 : value + 0.1;
  if (kind == PrfValue::FLOAT) {
    const float narrowed = static_cast<float>(moved);
    if (!std::isfinite(narrowed) ||
        (below ? narrowed >= static_cast<float>(value) : narrowed <= static_cast<float>(value)))
      return false;
  } else if (!std::isfinite(moved) || moved == value) {
    return false;
  }
  PrfValue::numberToAny(kind, 0, moved, any);
  return true;
}
}  // namespace

uint32_t SimpleElement::appendToPropertySeq(CF::Properties& properties,
                                            CResultsString& results) const {
  // Appended before the type is looked at, so an unknown type or a failed conversion still leaves
  // an entry with this id.
  CORBA::Any& value = appendEntry(properties, id);
  const PrfValue::Kind kind = PrfValue::kindOf(type);
  std::string text;
  switch (kind) {
    case PrfValue::OTHER:
      return unknownType(type, results);
    case PrfValue::BOOLEAN:
      text = values.empty() ? "true" : values[0];
      break;
    case PrfValue::CHAR:
      text = values.empty() ? "A" : values[0];
      break;
    case PrfValue::STRING:
      text = values.empty() ? "KivoString" : values[0];
      break;
    case PrfValue::OBJREF:
      break;
    default:
      // Numeric kinds take the first text that isn't empty. With no values, a minimum of "" and a
      // maximum of "20", the entry holds 20.
      text = !values.empty()     ? values[0]
             : !rangeMin.empty() ? rangeMin
             : !rangeMax.empty() ? rangeMax
                                 : "0";
      break;
  }
  if (!PrfValue::toAny(type, text, value)) {
    results << CLogMsg::INF << "Unable to insert the value " << text << " as a " << type
            << " into a property sequence.\n";
    return kXmlCannotInsertType;
  }
  return 0;
}

uint32_t SimpleElement::appendWrongTypeToPropertySeq(CF::Properties& properties,
                                                     CResultsString&) const {
  CORBA::Any& value = appendEntry(properties, id);
  // Text kinds get a number, and the other known kinds get a string. An unknown type has no wrong
  // counterpart, so its value stays empty.
  switch (PrfValue::kindOf(type)) {
    case PrfValue::STRING:
    case PrfValue::CHAR:
      value <<= static_cast<CORBA::ULong>(0);
      break;
    case PrfValue::OTHER:
      break;
    default:
      value <<= "Kivo_string";
      break;
  }
  return 0;
}

uint32_t SimpleElement::appendOutOfRangeToPropertySeq(int bound, CF::Properties& properties,
                                                      CResultsString& results) const {
  CORBA::Any& value = appendEntry(properties, id);
  const PrfValue::Kind kind = PrfValue::kindOf(type);
  const std::string noValue = "No out of range value set for type " + type + ".\n";
  switch (kind) {
    case PrfValue::OTHER:
      return unknownType(type, results);
    case PrfValue::OBJREF:
      value <<= CORBA::Object::_nil();
      return kXmlNoOutOfRangeValue;
    // These kinds have no numeric bound to step over, so the entry gets an ordinary value and the
    // status tells the caller that it isn't out of range.
    case PrfValue::BOOLEAN:
    case PrfValue::CHAR:
    case PrfValue::STRING: {
      const std::string fallback = kind == PrfValue::BOOLEAN ? "true"
                                   : kind == PrfValue::CHAR  ? "A"
                                                             : "KivoInvalidString";
      PrfValue::toAny(type, values.empty() ? fallback : values[0], value);
      results << CLogMsg::INF << noValue;
      return kXmlNoOutOfRangeValue;
    }
    default:
      break;
  }
  // With a range of 5 to 10, `bound` 2 gives 4, and 0 skips the minimum and gives 11. With 1 the
  // maximum is never tried, even when the minimum is unusable.
  if (!rangeMin.empty() && bound != 0 && outside(kind, rangeMin, true, value)) return 0;
  if (!rangeMax.empty() && bound != 1 && outside(kind, rangeMax, false, value)) return 0;
  if (!values.empty()) {
    PrfValue::toAny(type, values[0], value);
    results << CLogMsg::INF << noValue;
  } else {
    PrfValue::numberToAny(kind, 0, 0.0, value);
  }
  return kXmlNoOutOfRangeValue;
}

uint32_t SimpleElement::appendOutOfRangeToPropertySeq(CF::Properties& properties,
                                                      CResultsString& results) const {
  return appendOutOfRangeToPropertySeq(2, properties, results);
}
