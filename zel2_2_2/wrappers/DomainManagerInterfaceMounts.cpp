// The domain FileManager's mount table judged by what the station knows of the domain on its own:
// the device managers registered in it and their labels.
#include <cstring>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileManagerInterface.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"

namespace {

// The first mount point the table lists twice; empty when none is.
std::string repeatedMountPoint(const CF::FileManager::MountSequence& mounts) {
  for (CORBA::ULong i = 0; i < mounts.length(); ++i)
    for (CORBA::ULong j = i + 1; j < mounts.length(); ++j)
      if (std::strcmp(mounts[i].mountPoint.in(), mounts[j].mountPoint.in()) == 0)
        return mounts[i].mountPoint.in();
  return {};
}

}  // namespace

void DomainManagerInterface::judgeMountTable(const CF::FileManager::MountSequence& mounts,
                                             const CommunicationWatch& read, bool listed,
                                             CResultsString& results) {
  const auto fail = [&](const VerdictBasis& basis) {
    CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(basis),
                          CLogMsg::SECONDARY_REQUIREMENT);
  };
  // One mount point holds one file system, whoever mounted what.
  const std::string repeated = repeatedMountPoint(mounts);
  if (!repeated.empty()) {
    results << CLogMsg::ERR << "The FileManager's mount table (getMounts) lists the mount point "
            << repeated << " more than once.\n";
    fail(read.calls());
    return;
  }
  // The device managers are read after the table: a manager registers before the domain mounts
  // its file system, so one the domain lists then has its mount in a table read before.
  const CommunicationWatch known;
  const auto unknown = [&results](const std::string& why) {
    results << CLogMsg::WRN << "Whether the FileManager's getMounts() lists every DeviceManager's "
            << "FileSystem is not known: " << why << "; getMounts gets no verdict from it.\n";
  };
  CF::DomainManager::DeviceManagerSequence_var managers;
  const uint32_t managersRead = deviceManagers(managers.out(), results);
  // The list only names what to look for: its refusal is judged, its entries are not.
  if (managersRead != 0) {
    CallJudgement::report(results, "OE0204",
                          CallJudgement::returnVerdict(managersRead, known, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return unknown("the DomainManager's deviceManagers could not be read");
  }
  bool allKnown = true;
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    DeviceManagerInterface manager;
    std::string mountPoint;
    if (manager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) != 0 ||
        manager.getDomainMountPoint(mountPoint, results) != 0) {
      allKnown = false;
      continue;
    }
    if (FileManagerInterface::lists(mounts, mountPoint)) continue;
    results << CLogMsg::ERR << "The FileManager's mount table (getMounts) lists no FileSystem at "
            << mountPoint << ", where the domain mounts the file system of its registered "
            << "DeviceManager.\n";
    VerdictBasis basis = read.calls();
    basis.add(known.calls());
    fail(basis);
    return;
  }
  if (!allKnown) return unknown("a DeviceManager's label could not be read");
  // The mount point asked for, missing, is said where it was looked for.
  if (listed)
    CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Passed.restsOn(read),
                          CLogMsg::SECONDARY_REQUIREMENT);
}
