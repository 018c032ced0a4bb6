/*
 * Equality goes through one tuple of references, so no string is copied; a field added to the
 * struct but not to the tie is ignored by both operators.
 */
#include "CDocGeneralInfo.h"

#include <tuple>

namespace {
auto fields(const CDocGeneralInfo& g) {
  return std::tie(g.additionalParam, g.comments, g.context, g.endpoint, g.localEndpoint,
                  g.testSetFilename, g.operatorName, g.orb, g.organization, g.operSystem,
                  g.processor, g.scaVersion, g.serialNo, g.useAdditionalParam, g.useEndPoint);
}
}  // namespace

bool CDocGeneralInfo::operator==(const CDocGeneralInfo& other) const {
  return fields(*this) == fields(other);
}
