/*
 * Runs a thread that writes one numbered record to the shared log store per period until the
 * object is destroyed. The constructor starts the thread, and run() waits out a period before each
 * write, so the first record comes one period after construction.
 */
#include "log/BusyProducer.h"

#include <iterator>

#include "CosLwLog.hh"

namespace simradio {

namespace {

struct Line {
  uint16_t level;
  const char* text;
};

// What a device of a working radio says about itself: the levels the station's log checks look
// for, in words that its own checks use too.
const Line kLines[] = {
    {CosLwLog::ADMINISTRATIVE_EVENT, "Device registered with its DeviceManager"},
    {CosLwLog::FAILURE_ALARM, "Device failure: the antenna's feed is not installed"},
    {CosLwLog::STATISTIC_REPORT, "Device statistics: 12 applications installed, 3 registered"},
    {CosLwLog::ADMINISTRATIVE_EVENT, "Device adminState changed; the DomainManager registered it"},
    {CosLwLog::DEGRADED_ALARM, "Device degraded: records of the log were written late"},
    {CosLwLog::EXCEPTION_ERROR, "Device exception: InvalidFileName while a file was installed"},
    {CosLwLog::FAILURE_ALARM, "Device FAILURE_ALARM cleared: the Device is registered again"},
    {CosLwLog::PROGRAMMER_DEBUG1,
     "Device debug: ApplicationFactory create seen, nothing registered"},
};

// Both ends count: levels 1 to 25 make 25.
constexpr unsigned long kEveryLevel = CosLwLog::PROGRAMMER_DEBUG16 - CosLwLog::SECURITY_ALARM + 1;

}  // namespace

// thread_ is the last member declared, so the mutex, the condition variable and stopping_ exist
// before run() uses them.
BusyProducer::BusyProducer(std::shared_ptr<LogRecordStore> store, std::string producerId,
                           std::string producerName, std::chrono::milliseconds period,
                           bool everyLevel)
    : store_(std::move(store)),
      producerId_(std::move(producerId)),
      producerName_(std::move(producerName)),
      period_(period),
      everyLevel_(everyLevel),
      thread_([this] { run(); }) {}

BusyProducer::~BusyProducer() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

// With eight lines, n = 8 takes the first text again, marked "(9)". Under everyLevel the level
// cycles separately: n = 24 gives 25, n = 25 gives 1 again.
ProducerRecord BusyProducer::record(unsigned long n) const {
  const Line& line = kLines[n % std::size(kLines)];
  const uint16_t level =
      everyLevel_ ? static_cast<uint16_t>(CosLwLog::SECURITY_ALARM + n % kEveryLevel) : line.level;
  return ProducerRecord{producerId_, producerName_, level,
                        std::string(line.text) + " (" + std::to_string(n + 1) + ")"};
}

void BusyProducer::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (unsigned long n = 0; !wake_.wait_for(lock, period_, [this] { return stopping_; }); ++n) {
    const ProducerRecord next = record(n);
    // Unlocked during the write so that the destructor can set stopping_ meanwhile; the next
    // wait_for tests the flag before it sleeps, so that stop is not missed.
    lock.unlock();
    store_->write(next);
    lock.lock();
  }
}

}  // namespace simradio
