/*
 * Turns streamed values into log lines and reports requirement verdicts. Inserted text gathers in
 * m_currentLine; each line feed completes a line, which goes to Core as a message at the current
 * level, while the rest waits for more text. The number base and level stay in force until
 * changed. m_message is a separate store that streaming text does not fill. Verdicts bypass the
 * line buffer and pass through the held-verdict and run-verdict checks before they are sent.
 */
#include "CResultsString.h"

#include <limits>
#include <sstream>

#include "Core.h"
#include "HeldSecondaryVerdicts.h"
#include "RunVerdicts.h"

namespace {
// tk_home; omniORB names kinds only up to tk_local_interface (33).
const int kLastNamedKind = 35;
}  // namespace

CResultsString::CResultsString()
    : m_integerBase(DECIMAL_BASE), m_logLevel(CLogMsg::DBG), m_statusCode(0), m_timeStampOn(true) {}

CResultsString::CResultsString(const char* message) : CResultsString() {
  // Stored as it is: this text is not split into lines or sent to the log.
  if (message) m_message = message;
}

CResultsString::CResultsString(const CResultsString& other) = default;

CResultsString::~CResultsString() {
  try {
    // The line feed completes a line left open, so its text still reaches the log.
    if (!m_currentLine.empty()) append("\n");
  } catch (...) {
    // A destructor must not throw; a failing log callback loses this last line only.
  }
  m_currentLine.clear();
  m_message.clear();
}

void CResultsString::StreamOut(std::ostream& out) const { out << m_message; }

void CResultsString::SetIntegerBase(TIntegerBase base) { m_integerBase = base; }
CResultsString::TIntegerBase CResultsString::IntegerBase() const { return m_integerBase; }

void CResultsString::SetLogLevel(CLogMsg::ELevel level) {
  // The open line is sent first, at the level it was written under. "ab" at INF followed by a
  // switch to ERR gives an INF line "ab"; setting the same level again leaves the line open.
  if (level != m_logLevel && !m_currentLine.empty()) append("\n");
  m_logLevel = level;
}

CLogMsg::ELevel CResultsString::LogLevel() const { return m_logLevel; }
void CResultsString::SetStatusCode(uint32_t code) { m_statusCode = code; }
uint32_t CResultsString::StatusCode() const { return m_statusCode; }
void CResultsString::SetTimestampOn(bool on) { m_timeStampOn = on; }
bool CResultsString::TimeStampOn() const { return m_timeStampOn; }
std::string CResultsString::Message() const { return m_message; }
// Leaves the open line, level, base and status code alone.
void CResultsString::Clear() { m_message.clear(); }

void CResultsString::ReportReq(CLogMsg::EReqType type, const std::string& requirement,
                               CLogMsg::EReqStatus status) {
  ReportReq(type, requirement, status, VerdictBasis());
}

void CResultsString::ReportReq(CLogMsg::EReqType type, const std::string& requirement,
                               CLogMsg::EReqStatus status, const VerdictBasis& basis) {
  // An UNTESTED verdict sends no message; its reason, if given, is noted by the overload that
  // takes one.
  if (status == CLogMsg::UNTESTED) return;
  // A secondary verdict that is taken here goes no further: it is neither submitted to RunVerdicts
  // nor sent.
  if (type == CLogMsg::SECONDARY_REQUIREMENT && HeldSecondaryVerdicts::take(requirement, status, basis))
    return;
  // A refused verdict gives no message and does not count as a use of the requirement.
  if (!RunVerdicts::admit(type, requirement, status)) return;
  CLogReqMsg* message = CoreCreateReqMsg(type, requirement, status);
  // The basis must be on the message before CoreSendMsg takes it.
  message->m_basis = basis;
  if (type == CLogMsg::PRIMARY_REQUIREMENT) testReqIncrUsageForCurrentTest(requirement);
  CoreSendMsg(message);
}

void CResultsString::ReportReq(CLogMsg::EReqType type, const std::string& requirement,
                               CLogMsg::EReqStatus status, const std::string& reason) {
  // Noted before the call below, which returns early for UNTESTED. For other statuses the reason
  // is not used.
  if (status == CLogMsg::UNTESTED && type == CLogMsg::PRIMARY_REQUIREMENT)
    RunVerdicts::noteUntested(requirement, reason);
  ReportReq(type, requirement, status);
}

CResultsString& CResultsString::operator=(const char* text) {
  return *this = std::string(text ? text : "");
}

CResultsString& CResultsString::operator=(const std::string& text) {
  m_message.clear();
  // Replaces an open line without sending it. Complete lines in the new text are sent at once and
  // the tail stays open: "a\nb" sends "a" and keeps "b".
  m_currentLine = text;
  SplitCurrentLine();
  return *this;
}

CResultsString& CResultsString::operator=(const CResultsString& other) = default;

