#pragma once
// The order of a sequence the radio answers a client: as built, or reversed under the variation
// reversedSequences. Only a client's answer turns: the radio reading its own servants keeps the
// order they built.
#include "CF.hh"
#include "common/CallInterceptor.h"
#include "common/Variations.h"

namespace simradio {

template <class Sequence>
void inAnswerOrder(Sequence& sequence) {
  if (!CallInterceptor::servingClient() || !Variations::on(variation::kReversedSequences)) return;
  const Sequence built(sequence);
  const auto n = built.length();
  for (decltype(sequence.length()) i = 0; i < n; ++i) sequence[i] = built[n - 1 - i];
}

// A query of every property (an empty list) answered in the answer order: made at the start of a
// PropertySet's query, it turns what the query filled in when the servant returns.
class QueryAnswerOrder {
 public:
  explicit QueryAnswerOrder(CF::Properties& properties)
      : properties_(properties), every_(properties.length() == 0) {}
  ~QueryAnswerOrder() {
    if (every_) inAnswerOrder(properties_);
  }
  QueryAnswerOrder(const QueryAnswerOrder&) = delete;
  QueryAnswerOrder& operator=(const QueryAnswerOrder&) = delete;

 private:
  CF::Properties& properties_;
  const bool every_;
};

}  // namespace simradio
