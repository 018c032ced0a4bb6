/*
 * Lengthens a sequence by one and fills the new last slot; the length grows first because an index
 * must lie below it.
 */
#include "XMLUtils/CfSequence.h"

void CfSequence::appendString(CF::StringSequence_var& sequence, const std::string& value) {
  if (sequence.operator->() == nullptr) sequence = new CF::StringSequence;
  const CORBA::ULong index = sequence->length();
  sequence->length(index + 1);
  sequence[index] = value.c_str();
}

// The returned reference points into the sequence's buffer, so use it before the next append,
// which may move the entries.
CF::DataType& CfSequence::appendProperty(CF::Properties& properties, const std::string& id) {
  const CORBA::ULong index = properties.length();
  properties.length(index + 1);
  properties[index].id = id.c_str();
  return properties[index];
}