CResultsString& CResultsString::operator+=(const std::string& text) {
  append(text);
  return *this;
}

CResultsString& CResultsString::operator<<(TIntegerBase base) {
  SetIntegerBase(base);
  return *this;
}

CResultsString& CResultsString::operator<<(CLogMsg::ELevel level) {
  SetLogLevel(level);
  return *this;
}

CResultsString& CResultsString::operator<<(Manipulator manipulator) { return manipulator(*this); }

CResultsString& CResultsString::operator<<(const char* text) {
  if (text) append(text);
  return *this;
}

CResultsString& CResultsString::operator<<(const std::string& text) {
  append(text);
  return *this;
}

CResultsString& CResultsString::operator<<(const ci_string& text) {
  append(std::string(text.data(), text.size()));
  return *this;
}

CResultsString& CResultsString::operator<<(const CResultsString& other) {
  // Joins only the stored messages; the other object's open line is not taken over, and nothing is
  // sent.
  m_message += other.m_message;
  return *this;
}

// The base decides the form: 'A' gives "A" in CHAR_BASE, "65" in decimal, "0x41" in hex and
// "01000001" in binary.
CResultsString& CResultsString::operator<<(char value) {
  if (m_integerBase == CHAR_BASE)
    append(std::string(1, value));
  else if (m_integerBase == DECIMAL_BASE)
    insertSigned(static_cast<signed char>(value), 8);
  else
    insertUnsigned(static_cast<unsigned char>(value), 8);
  return *this;
}

CResultsString& CResultsString::operator<<(signed char value) {
  return *this << static_cast<char>(value);
}

CResultsString& CResultsString::operator<<(unsigned char value) {
  // CHAR_BASE has no effect here: 65 prints as "65", not as a character.
  insertUnsigned(value, 8);
  return *this;
}

CResultsString& CResultsString::operator<<(short value) {
  insertSigned(value, 16);
  return *this;
}

CResultsString& CResultsString::operator<<(unsigned short value) {
  insertUnsigned(value, 16);
  return *this;
}

CResultsString& CResultsString::operator<<(int value) {
  insertSigned(value, 32);
  return *this;
}

CResultsString& CResultsString::operator<<(unsigned int value) {
  insertUnsigned(value, 32);
  return *this;
}

CResultsString& CResultsString::operator<<(long value) {
  // The width follows the value, not the platform's long, and shows in hex and binary: -1 gives
  // "0xffffffff", while 4294967296 gives "0x0000000100000000".
  const bool fits =
      value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
  insertSigned(value, fits ? 32 : 64);
  return *this;
}

CResultsString& CResultsString::operator<<(unsigned long value) {
  insertUnsigned(value, value <= std::numeric_limits<uint32_t>::max() ? 32 : 64);
  return *this;
}

CResultsString& CResultsString::operator<<(long long value) {
  insertSigned(value, 64);
  return *this;
}

CResultsString& CResultsString::operator<<(unsigned long long value) {
  insertUnsigned(value, 64);
  return *this;
}

CResultsString& CResultsString::operator<<(float value) {
  return *this << static_cast<double>(value);
}

CResultsString& CResultsString::operator<<(double value) {
  std::ostringstream text;
  // The stream's default precision applies, so 3.14159265 prints as "3.14159"; the integer base
  // plays no part.
  text << value;
  append(text.str());
  return *this;
}

