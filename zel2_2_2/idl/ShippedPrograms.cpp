/*
 * Hashes the whole file through its descriptor and compares the hexadecimal text with the built-in
 * list. A failed read gives an empty hash, which holds refuses before it looks at the list.
 */
#include "ShippedPrograms.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "ShippedProgramHashes.h"

std::string ShippedPrograms::sha256(int fd) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return {};
  unsigned char buffer[64 * 1024];
  for (off_t at = 0;;) {
    // Reading at an explicit offset leaves the descriptor's own position alone, so earlier reads
    // do not matter and later ones are not disturbed.
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    EVP_DigestUpdate(context.get(), buffer, static_cast<size_t>(got));
    at += got;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return {};
  static const char* const hex = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: a byte of 175 gives 10 and 15, written "af".
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 15];
  }
  return text;
}

bool ShippedPrograms::holds(int fd) {
  const std::string hash = sha256(fd);
  if (hash.empty()) return false;
  for (const char* shipped : kShippedProgramHashes)
    if (hash == shipped) return true;
  return false;
}
