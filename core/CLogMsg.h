#pragma once
// A log message handed to the test manager's callback. The test manager reads the fields directly,
// so their order and widths are shared with it.
#include <cstdint>
#include <string>

class CLogMsg {
 public:
  enum ELevel : int32_t { SYS = 0, REQ = 1, FSD = 2, DBG = 3, INF = 4, WRN = 5, EXP = 6, ERR = 7 };
  enum EReqType : int32_t { PRIMARY_REQUIREMENT = 0, SECONDARY_REQUIREMENT = 1 };
  enum EReqStatus : int32_t { PASSED = 0, FAILED = 1, UNTESTED = 2 };

  explicit CLogMsg(ELevel level);
  virtual ~CLogMsg();
  // The printable text; the time-stamp part follows setShowTime.
  virtual std::string getMsgText() const;

  // Switches the time-stamp part of every message text (on at load).
  static void setShowTime(bool on);
  static bool showTime();

  static const char* levelName(ELevel level);
  static const char* reqTypeName(EReqType type);
  static const char* reqStatusName(EReqStatus status);

  ELevel m_level;
  std::string m_timeStamp;   // local "%H:%M:%S" + ":" + "%03d" milliseconds
  int32_t m_sequenceNumber;  // process-wide, the first message has 1
  std::string m_testName;    // left empty by Core; the test manager fills it
};
