/*
 * Drains the store from its cursor and joins what passes the filter into larger appends. Hidden
 * entries are consumed too, so they can return only after the cursor is set back.
 */
#include "CLogPump.h"

#include "CLogLevelFilter.h"
#include "CLogMsgs.h"

void CLogPump::PumpLog(CLogMsgs& store, const std::string& filterLevel, bool logMessagePending,
                       const Append& append) {
  if (batch_.capacity() < kBatchReserve) batch_.reserve(kBatchReserve);
  std::string entry;
  while (store.GetNext(entry)) {
    if (!CLogLevelFilter::Shows(filterLevel, entry)) continue;
    batch_ += entry;
    if (++count_ >= kBatchEntries) {
      append(batch_);
      batch_.clear();
      count_ = 0;
    }
  }
  if (!logMessagePending && !batch_.empty()) {
    append(batch_);
    batch_.clear();
  }
}
