/*
 * Copies the family's rows into the shared CStatus table; concurrent callers block until that
 * ends.
 */
#include "Utils/StatusFamily.h"

#include "CStatus.h"

void StatusFamily::registerRows() const {
  std::call_once(registered_, [this] {
    CStatus* table = CStatus::instance();
    for (const StatusRow& row : *this) table->add(row.code, row.text);
  });
}
