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
    ownMountPoints_.assign(std::begin(mountPoints), std::end(mountPoints));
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
      if (mounted[i]) ownFileSystems_.push_back(fileSystem);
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
    // then sums a mount less or more. Totals short of the sums by the figures of mounts of the
    // radio's own (the station's stay) are measured again; totals above them are too, but as a
    // mount neither read listed cannot be told from a wrong answer, totals that then fall within
    // the sums judge nothing. Any other mismatch, or one that stays, fails. A measurement whose
    // reads of the mounts do not list one set of mounts (each mount point with one file system)
    // summed other mounts than each other: it judges nothing.
    int changing = 0;
    bool aboveOnce = false;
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
      Totals totals;
      const bool wellFormed = readTotals(properties, totals, results);
      if (first)
        CallJudgement::report(results, "OE0586",
                              CallJudgement::verdictOf(wellFormed).restsOn(queried));
      if (!wellFormed) return Codes::kWrongQueryProperties;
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

      const Place size = placeTotal("SIZE", totals.size, before.size, after.size, 0, results);
      const Place space = placeTotal("AVAILABLE_SPACE", totals.space, before.space, after.space,
                                     kAvailableSpaceTolerance, results);
      if (size == Place::within && space == Place::within) {
        if (aboveOnce) {
          results << CLogMsg::WRN << "The FileManager's query() answered a total above the sums "
                  << "of its FileSystems read around it, and then totals within them: a mount "
                     "that neither read of getMounts() listed may have come for that query "
                     "(another client's doing), or query() answered wrongly. OE0585 is not "
                     "judged.\n";
          return Codes::kTotalsUnsettled;
        }
        CallJudgement::report(results, "OE0585", CallJudgement::Verdict::Passed.restsOn(measured));
        return 0;
      }
      const bool above = size != Place::below && space != Place::below;
      const bool away = !above && mountsAwayExplain(totals, before, after);
      if (judging || (!above && !away)) {
        const bool sizeOff = size != Place::within;
        const uint32_t code = sizeOff ? Codes::kSizeNotSummed : Codes::kAvailableSpaceNotSummed;
        results << CLogMsg::ERR << "The FileManager's reported total for "
                << (sizeOff ? "SIZE" : "AVAILABLE_SPACE")
                << " does NOT match the sum of the individual FileSystems.\n";
        if (!judging)
          results << CLogMsg::ERR << "No mount of the radio's going away meanwhile gives those "
                  << "totals.\n";
        LogErrorMessage(code, results);
        CallJudgement::report(results, "OE0585", CallJudgement::Verdict::Failed.restsOn(measured));
        return code;
      }
      aboveOnce = aboveOnce || above;
      results << CLogMsg::INF << "Measuring again: a mount may have "
              << (above ? "come" : "gone") << " meanwhile.\n";
    }
  }

  // The FileManager's two totals.
  struct Totals {
    CORBA::ULongLong size = 0;
    CORBA::ULongLong space = 0;
  };

  // The totals of an answer asked for SIZE and AVAILABLE_SPACE: each once, an unsigned long long;
  // false, said in an ERR line, otherwise.
  static bool readTotals(const CF::Properties& answer, Totals& totals, CResultsString& results) {
    if (answer.length() != 2) {
      results << CLogMsg::ERR << "Expected a two properties in the returned sequence, received "
              << answer.length() << " properties.\n";
      return false;
    }
    bool sizeRead = false;
    bool spaceRead = false;
    for (CORBA::ULong i = 0; i < 2; ++i) {
      const std::string id = answer[i].id.in();
      const bool isSize = id == "SIZE";
      if ((!isSize && id != "AVAILABLE_SPACE") || (isSize ? sizeRead : spaceRead)) {
        results << CLogMsg::ERR << "The query() answer holds " << id
                << " where SIZE and AVAILABLE_SPACE were asked, each once.\n";
        return false;
      }
      if (!(answer[i].value >>= (isSize ? totals.size : totals.space))) {
        results << CLogMsg::ERR << "The value returned for " << id
                << " property was not an ULongLong.\n";
        return false;
      }
      (isSize ? sizeRead : spaceRead) = true;
    }
    return true;
  }

  // Where a total of the FileManager lies against the sums read before and after it.
  enum class Place { below, within, above };
  static bool inRange(CORBA::ULongLong value, CORBA::ULongLong low, CORBA::ULongLong high,
                      CORBA::ULongLong tolerance) {
    return value >= (low > tolerance ? low - tolerance : 0) && value <= high + tolerance;
  }
  static Place placeTotal(const char* id, CORBA::ULongLong value, CORBA::ULongLong sumBefore,
                          CORBA::ULongLong sumAfter, CORBA::ULongLong tolerance,
                          CResultsString& results) {
    const std::string name = id;
    results << CLogMsg::INF << "Verify the returned " << name
            << " is the sum of all FileSystems.\n";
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
    if (inRange(value, low, high, tolerance)) {
      results << CLogMsg::INF << "The FileManager's reported total for " << name
              << (tolerance != 0 ? " is within the acceptable range around the sum of the "
                                   "individual FileSystems.\n"
                                 : " matches the sum of the individual FileSystems.\n");
      return Place::within;
    }
    results << CLogMsg::INF << "The FileManager's reported total for " << name
            << " is outside the sums of the individual FileSystems read around it.\n";
    return value > high ? Place::above : Place::below;
  }

  // One mount as a read of getMounts listed it: a mount point and the file system mounted there,
  // with the figure that file system answered.
  struct Mount {
    std::string mountPoint;
    CF::FileSystem_var fileSystem;
    CORBA::ULongLong figure = 0;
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
  // Whether the totals are the sums read around them less the figures of some mounts of the
  // radio's, both totals the same mounts': what the FileManager sums while another client's mounts
  // are away. The station's own mounts are its test's, which no other client takes away.
  bool mountsAwayExplain(const Totals& totals, const Sums& before, const Sums& after) const {
    std::vector<std::size_t> radios;
    for (std::size_t i = 0; i < before.sizeMounts.size(); ++i)
      if (!isOwnMount(before.sizeMounts[i].mountPoint)) radios.push_back(i);
    // More mounts than that is no radio's; their going is not worked out.
    if (radios.empty() || radios.size() > 16) return false;
    for (unsigned long set = 1; set < (1UL << radios.size()); ++set) {
      CORBA::ULongLong sizeLow = 0, sizeHigh = 0, spaceLow = 0, spaceHigh = 0;
      for (std::size_t bit = 0; bit < radios.size(); ++bit) {
        if (!(set & (1UL << bit))) continue;
        const std::size_t i = radios[bit];
        sizeLow += std::min(before.sizeMounts[i].figure, after.sizeMounts[i].figure);
        sizeHigh += std::max(before.sizeMounts[i].figure, after.sizeMounts[i].figure);
        spaceLow += std::min(before.spaceMounts[i].figure, after.spaceMounts[i].figure);
        spaceHigh += std::max(before.spaceMounts[i].figure, after.spaceMounts[i].figure);
      }
      if (less(totals.size, std::min(before.size, after.size), std::max(before.size, after.size),
               sizeLow, sizeHigh, 0) &&
          less(totals.space, std::min(before.space, after.space),
               std::max(before.space, after.space), spaceLow, spaceHigh, kAvailableSpaceTolerance))
        return true;
    }
    return false;
  }
  // Whether value is a sum in [low, high] less a part in [partLow, partHigh], within tolerance.
  static bool less(CORBA::ULongLong value, CORBA::ULongLong low, CORBA::ULongLong high,
                   CORBA::ULongLong partLow, CORBA::ULongLong partHigh,
                   CORBA::ULongLong tolerance) {
    const CORBA::ULongLong least = low > partHigh ? low - partHigh : 0;
    const CORBA::ULongLong most = high > partLow ? high - partLow : 0;
    return inRange(value, least, most, tolerance);
  }
  bool isOwnMount(const std::string& mountPoint) const {
    for (const std::string& own : ownMountPoints_)
      if (FileManagerInterface::isMountPoint(mountPoint.c_str(), own)) return true;
    return false;
  }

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

  // The property summed over the mounts one read of getMounts lists; listed: those mounts, sorted
  // by mount point.
  uint32_t sumFileSystemProperty(std::string name, CResultsString& results, CORBA::ULongLong& sum,
                                 Mounts& listed) {
    sum = 0;
    listed.clear();
    CF::FileManager::MountSequence_var mounts;
    const CommunicationWatch called;
    uint32_t code = fileManager.getMounts(mounts.out(), results);
    VerdictBasis blamed;
    if (code == 0 && mountsAmiss(mounts.in(), called, blamed, results)) {
      FileUtility::reportOfRadio(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(blamed),
                                 called);
      return Codes::kGetMountsAmiss;
    }
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0580", code, called, results);
    if (code != 0) return code;
    CF::Properties properties;
    for (CORBA::ULong n = 0; n < mounts->length(); ++n) {
      const std::string mountPoint = mounts[n].mountPoint.in();
      results << CLogMsg::DBG << "MountPoint " << n + 1 << ") " << mountPoint << "\n";
      FileSystemInterface fileSystem;
      fileSystem.initializeInterface(CF::FileSystem::_duplicate(mounts[n].fs.in()), results);
      askFor(properties, {name.c_str()});
      const CommunicationWatch called;
      code = fileSystem.query(properties, results);
      if (code != 0) {
        FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "SCA568", code, called, results);
        LogErrorMessage(code, results);
        results << CLogMsg::ERR << "Unable to verify FileManager due to FileSystem issue.\n";
        return code;
      }
      // The file system was asked for one property by its id: an answer of another form is its
      // query's own fault, whatever the figures it holds.
      CORBA::ULongLong value = 0;
      const char* problem =
          properties.length() != 1        ? " did not return the single requested property.\n"
          : name != properties[0].id.in() ? " did not return the correct requested property.\n"
          : !(properties[0].value >>= value)
              ? " did not return the correct data type for the requested "
                "property.\n"
              : nullptr;
      FileUtility::reportOfRadio(results, "SCA568",
                                 CallJudgement::verdictOf(problem == nullptr).restsOn(called),
                                 called);
      if (problem) {
        results << CLogMsg::ERR << "The query() of the FileSystem at mountPoint " << mountPoint
                << problem << "Unable to verify FileManager due to FileSystem issue.\n";
        return Codes::kMountedFileSystemQueryFailed;
      }
      results << CLogMsg::DBG << "Size " << value << "\n";
      sum += value;
      listed.push_back(
          {mountPoint, CF::FileSystem::_duplicate(mounts[n].fs.in()), value});
    }
    std::stable_sort(listed.begin(), listed.end(), [](const Mount& one, const Mount& other) {
      return one.mountPoint < other.mountPoint;
    });
    results << CLogMsg::INF << "The total " << name << " is: " << sum << ".\n";
    return 0;
  }

  // Whether a read of the mounts is amiss: a mount point listed twice or a nil file system, or a
  // mount of the station's listed again after an earlier read left it out (no one but the station
  // mounts its file systems). blamed is then the read at fault: this one, or the one that left
  // the mount out. A mount left out and never listed again is gone (the FileManager may drop a
  // mount): that judges nothing.
  bool mountsAmiss(const CF::FileManager::MountSequence& mounts, const CommunicationWatch& read,
                   VerdictBasis& blamed, CResultsString& results) {
    if (FileManagerInterface::tableAmiss(mounts, results)) {
      blamed = read.calls();
      return true;
    }
    for (std::size_t i = 0; i < ownFileSystems_.size(); ++i) {
      const bool listed =
          FileManagerInterface::lists(mounts, ownMountPoints_[i], ownFileSystems_[i].in());
      if (!listed && !missing_.named()) {
        missing_ = read.calls();
        missingMount_ = ownMountPoints_[i];
      } else if (listed && missingMount_ == ownMountPoints_[i]) {
        results << CLogMsg::ERR << "A read of the FileManager's mounts (getMounts) left out "
                << missingMount_ << ", where the station's Kivo FileSystem stayed mounted: a "
                << "later read lists it again.\n";
        blamed = missing_;
        return true;
      }
    }
    return false;
  }

  // The mount points of the station's own file systems, and the file systems mounted there.
  std::vector<std::string> ownMountPoints_;
  std::vector<CF::FileSystem_var> ownFileSystems_;
  // The first read of the mounts that left one of the station's out, and that mount point.
  VerdictBasis missing_;
  std::string missingMount_;
};

const TestRegistrar<FileManagerQuery> reg("FileManager query", {"OE0585", "OE0586"});

}  // namespace
