#pragma once
// Which components of an installed application a waveform test works on, and how it reaches them:
// the component instantiation ids of the SAD, or those the operator typed (";" between them)
// matched against the SAD; the SPD of one component; the narrowing of a component's object to a
// Resource. The functions keep no state; each writes its lines into the caller's results.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"

namespace BaseAppUtils {

// 0, or 0x8000020D with `resource` nil; an exception gives the ladder's code.
uint32_t narrowToResource(CORBA::Object_var& object, CF::Resource_var& resource,
                          CResultsString& results);
// The SPD path beside the SAD; on failure the reader's code and `errorText` set.
uint32_t findComponentSPD(std::string sadFile, std::string componentId, std::string& spdPath,
                          std::string& errorText, CResultsString& results);
// Every component instantiation id of the SAD, in document order; 0x80000204 for none.
uint32_t getSadComponentIds(std::string sadFile, CF::StringSequence_var& ids,
                            CResultsString& results);
// The ";"-separated ids, no empty one, blanks kept; 0x80000203 for none.
uint32_t parseUserComponentIds(const std::string& idList, CF::StringSequence_var& ids,
                               CResultsString& results);
// 0 when every user id is a SAD id (case-sensitive), 0x80000205 when one is not (the others are
// matched still), 0x80000203 when there is no user id. A list left empty is not touched.
uint32_t matchComponentIds(CF::StringSequence_var& userIds, CF::StringSequence_var& sadIds,
                           CF::StringSequence_var& matched, CF::StringSequence_var& unmatched,
                           CResultsString& results);
// The operator's "Empty Param" selects every SAD id.
uint32_t selectComponentIds(const std::string& sadFile, const std::string& idList,
                            CF::StringSequence_var& matched, CF::StringSequence_var& unmatched,
                            CResultsString& results);

}  // namespace BaseAppUtils
