// The FileManager answers query for SIZE and AVAILABLE_SPACE, one at a time and together, with the
// sums of the same properties over every file system mounted on it, as they stand between the
// sums read right before and right after its answer.
#include <algorithm>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

using Codes = FileManagerStatusTable;

const CORBA::ULongLong kAvailableSpaceTolerance = 1048576;
// How many times the FileManager's totals are measured before a mismatch is judged. A mount
// another client takes away half the time on a radio answering late is away at the FileManager's
// own query, and not at the sums read around it, in about one measurement in four.
const int kMeasurements = 6;

void askFor(CF::Properties& properties, std::initializer_list<const char*> ids) {
  properties.length(static_cast<CORBA::ULong>(ids.size()));
  CORBA::ULong i = 0;
  for (const char* id : ids) {
    properties[i].id = id;
    properties[i++].value <<= static_cast<CORBA::Long>(0);
  }
}

class FileManagerQuery : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving the DMD or DCD for the FileManager.\n",
        "Unexpected parameters in list.\n",
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerQuery(identifier, lines);
        },
        results);
  }

  uint32_t fileManagerQuery(const std::string& identifier, CResultsString& results) {
    if ((status = obtainFileManager(identifier, results)) != 0) return status;
    const std::string mountPoints[] = {kMountPoint, std::string(kMountPoint) + "2"};
    Servant servants[2];
    bool mounted[2] = {};
    results << CLogMsg::INF << "Mount a Kivo FileSystem on the FileManager under test.\n";
    for (int i = 0; i < 2 && status == 0; ++i) {
      if (i == 1)
        results << CLogMsg::INF
                << "Mount a second Kivo FileSystem on the FileManager under test.\n";
      CF::FileSystem_var fileSystem;
      status = mountKivoFileSystem(mountPoints[i], servants[i], results, fileSystem);
      mounted[i] = status == 0;
    }
    for (int i = 0; i < 2 && status == 0; ++i) {
      results << CLogMsg::INF
              << (i == 0 ? "Configure the Kivo FileSystem to FS_NORMAL_MODE mode.\n"
                         : "Configure the second Kivo FileSystem to FS_NORMAL_MODE mode.\n");
      if ((status = setKivoFileSystemMode(KivoFileSystem::FS_NORMAL_MODE, servants[i], results)))
        results << CLogMsg::ERR << "Failed to configure the Kivo FileSystem.\n";
    }
    if (status == 0) status = checkQueries(results);
    for (int i = 0; i < 2; ++i) {
      if (!mounted[i]) continue;
      results << CLogMsg::INF << "Unmount the Kivo FileSystem from the FileManager.\n";
      const uint32_t code = unmountKivoFileSystem(mountPoints[i], &servants[i], results);
      if (status == 0) status = code;
    }
    return status;
  }

 private:
  uint32_t checkQueries(CResultsString& results) {
    CF::Properties properties;
    for (const char* id : {"SIZE", "AVAILABLE_SPACE"}) {
      askFor(properties, {id});
      results << CLogMsg::INF << "Set the fileSystemProperties id to " << id << ".\n"
              << "Call query() and verify the property is returned .\n";
      if (const uint32_t code = queryOne(properties, id, results)) return code;
    }
    // Other writers of the disks move the file systems' figures while they are read: the
    // FileManager's are judged against the sums read right before and right after them. Another
    // client's mount may also go and come back between those reads and the FileManager's own, which
    // then sums a mount less or more: a figure outside the sums is measured again, and judged when
    // it stays outside. A measurement whose reads of the mounts do not list one set of mounts
    // (each mount point with one file system) summed other mounts than each other: it judges
    // nothing.
    int changing = 0;
    for (int measurement = 1;; ++measurement) {
      const bool judging = measurement == kMeasurements;
      // The sums read around the FileManager's figures, and its query: what OE0585 judges.
      const CommunicationWatch measured;
      Sums before;
      if (const uint32_t code = sumFileSystems(before, results)) return code;
      results << CLogMsg::INF << "Set the fileSystemProperties ids to "
              << "SIZE"
              << " and "
              << "AVAILABLE_SPACE"
              << ".\n";
      askFor(properties, {"SIZE", "AVAILABLE_SPACE"});
      results << CLogMsg::INF << "Call query() and verify the property is returned .\n";
      // The first answer is judged (OE0586); a measurement that cannot be made again judges nothing.
      const bool first = measurement == 1;
      const CommunicationWatch queried;
      if (const uint32_t code =
              first ? query(properties, results) : fileManager.query(properties, results)) {
        if (!first) LogErrorMessage(code, results);
        return code;
      }
      if (properties.length() != 2) {
        results << CLogMsg::ERR << "Expected a two properties in the returned sequence, received "
                << properties.length() << " properties.\n";
        if (first)
          CallJudgement::report(results, "OE0586", CallJudgement::Verdict::Failed.restsOn(queried));
        return Codes::kWrongQueryProperties;
      }
      if (first)
        CallJudgement::report(results, "OE0586", CallJudgement::Verdict::Passed.restsOn(queried));
      Sums after;
      if (const uint32_t code = sumFileSystems(after, results)) return code;
      if (!before.sameMounts(after)) {
        ++changing;
        if (judging) {
          results << CLogMsg::WRN << "The FileManager's mounts kept changing while its totals were "
                  << "measured: " << changing << " of " << kMeasurements
                  << " measurements read other mounts from one read of getMounts() to the next, "
                     "the last among them. OE0585 is not judged.\n";
          return Codes::kMountsKeptChanging;
        }
        results << CLogMsg::INF << "The FileManager's mounts changed while they were read: "
                << "measuring again.\n";
        continue;
      }

      uint32_t code =
          checkTotal(properties, "SIZE", before.size, after.size, 0, judging, measured, results);
      if (code == 0)
        code = checkTotal(properties, "AVAILABLE_SPACE", before.space, after.space,
                          kAvailableSpaceTolerance, judging, measured, results);
      if (code == 0) {
        CallJudgement::report(results, "OE0585", CallJudgement::Verdict::Passed.restsOn(measured));
        return 0;
      }
      if (judging || !isSumMismatch(code)) return code;
      results << CLogMsg::INF << "Measuring again: a mount may have come or gone meanwhile.\n";
    }
  }

  static bool isSumMismatch(uint32_t code) {
    return code == Codes::kSizeNotSummed || code == Codes::kAvailableSpaceNotSummed;
  }

  // One mount as a read of getMounts listed it: a mount point and the file system mounted there.
  struct Mount {
    std::string mountPoint;
    CF::FileSystem_var fileSystem;
  };
  using Mounts = std::vector<Mount>;

  // Whether two reads listed the same mounts: each mount point with the same file system, so that a
  // mount point another file system took over between the reads is told.
  static bool sameMounts(const Mounts& one, const Mounts& other) {
    if (one.size() != other.size()) return false;
    for (std::size_t i = 0; i < one.size(); ++i) {
      if (one[i].mountPoint != other[i].mountPoint) return false;
      const bool oneNil = CORBA::is_nil(one[i].fileSystem.in());
      if (oneNil != CORBA::is_nil(other[i].fileSystem.in())) return false;
      if (!oneNil && !one[i].fileSystem->_is_equivalent(other[i].fileSystem.in())) return false;
    }
    return true;
  }

  // The two properties summed over the FileManager's mounts, with the mounts each read of getMounts
  // listed.
  struct Sums {
    CORBA::ULongLong size = 0;
    CORBA::ULongLong space = 0;
    Mounts sizeMounts;
    Mounts spaceMounts;

    // Whether every read of the mounts, these and other's, listed the same mounts.
    bool sameMounts(const Sums& other) const {
      return FileManagerQuery::sameMounts(sizeMounts, spaceMounts) &&
             FileManagerQuery::sameMounts(other.sizeMounts, other.spaceMounts) &&
             FileManagerQuery::sameMounts(sizeMounts, other.sizeMounts);
    }
  };
  uint32_t sumFileSystems(Sums& sums, CResultsString& results) {
    if (const uint32_t code = sumFileSystemProperty("SIZE", results, sums.size, sums.sizeMounts))
      return code;
    return sumFileSystemProperty("AVAILABLE_SPACE", results, sums.space, sums.spaceMounts);
  }

  // The FileManager's query; a failed call fails OE0586 unless the radio no longer answers.
  uint32_t query(CF::Properties& properties, CResultsString& results) {
    const CommunicationWatch called;
    const uint32_t code = fileManager.query(properties, results);
    if (code == 0) return 0;
    LogErrorMessage(code, results);
    FileUtility::reportCall(CLogMsg::PRIMARY_REQUIREMENT, "OE0586", code, called, results);
    return code;
  }

  uint32_t queryOne(CF::Properties& properties, const char* id, CResultsString& results) {
    const CommunicationWatch queried;
    if (const uint32_t code = query(properties, results)) return code;
    CORBA::ULongLong value = 0;
    if (properties.length() != 1) {
      results << CLogMsg::ERR << "Expected a single property in the returned sequence, received "
              << properties.length() << " properties.\n";
    } else if (std::string(id) != properties[0].id.in()) {
      results << CLogMsg::ERR << "Requested the " << id << " property, received "
              << properties[0].id.in() << ".\n";
    } else if (!(properties[0].value >>= value)) {
      results << CLogMsg::ERR << "The value returned for " << id
              << " property was not an ULongLong.\n";
    } else {
      return 0;
    }
    CallJudgement::report(results, "OE0586", CallJudgement::Verdict::Failed.restsOn(queried));
    return Codes::kWrongQueryProperties;
  }

  // The FileManager's total of the property against the sums over its mounts read before and
  // after it: any value between the two, within tolerance. A mismatch fails OE0585 when judging,
  // else it is only said.
  uint32_t checkTotal(const CF::Properties& answer, const char* id, CORBA::ULongLong sumBefore,
                      CORBA::ULongLong sumAfter, CORBA::ULongLong tolerance, bool judging,
                      const CommunicationWatch& measured, CResultsString& results) {
    const std::string name = id;
    results << CLogMsg::INF << "Verify the returned " << name
            << " is the sum of all FileSystems.\n";
    const CORBA::ULong preferred = name == "SIZE" ? 0 : 1;
    const CORBA::ULong at = name == answer[preferred].id.in() ? preferred : 1 - preferred;
    CORBA::ULongLong value = 0;
    if (!(answer[at].value >>= value)) {
      results << CLogMsg::ERR << "The value returned for " << name
              << " property was not an ULongLong.\n";
      return Codes::kWrongQueryProperties;
    }
    results << CLogMsg::DBG << "FileManager reported " << (name == "SIZE" ? "size" : "space")
            << ": " << value << "; Sum of all FileSystems: " << sumAfter << ".\n";
    if (sumBefore != sumAfter)
      results << CLogMsg::DBG
              << "Sum of all FileSystems before the FileManager's figure: " << sumBefore << ".\n";
    if (tolerance != 0)
      results << CLogMsg::INF << "Allowing for the " << name
              << " to differ from the summed size by + or - " << tolerance << ".\n";
    const CORBA::ULongLong low = std::min(sumBefore, sumAfter);
    const CORBA::ULongLong high = std::max(sumBefore, sumAfter);
    const bool within =
        value >= (low > tolerance ? low - tolerance : 0) && value <= high + tolerance;
    if (within) {
      results << CLogMsg::INF << "The FileManager's reported total for " << name
              << (tolerance != 0 ? " is within the acceptable range around the sum of the "
                                   "individual FileSystems.\n"
                                 : " matches the sum of the individual FileSystems.\n");
      return 0;
    }
    const uint32_t code = tolerance != 0 ? Codes::kAvailableSpaceNotSummed : Codes::kSizeNotSummed;
    if (!judging) {
      results << CLogMsg::INF << "The FileManager's reported total for " << name
              << " is outside the sums of the individual FileSystems read around it.\n";
      return code;
    }
    results << CLogMsg::ERR << "The FileManager's reported total for " << name
            << " does NOT match the sum of the individual FileSystems.\n";
    LogErrorMessage(code, results);
    CallJudgement::report(results, "OE0585", CallJudgement::Verdict::Failed.restsOn(measured));
    return code;
  }

  // The property summed over the mounts one read of getMounts lists; listed: those mounts, sorted
  // by mount point.
  uint32_t sumFileSystemProperty(std::string name, CResultsString& results, CORBA::ULongLong& sum,
                                 Mounts& listed) {
    sum = 0;
    listed.clear();
    CF::FileManager::MountSequence_var mounts;
    const CommunicationWatch called;
    uint32_t code = fileManager.getMounts(mounts.out(), results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0580", code, called, results);
    if (code != 0) return code;
    for (CORBA::ULong n = 0; n < mounts->length(); ++n)
      listed.push_back({mounts[n].mountPoint.in(), CF::FileSystem::_duplicate(mounts[n].fs.in())});
    std::stable_sort(listed.begin(), listed.end(), [](const Mount& one, const Mount& other) {
      return one.mountPoint < other.mountPoint;
    });
    CF::Properties properties;
    for (CORBA::ULong n = 0; n < mounts->length(); ++n) {
      const std::string mountPoint = mounts[n].mountPoint.in();
      results << CLogMsg::DBG << "MountPoint " << n + 1 << ") " << mountPoint << "\n";
      FileSystemInterface fileSystem;
      fileSystem.initializeInterface(CF::FileSystem::_duplicate(mounts[n].fs.in()), results);
      askFor(properties, {name.c_str()});
      const CommunicationWatch called;
      code = fileSystem.query(properties, results);
      FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "SCA568", code, called, results);
      if (code != 0) {
        LogErrorMessage(code, results);
        results << CLogMsg::ERR << "Unable to verify FileManager due to FileSystem issue.\n";
        return code;
      }
      CORBA::ULongLong value = 0;
      const char* problem =
          properties.length() != 1        ? " did not return the single requested property.\n"
          : name != properties[0].id.in() ? " did not return the correct requested property.\n"
          : !(properties[0].value >>= value)
              ? " did not return the correct data type for the requested "
                "property.\n"
              : nullptr;
      if (problem) {
        results << CLogMsg::ERR << "FileSystem at mountPoint " << mountPoint << problem
                << "Unable to verify FileManager due to FileSystem issue.\n";
        return Codes::kMountedFileSystemQueryFailed;
      }
      results << CLogMsg::DBG << "Size " << value << "\n";
      sum += value;
    }
    results << CLogMsg::INF << "The total " << name << " is: " << sum << ".\n";
    return 0;
  }
};

const TestRegistrar<FileManagerQuery> reg("FileManager query", {"OE0585", "OE0586"});

}  // namespace