// Prints simple kinds by value and gives others a fixed text or nothing. Each value starts at 0
// before extraction, so a failed extraction would print that.
CResultsString& CResultsString::operator<<(const CORBA::Any& value) {
  CORBA::TypeCode_var type = value.type();
  const CORBA::TCKind kind = type->kind();
  switch (kind) {
    case CORBA::tk_null:
      append("(NULL)");
      break;
    case CORBA::tk_void:
      append("(void)");
      break;
    case CORBA::tk_short: {
      CORBA::Short v = 0;
      value >>= v;
      *this << v;
      break;
    }
    case CORBA::tk_long: {
      CORBA::Long v = 0;
      value >>= v;
      // Called directly to fix the width at 32 bits, whichever C++ type CORBA::Long is.
      insertSigned(v, 32);
      break;
    }
    case CORBA::tk_ushort: {
      CORBA::UShort v = 0;
      value >>= v;
      *this << v;
      break;
    }
    case CORBA::tk_ulong: {
      CORBA::ULong v = 0;
      value >>= v;
      insertUnsigned(v, 32);
      break;
    }
    case CORBA::tk_float: {
      CORBA::Float v = 0;
      value >>= v;
      *this << v;
      break;
    }
    case CORBA::tk_double: {
      CORBA::Double v = 0;
      value >>= v;
      *this << v;
      break;
    }
    case CORBA::tk_char: {
      CORBA::Char v = 0;
      // Char, octet and boolean need these wrappers, as their C++ types cannot reliably be told
      // apart by overloading.
      value >>= CORBA::Any::to_char(v);
      *this << static_cast<char>(v);
      break;
    }
    case CORBA::tk_octet: {
      CORBA::Octet v = 0;
      value >>= CORBA::Any::to_octet(v);
      *this << static_cast<unsigned char>(v);
      break;
    }
    // CORBA::LongLong is long on this platform: print it in the 64-bit formats explicitly.
    case CORBA::tk_longlong: {
      CORBA::LongLong v = 0;
      value >>= v;
      insertSigned(v, 64);
      break;
    }
    case CORBA::tk_ulonglong: {
      CORBA::ULongLong v = 0;
      value >>= v;
      insertUnsigned(v, 64);
      break;
    }
    case CORBA::tk_boolean: {
      CORBA::Boolean v = 0;
      value >>= CORBA::Any::to_boolean(v);
      append(v ? "true" : "false");
      break;
    }
    case CORBA::tk_string: {
      const char* v = nullptr;
      // The Any keeps ownership of the string, so it is not freed here.
      if ((value >>= v) && v) append(v);
      break;
    }
    case CORBA::tk_any:
      append("(any) fix later");
      break;
    case CORBA::tk_TypeCode:
      append("(TypeCode)");
      break;
    case CORBA::tk_Principal:
      append("(Principal)");
      break;
    case CORBA::tk_objref:
    case CORBA::tk_struct:
    case CORBA::tk_union:
    case CORBA::tk_enum:
    case CORBA::tk_local_interface:
      append("(unprintable)");
      break;
    default:
      // A kind up to the limit without a case above, such as tk_sequence, adds nothing.
      if (static_cast<int>(kind) > kLastNamedKind) append("(unprintable)");
      break;
  }
  return *this;
}

void CResultsString::AddToMessageLine(const std::string& line) {
  CoreSendMsg(CoreCreateLoggerMsg(m_logLevel, line));
}

void CResultsString::SplitCurrentLine() {
  std::string::size_type end;
  while ((end = m_currentLine.find('\n')) != std::string::npos) {
    std::string line = m_currentLine.substr(0, end);
    // Removed before it is sent: if sending throws, the destructor does not send the same line
    // again.
    m_currentLine.erase(0, end + 1);
    AddToMessageLine(line);
  }
}

void CResultsString::append(const std::string& text) {
  m_currentLine += text;
  SplitCurrentLine();
}

void CResultsString::insertHexNumber(uint64_t value, int bits) {
  std::string digits = UI64ToAscii(value, 16);
  const std::size_t width = static_cast<std::size_t>(bits / 4);
  // Pads to the full width, one digit for four bits: 255 in 16 bits gives "0x00ff".
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  append("0x" + digits);
}

void CResultsString::insertBinaryNumber(uint64_t value, int bits) {
  std::string digits(static_cast<std::size_t>(bits), '0');
  for (int i = 0; i < bits; ++i) {
    // Bit 0 goes to the last place, so 5 in 8 bits gives "00000101".
    if (value & (uint64_t{1} << i)) digits[static_cast<std::size_t>(bits - 1 - i)] = '1';
  }
  append(digits);
}

void CResultsString::insertUnsigned(uint64_t value, int bits) {
  if (m_integerBase == HEX_BASE)
    insertHexNumber(value, bits);
  else if (m_integerBase == BINARY_BASE)
    insertBinaryNumber(value, bits);
  else
    append(UI64ToAscii(value, 10));
}

void CResultsString::insertSigned(int64_t value, int bits) {
  if (m_integerBase == HEX_BASE || m_integerBase == BINARY_BASE) {
    // Cuts the sign extension to the value's own width: -1 in 16 bits becomes 0xffff. 64 bits is a
    // separate case because shifting by the full width is undefined.
    const uint64_t mask = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    insertUnsigned(static_cast<uint64_t>(value) & mask, bits);
  } else {
    append(I64ToAscii(value, 10));
  }
}

std::string CResultsString::I64ToAscii(int64_t value, int radix) {
  if (value >= 0) return UI64ToAscii(static_cast<uint64_t>(value), radix);
  // Negated as unsigned, because the smallest int64_t has no positive counterpart; its magnitude
  // 9223372036854775808 still prints correctly.
  return "-" + UI64ToAscii(uint64_t{0} - static_cast<uint64_t>(value), radix);
}

std::string CResultsString::UI64ToAscii(uint64_t value, int radix) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  // Runs at least once so that 0 gives "0". Digits come out lowest first and are put in front; the
  // table limits the radix to 2 to 16.
  do {
    text.insert(text.begin(), digits[value % static_cast<uint64_t>(radix)]);
    value /= static_cast<uint64_t>(radix);
  } while (value != 0);
  return text;
}

// Used as a manipulator, it completes the open line and so sends it; with no open text it sends an
// empty line.
CResultsString& endl(CResultsString& results) { return results << "\n"; }
