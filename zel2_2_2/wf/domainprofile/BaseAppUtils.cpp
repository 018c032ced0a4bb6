/*
 * Turns a SAD file and an operator's id list into the component ids to work on, and finds the SPD
 * and the Resource for a component. selectComponentIds drives the id functions: it reads the SAD
 * ids, parses the typed ones and matches the two lists, or takes the SAD ids directly when the
 * operator typed none. Results travel through the caller's output arguments, while the return
 * value carries a status with 0 for success. Sequences handed in to be filled by matching must
 * already be allocated.
 */
#include "wf/domainprofile/BaseAppUtils.h"

#include <vector>

#include "Utils/ExceptionLadder.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wf/Utils/FileHelper.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/ZelUtils.h"
#include "wrappers/WaveformDomainStatusTable.h"

namespace BaseAppUtils {

namespace {

using Codes = WaveformDomainStatusTable;

// The sequence is dereferenced at once, so the _var must own one already. Assigning a const char*
// to a string element makes a copy, so the sequence does not depend on the vector afterwards.
void copyInto(const std::vector<std::string>& ids, CF::StringSequence_var& sequence) {
  sequence->length(static_cast<CORBA::ULong>(ids.size()));
  for (CORBA::ULong i = 0; i < ids.size(); ++i) sequence[i] = ids[i].c_str();
}

}  // namespace

uint32_t narrowToResource(CORBA::Object_var& object, CF::Resource_var& resource,
                          CResultsString& results) {
  const TraceScope trace("BaseAppUtils::narrowToResource", __FILE__, __LINE__, results);
  // Set to nil before the narrow, so that an exception cannot leave the caller with a reference
  // from an earlier call.
  resource = CF::Resource::_nil();
  try {
    resource = CF::Resource::_narrow(object.in());
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
  // A nil result is not an exception: _narrow returns it for an object of another type and also
  // for a nil object, so it needs its own check.
  if (CORBA::is_nil(resource.in())) {
    results << CLogMsg::ERR << "Failed to narrow to a Resource object\n";
    return Codes::kNotAResource;
  }
  results << CLogMsg::INF << "Successfully narrowed to a Resource object.\n";
  return 0;
}

uint32_t findComponentSPD(std::string sadFile, std::string componentId, std::string& spdPath,
                          std::string& errorText, CResultsString& results) {
  const TraceScope trace("BaseAppUtils::findComponentSPD", __FILE__, __LINE__, results);
  std::string fileName;
  uint32_t status = 0;
  {
    XMLUtilsInterface xml;
    status = xml.getSPDFileNameForComponentId(sadFile, componentId, fileName, results);
  }
  // The path is resolved even when the lookup failed, so the status, not spdPath, tells whether an
  // SPD was found. errorText is written only on failure and otherwise keeps its content.
  FileHelper().resolveRelativePath(sadFile, fileName, spdPath, results);
  results << CLogMsg::DBG << "\nSPD name:  " << spdPath << "\n ";
  if (status != 0) errorText = "cannot find SPD for component id";
  return status;
}

uint32_t getSadComponentIds(std::string sadFile, CF::StringSequence_var& ids,
                            CResultsString& results) {
  const TraceScope trace("BaseAppUtils::getSadComponentIds", __FILE__, __LINE__, results);
  uint32_t status = 0;
  {
    XMLUtilsInterface xml;
    status = xml.getSadComponentInstantiationIds(sadFile, ids, results);
  }
  results << CLogMsg::INF
          << "\nThe number of component IDs returned: " << static_cast<unsigned long>(ids->length())
          << "\n";
  // An empty result takes precedence over the reader's status: a failed read without ids gives
  // kNoSadComponentIds, and the reader's own code is returned only if ids are present.
  if (ids->length() == 0) {
    results << CLogMsg::WRN << "\n No component instantiation IDs found in SAD file\n";
    return Codes::kNoSadComponentIds;
  }
  return status;
}

uint32_t parseUserComponentIds(const std::string& idList, CF::StringSequence_var& ids,
                               CResultsString& results) {
  const TraceScope trace("BaseAppUtils::parseUserComponentIds", __FILE__, __LINE__, results);
  // The new sequence replaces and frees whatever the _var held, so even the early return below
  // leaves a valid, empty sequence.
  ids = new CF::StringSequence;
  std::vector<std::string> tokens;
  FileHelper().tokenize(idList, tokens, ";", results);
  if (tokens.empty()) {
    results << CLogMsg::DBG << "\n << No user component IDs defined.\n ";
    return Codes::kUserIdsInvalid;
  }
  for (const auto& token : tokens)
    results << CLogMsg::DBG << "\n << The comp ID: " << token << "\n";
  copyInto(tokens, ids);
  return 0;
}

uint32_t matchComponentIds(CF::StringSequence_var& userIds, CF::StringSequence_var& sadIds,
                           CF::StringSequence_var& matched, CF::StringSequence_var& unmatched,
                           CResultsString& results) {
  const TraceScope trace("BaseAppUtils::matchComponentIds", __FILE__, __LINE__, results);
  // This start value survives only if the loop never runs. For user ids A and X against SAD ids A
  // and B, A sets the status to 0, then the missing X turns it into kUserIdsNotMatched, with A in
  // matched and X in unmatched. An id typed twice is listed twice.
  uint32_t status = Codes::kUserIdsInvalid;
  std::vector<std::string> found;
  std::vector<std::string> missing;
  for (CORBA::ULong i = 0; i < userIds->length(); ++i) {
    const std::string id = userIds[i].in();
    bool inSad = false;
    for (CORBA::ULong j = 0; j < sadIds->length() && !inSad; ++j) inSad = id == sadIds[j].in();
    if (inSad) {
      status = 0;
      found.push_back(id);
    } else {
      results << CLogMsg::WRN << id << " was not found in the SAD file."
              << "\n";
      missing.push_back(id);
    }
  }
  if (!found.empty()) copyInto(found, matched);
  if (!missing.empty()) {
    status = Codes::kUserIdsNotMatched;
    copyInto(missing, unmatched);
  }
  return status;
}

uint32_t selectComponentIds(const std::string& sadFile, const std::string& idList,
                            CF::StringSequence_var& matched, CF::StringSequence_var& unmatched,
                            CResultsString& results) {
  const TraceScope trace("BaseAppUtils::selectComponentIds", __FILE__, __LINE__, results);
  bool empty = false;
  // Mode 1 makes the list optional. Only the flag matters here, so the returned status is dropped.
  ZelUtils::checkParamEmpty(idList, 1, empty, results);
  if (empty) return getSadComponentIds(sadFile, matched, results);
  CF::StringSequence_var sadIds = new CF::StringSequence;
  CF::StringSequence_var userIds = new CF::StringSequence;
  const uint32_t status = getSadComponentIds(sadFile, sadIds, results);
  if (status != 0) return status;
  // The status can be ignored: without tokens userIds is empty, and matchComponentIds then returns
  // the same kUserIdsInvalid.
  parseUserComponentIds(idList, userIds, results);
  return matchComponentIds(userIds, sadIds, matched, unmatched, results);
}

}  // namespace BaseAppUtils
