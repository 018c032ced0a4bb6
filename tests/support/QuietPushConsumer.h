#pragma once
// A push consumer that takes whatever it is pushed and keeps nothing: a live object for a test
// that needs one of its own (a reference to compare, a service or event source to register), or a
// consumer a test only connects and disconnects.
#include <COS/CosEventComm.hh>

class QuietPushConsumer : public POA_CosEventComm::PushConsumer {
 public:
  void push(const CORBA::Any&) override {}
  void disconnect_push_consumer() override {}
};
