#pragma once
// A family of status codes and their texts, held as one data table and added to Core's status
// table once per process, whichever thread first needs it. Each family's own *StatusTable class
// names the codes it returns and owns one StatusFamily.
#include <cstddef>
#include <cstdint>
#include <mutex>

struct StatusRow {
  uint32_t code;
  const char* text;
};

class StatusFamily {
 public:
  template <std::size_t N>
  constexpr explicit StatusFamily(const StatusRow (&rows)[N]) : rows_(rows), count_(N) {}
  StatusFamily(const StatusFamily&) = delete;
  StatusFamily& operator=(const StatusFamily&) = delete;

  // Adds every row, in table order, the first time it is called in the process.
  void registerRows() const;

  const StatusRow* begin() const { return rows_; }
  const StatusRow* end() const { return rows_ + count_; }
  std::size_t size() const { return count_; }

 private:
  const StatusRow* rows_;
  std::size_t count_;
  mutable std::once_flag registered_;
};
