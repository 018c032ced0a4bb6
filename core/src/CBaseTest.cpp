#include "CBaseTest.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "CoreStatusCodes.h"

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

char* skipLeading(char* field) {
  while (*field && (isBlank(*field) || *field == '(')) ++field;
  return field;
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
CBaseTest::CBaseTest(const CBaseTest&) {}
CBaseTest& CBaseTest::operator=(const CBaseTest&) { return *this; }
CBaseTest::~CBaseTest() noexcept(false) {}

char* CBaseTest::nextField(char* params) {
  // strtok's rules (runs of commas count as one), with the position kept in this object.
  if (!params && !m_parsePosition) return nullptr;
  return strtok_r(params, ",", &m_parsePosition);
}

uint32_t CBaseTest::getIntegerParameter(uint32_t* value, char* params) {
  unsigned long wide = 0;
  const uint32_t status = getIntegerParameter(&wide, params);
  if (value) *value = static_cast<uint32_t>(wide);
  return status;
}

uint32_t CBaseTest::getIntegerParameter(unsigned long* value, char* params) {
  if (value) *value = 0;
  char* field = nextField(params);
  if (!field) return kCoreMissingParameter;
  const unsigned long number = std::strtoul(skipLeading(field), nullptr, 0);
  if (value) *value = number;
  return 0;
}

uint32_t CBaseTest::getStringParameter(char** value, char* params) {
  if (value) *value = nullptr;
  char* field = nextField(params);
  if (!field) return kCoreMissingParameter;
  if (value) *value = trim(field);
  return 0;
}

uint32_t CBaseTest::getStringParameter(std::string& value, char* params) {
  char* field = nullptr;
  const uint32_t status = getStringParameter(&field, params);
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
  value = std::strcmp(field, "true") == 0 || std::strcmp(field, "yes") == 0 ||
          std::strcmp(field, "1") == 0;
  return 0;
}

bool CBaseTest::checkParameterEnd(char* params) {
  char* field = nextField(params);
  if (!field) return true;
  while (*field && (isBlank(*field) || *field == ')')) ++field;
  return *field == '\0';
}
