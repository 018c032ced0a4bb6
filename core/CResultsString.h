#pragma once
// The result text of a test run or of an ORB start-up. Not a buffer read at the end: every complete
// line goes at once to the test manager as a log message at the level current when its line feed is
// written.
#include <cstdint>
#include <ostream>
#include <string>

#include <omniORB4/CORBA.h>

#include "CLogMsg.h"
#include "CaseInsensitiveString.h"
#include "VerdictBasis.h"

class CResultsString {
 public:
  enum TIntegerBase : int32_t { DECIMAL_BASE = 0, HEX_BASE = 1, BINARY_BASE = 2, CHAR_BASE = 3 };
  typedef CResultsString& (*Manipulator)(CResultsString&);

  CResultsString();
  CResultsString(const char* message);
  CResultsString(const CResultsString& other);
  virtual ~CResultsString();

  // Writes the message text (not the lines).
  virtual void StreamOut(std::ostream& out) const;

  void SetIntegerBase(TIntegerBase base);
  TIntegerBase IntegerBase() const;
  void SetLogLevel(CLogMsg::ELevel level);
  CLogMsg::ELevel LogLevel() const;
  void SetStatusCode(uint32_t code);
  uint32_t StatusCode() const;
  void SetTimestampOn(bool on);
  bool TimeStampOn() const;
  std::string Message() const;
  void Clear();

  // Sends a PASSED or FAILED verdict; a PRIMARY one counts a use of each named requirement by the
  // current test. UNTESTED is dropped.
  void ReportReq(CLogMsg::EReqType type, const std::string& requirement,
                 CLogMsg::EReqStatus status);
  // The same, with the calls the verdict rests on (VerdictBasis.h).
  void ReportReq(CLogMsg::EReqType type, const std::string& requirement, CLogMsg::EReqStatus status,
                 const VerdictBasis& basis);
  // The same; an UNTESTED PRIMARY requirement's reason is kept for the line the end of the run
  // writes about every requirement that got no verdict ("a call went unanswered").
  void ReportReq(CLogMsg::EReqType type, const std::string& requirement, CLogMsg::EReqStatus status,
                 const std::string& reason);

  CResultsString& operator=(const char* text);
  CResultsString& operator=(const std::string& text);
  CResultsString& operator=(const CResultsString& other);
  CResultsString& operator+=(const std::string& text);

  CResultsString& operator<<(TIntegerBase base);
  CResultsString& operator<<(CLogMsg::ELevel level);
  CResultsString& operator<<(Manipulator manipulator);
  CResultsString& operator<<(const char* text);
  CResultsString& operator<<(const std::string& text);
  CResultsString& operator<<(const ci_string& text);
  // Appends the other object's message text to this message text; no line is sent.
  CResultsString& operator<<(const CResultsString& other);

  CResultsString& operator<<(char value);
  CResultsString& operator<<(signed char value);
  CResultsString& operator<<(unsigned char value);
  CResultsString& operator<<(short value);
  CResultsString& operator<<(unsigned short value);
  CResultsString& operator<<(int value);
  CResultsString& operator<<(unsigned int value);
  // long is 64 bits here: a value that fits 32 bits prints in the 32-bit formats, a wider one in
  // the 64-bit formats, so nothing is cut off.
  CResultsString& operator<<(long value);
  CResultsString& operator<<(unsigned long value);
  CResultsString& operator<<(long long value);
  CResultsString& operator<<(unsigned long long value);
  CResultsString& operator<<(float value);
  CResultsString& operator<<(double value);
  CResultsString& operator<<(const CORBA::Any& value);

 private:
  void AddToMessageLine(const std::string& line);
  void SplitCurrentLine();
  void append(const std::string& text);
  void insertHexNumber(uint64_t value, int bits);
  void insertBinaryNumber(uint64_t value, int bits);
  void insertUnsigned(uint64_t value, int bits);
  void insertSigned(int64_t value, int bits);
  static std::string I64ToAscii(int64_t value, int radix);
  static std::string UI64ToAscii(uint64_t value, int radix);

  TIntegerBase m_integerBase;
  CLogMsg::ELevel m_logLevel;
  uint32_t m_statusCode;
  bool m_timeStampOn;
  std::string m_currentLine;
  std::string m_message;
};

// Ends the current line (also an empty one), which sends it.
CResultsString& endl(CResultsString& results);
