#include "common/DisallowedReply.h"
#include "common/Unaliased.h"

#include <cstring>
#include <optional>

#include <omniORB4/callDescriptor.h>
#include <omniORB4/omniInterceptors.h>
// The reply's call descriptor is known only to the GIOP server stream the interceptor is handed.
#include <omniORB4/internal/giopStream.h>
#include <omniORB4/internal/giopStrand.h>
#include <omniORB4/internal/GIOP_S.h>

namespace simradio {

namespace {

constexpr const char* kOperation = "disallowed-value";

// Writes the reply's results in place of the servant's call descriptor; nothing else of it is used
// once the reply is being written.
class DisallowedDescriptor : public omniCallDescriptor {
 public:
  explicit DisallowedDescriptor(CORBA::TypeCode_ptr first)
      : omniCallDescriptor(nullptr, kOperation, std::strlen(kOperation) + 1, false, nullptr, 0,
                           true),
        first_(CORBA::TypeCode::_duplicate(first)) {}
  void marshalReturnedValues(cdrStream& stream) override {
    DisallowedReply::write(first_.in(), stream);
  }

 private:
  CORBA::TypeCode_var first_;
};

// The type of the first value of the reply this thread sends next; nil when its reply is the
// servant's.
thread_local CORBA::TypeCode_ptr armed = CORBA::TypeCode::_nil();
// The descriptor put in place lives until the next reply on the thread: the ORB writes the reply
// after the interceptor returns.
thread_local std::optional<DisallowedDescriptor> replacement;

CORBA::Boolean replying(omni::omniInterceptors::serverSendReply_T::info_T& info) {
  if (CORBA::is_nil(armed)) return true;
  replacement.emplace(armed);
  CORBA::release(armed);
  armed = CORBA::TypeCode::_nil();
  info.giop_s.calldescriptor(&*replacement);
  return true;
}

}  // namespace

void DisallowedReply::install() { omniORB::getInterceptors()->serverSendReply.add(&replying); }

void DisallowedReply::arm(CORBA::TypeCode_ptr first) {
  CORBA::release(armed);
  armed = CORBA::TypeCode::_duplicate(first);
}

void DisallowedReply::write(CORBA::TypeCode_ptr type, cdrStream& stream) {
  CORBA::TypeCode_var t = unaliased(type);
  switch (t->kind()) {
    case CORBA::tk_enum:
      t->member_count() >>= stream;
      return;
    case CORBA::tk_string:
    case CORBA::tk_objref: {
      // One octet long, and that octet is not the NUL a string ends with.
      CORBA::ULong length = 1;
      length >>= stream;
      stream.marshalOctet('x');
      return;
    }
    case CORBA::tk_sequence: {
      CORBA::ULong length = 0x7fffffff;
      length >>= stream;
      return;
    }
    case CORBA::tk_struct:
    case CORBA::tk_except:
      if (t->member_count() > 0) {
        CORBA::TypeCode_var member = t->member_type(0);
        write(member.in(), stream);
      }
      return;
    case CORBA::tk_array: {
      CORBA::TypeCode_var entry = t->content_type();
      write(entry.in(), stream);
      return;
    }
    default:
      // Every value of the type is allowed: the reply ends before it.
      return;
  }
}

}  // namespace simradio
