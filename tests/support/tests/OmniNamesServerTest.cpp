// A naming service asked to start on a port that another program already listens on starts on
// another one: the port is taken on purpose before the start, as a parallel test program can take
// it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "OmniNamesServer.h"

namespace {

TEST(OmniNamesServer, StartsOnAnotherPortWhenItsFirstIsTaken) {
  // Close-on-exec: a child that inherited it would hold the port itself.
  const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(holder, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(0, ::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address));
  ASSERT_EQ(0, ::listen(holder, 1));
  ASSERT_EQ(0, ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length));
  const int taken = ntohs(address.sin_port);

  OmniNamesServer names(taken);
  EXPECT_TRUE(names.running());
  EXPECT_NE(taken, names.port());
  ::close(holder);
}

}  // namespace
