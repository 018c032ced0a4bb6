#pragma once
// What a verdict rests on: the station's calls to the radio whose answers it judged, or, for a
// requirement about something the station works out itself, why it rests on no call. A call is
// named as a program that changes one answer of the radio at a time must find it again: the
// interface of the object called, the operation as the ORB names it on the wire, and which call of
// that operation on that interface it was in the test, counted from 1 over every thread of the
// station, as the radio counts the calls it receives.
//
// In text, calls are separated by "; " ("CF::FileSystem remove #1; CF::File read #2"), a verdict
// on no call reads "no call: " and the reason, and a verdict that names nothing is empty.
#include <string>
#include <vector>

struct RadioCall {
  std::string interface;  // the scoped name of the object's type: "CF::ExecutableDevice"
  std::string operation;  // "remove", "_get_identifier", "_set_label"
  unsigned long nth = 0;

  std::string text() const;  // "CF::FileSystem remove #1"
  bool operator==(const RadioCall& other) const {
    return nth == other.nth && interface == other.interface && operation == other.operation;
  }
  bool operator!=(const RadioCall& other) const { return !(*this == other); }
};

struct VerdictBasis {
  static constexpr const char* kNoCall = "no call: ";

  std::vector<RadioCall> calls;
  std::string noCall;  // why the verdict rests on no call; empty when it rests on calls

  static VerdictBasis onNoCall(std::string why);

  bool named() const { return !calls.empty() || !noCall.empty(); }
  // Adds the other's calls that are not here yet, in their order. A verdict that rests on calls
  // rests on no call no more.
  void add(const VerdictBasis& other);
  void add(const RadioCall& call);
  // The same basis without the calls of that operation: a step that shows nothing of what the
  // verdict judges (a file's close after its content was read, the ORB's narrowing of a binding).
  VerdictBasis without(const std::string& operation) const;
  // The same basis without the other's calls: the reads a step made only to find its way (a mark
  // that located a record, a list entry passed over), which show nothing of what it judges.
  VerdictBasis without(const VerdictBasis& other) const;
  std::string text() const;
  // The basis a text of text() names; a text it does not read gives an empty basis.
  static VerdictBasis parse(const std::string& text);
};
