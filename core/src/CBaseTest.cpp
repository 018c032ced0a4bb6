/*
 * Reads a test's comma-separated parameter text one field at a time. The first getter call passes
 * the text and later calls pass null, so that parsing goes on from the position kept in
 * m_parsePosition. The getters cut the caller's buffer in place, strip blanks and parentheses, and
 * return kCoreMissingParameter when no field is left. checkParameterEnd then tells whether
 * anything but closing characters follows.
 */
#include "CBaseTest.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "CoreStatusCodes.h"

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

char* skipLeading(char* field) {
  while (*field && (isBlank(*field) || *field == '(')) ++field;
  return field;
}

// What strtoul with a 32-bit unsigned long gives, on any platform: base detection, an optional
// sign (a negative value wraps), and a value past 32 bits saturates at 4294967295 instead of
// being cut to its low bits.
uint32_t toUnsigned32(const char* text) {
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  // Text without a digit here reads as 0, and the getter still reports success.
  if (!std::isdigit(static_cast<unsigned char>(*text))) return 0;
  // strtoull sets errno only on failure, so an old ERANGE would otherwise make a good number
  // saturate.
  errno = 0;
  const unsigned long long magnitude = std::strtoull(text, nullptr, 0);
  if (errno == ERANGE || magnitude > std::numeric_limits<uint32_t>::max())
    return std::numeric_limits<uint32_t>::max();
  const auto value = static_cast<uint32_t>(magnitude);
  // "-1" gives 4294967295.
  return negative ? static_cast<uint32_t>(0u - value) : value;
}

char* trim(char* field) {
  field = skipLeading(field);
  std::size_t length = std::strlen(field);
  while (length > 0 && (isBlank(field[length - 1]) || field[length - 1] == ')'))
    field[--length] = '\0';
  return field;
}
}  // namespace

CBaseTest::CBaseTest() = default;
// The parse position points into the source object's parameter text, so neither copying nor
// assignment carries it over.
CBaseTest::CBaseTest(const CBaseTest&) {}
CBaseTest& CBaseTest::operator=(const CBaseTest&) { return *this; }
CBaseTest::~CBaseTest() noexcept(false) {}

char* CBaseTest::nextField(char* params) {
  // strtok's rules (runs of commas count as one), with the position kept in this object.
  if (!params && !m_parsePosition) return nullptr;
  return strtok_r(params, ",", &m_parsePosition);
}

uint32_t CBaseTest::getIntegerParameter(uint32_t* value, char* params) {
  if (value) *value = 0;
  char* field = nextField(params);
  if (!field) return kCoreMissingParameter;
  const uint32_t number = toUnsigned32(skipLeading(field));
  if (value) *value = number;
  return 0;
}

uint32_t CBaseTest::getIntegerParameter(unsigned long* value, char* params) {
  uint32_t narrow = 0;
  const uint32_t status = getIntegerParameter(&narrow, params);
  if (value) *value = narrow;
  return status;
}

uint32_t CBaseTest::getStringParameter(char** value, char* params) {
  if (value) *value = nullptr;
  char* field = nextField(params);
  if (!field) return kCoreMissingParameter;
  // The result points into the caller's buffer and lives no longer than it.
  if (value) *value = trim(field);
  return 0;
}

uint32_t CBaseTest::getStringParameter(std::string& value, char* params) {
  char* field = nullptr;
  const uint32_t status = getStringParameter(&field, params);
  // Unlike the char** overload, a missing field leaves the value as it was.
  if (status == 0) value = field;
  return status;
}

uint32_t CBaseTest::getBoolParameter(bool& value, char* params) {
  value = false;
  char* field = nullptr;
  const uint32_t status = getStringParameter(&field, params);
  if (status != 0) return status;
  for (char* c = field; *c; ++c)
    *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  // Any other word is false, still with status 0.
  value = std::strcmp(field, "true") == 0 || std::strcmp(field, "yes") == 0 ||
          std::strcmp(field, "1") == 0;
  return 0;
}

bool CBaseTest::checkParameterEnd(char* params) {
  char* field = nextField(params);
  // A last field such as " )" also counts as the end.
  if (!field) return true;
  while (*field && (isBlank(*field) || *field == ')')) ++field;
  return *field == '\0';
}
