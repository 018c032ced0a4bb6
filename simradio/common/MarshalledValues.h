#pragma once
// Values marshalled as a reply carries them (a call's results, an exception's members), kept so
// that they can be read any number of times and compared octet by octet.
#include <cstring>
#include <memory>

#include <omniORB4/CORBA.h>

namespace simradio {

class MarshalledValues {
 public:
  cdrMemoryStream& writer() { return *stream_; }
  // A stream over the values from their start; the values must outlive it.
  cdrMemoryStream reader() const { return cdrMemoryStream(*stream_, true); }
  std::size_t size() const { return stream_->bufSize(); }
  bool operator==(const MarshalledValues& other) const {
    return size() == other.size() &&
           std::memcmp(stream_->bufPtr(), other.stream_->bufPtr(), size()) == 0;
  }
  bool operator!=(const MarshalledValues& other) const { return !(*this == other); }

 private:
  // A memory stream holds part of its buffer inside itself: it never moves. Its memory is
  // cleared, as the octets that align a value are skipped, not written: left as the heap held
  // them, two equal answers would compare equal only by chance.
  std::shared_ptr<cdrMemoryStream> stream_ = std::make_shared<cdrMemoryStream>(0, true);
};

}  // namespace simradio
