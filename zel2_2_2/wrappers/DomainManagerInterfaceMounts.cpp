// The domain FileManager's mount table judged by what the station knows of the domain on its own:
// the device managers registered in it and their labels.
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileManagerInterface.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/RefusedStep.h"

bool DomainManagerInterface::judgeMountTable(const CF::FileManager::MountSequence& mounts,
                                             const CommunicationWatch& read,
                                             CResultsString& results) {
  // Taken before the reads below, which only name what to look for.
  const VerdictBasis table = read.calls();
  const auto fail = [&](const VerdictBasis& basis) {
    CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(basis),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return false;
  };
  if (FileManagerInterface::tableAmiss(mounts, results)) return fail(table);
  // The device managers are read after the table: a manager registers before the domain mounts
  // its file system, so one the domain lists then has its mount in a table read before. The reads
  // only name what to look for: a refusal fails them, an answer is judged by the table.
  const CommunicationWatch known;
  const auto unknown = [&results](const std::string& why) {
    results << CLogMsg::WRN << "Whether the FileManager's getMounts() lists every DeviceManager's "
            << "FileSystem is not known: " << why << "; getMounts gets no verdict from it.\n";
    return false;
  };
  CF::DomainManager::DeviceManagerSequence_var managers;
  if (const uint32_t code = deviceManagers(managers.out(), results)) {
    CallJudgement::failRefusedStep(results, "OE0204", code, known);
    return unknown("the DomainManager's deviceManagers could not be read");
  }
  const std::string domainName = OrbContext();
  const char* unread = nullptr;
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    DeviceManagerInterface manager;
    std::string label;
    const CommunicationWatch labelRead;
    if (manager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) != 0) {
      unread = "a DeviceManager's label could not be read";
      continue;
    }
    if (const uint32_t code = manager.label(label, results)) {
      if (labelRead.reachedRadio())
        CallJudgement::failRefusedStep(results, "OE0468", code, labelRead);
      unread = "a DeviceManager's label could not be read";
      continue;
    }
    const std::string mountPoint = "/" + domainName + "/" + label;
    if (!FileManagerInterface::lists(mounts, mountPoint)) {
      results << CLogMsg::ERR << "The FileManager's mount table (getMounts) lists no FileSystem at "
              << mountPoint << ", where the domain mounts the file system of its registered "
              << "DeviceManager " << label << ".\n";
      VerdictBasis basis = table;
      basis.add(known.calls());
      return fail(basis);
    }
    // The file system there is the manager's own, as the manager itself answers it: two managers'
    // file systems listed under each other's labels hold every mount point.
    CF::FileSystem_var own;
    const CommunicationWatch fileSysRead;
    if (const uint32_t code = manager.fileSys(own, results)) {
      if (fileSysRead.reachedRadio())
        CallJudgement::failRefusedStep(results, "SCA469", code, fileSysRead);
      unread = "a DeviceManager's fileSys could not be read";
      continue;
    }
    if (CORBA::is_nil(own.in()) || FileManagerInterface::lists(mounts, mountPoint, own.in()))
      continue;
    results << CLogMsg::ERR << "The FileManager's mount table (getMounts) lists at " << mountPoint
            << " another FileSystem than the fileSys of its registered DeviceManager " << label
            << ".\n";
    VerdictBasis basis = table;
    basis.add(known.calls());
    return fail(basis);
  }
  if (unread) return unknown(unread);
  return true;
}
