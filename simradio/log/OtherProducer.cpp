/*
 * Writes numbered records into the shared store from a thread of its own, which lives exactly as
 * long as the object. The fault is checked once a period, so it can be switched on and off while
 * the thread runs.
 */
#include "log/OtherProducer.h"

#include "common/Faults.h"

namespace simradio {

namespace {

constexpr uint16_t kStatisticReport = 9;

}  // namespace

OtherProducer::OtherProducer(std::shared_ptr<LogRecordStore> store, std::string fault,
                             std::chrono::milliseconds period)
    : store_(std::move(store)), fault_(std::move(fault)), period_(period) {
  // Started in the constructor body, when the members that run uses are all built.
  thread_ = std::thread([this] { run(); });
}

OtherProducer::~OtherProducer() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void OtherProducer::run() {
  unsigned long written = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  // The wait returns false when a period has passed and true once stopping_ is set, so the
  // destructor need not wait out a long period.
  while (!wake_.wait_for(lock, period_, [this] { return stopping_; })) {
    if (!Faults::on(fault_)) continue;
    // The store takes its own lock; this one only guards stopping_.
    lock.unlock();
    store_->write(ProducerRecord{kProducerId, kProducerName, kStatisticReport,
                                 "Statistics report #" + std::to_string(++written)});
    lock.lock();
  }
}

}  // namespace simradio
