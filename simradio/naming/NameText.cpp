/*
 * Converts naming names to text and back, and builds corbaname URLs from the text. Parsing goes in
 * two passes, first at '/' and then at '.', and removes the escapes last, so that an escaped
 * separator is not taken for a real one.
 */
#include "naming/NameText.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace simradio {

namespace {

// Applied to id and kind separately, before the real separators are added: id "a.b" with kind "c"
// becomes "a\.b.c".
std::string escaped(const char* s) {
  std::string out;
  for (; *s; ++s) {
    if (*s == '/' || *s == '.' || *s == '\\') out += '\\';
    out += *s;
  }
  return out;
}

[[noreturn]] void invalidName() { throw CosNaming::NamingContext::InvalidName(); }

// Splits text at unescaped occurrences of sep; escapes are kept for the next
// pass, so that "a\.b/c" splits at '/' into "a\.b" and "c".
std::vector<std::string> splitAt(const std::string& text, char sep) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // A backslash at the very end escapes nothing, so the text is malformed.
      if (i + 1 == text.size()) invalidName();
      parts.back() += text[i];
      parts.back() += text[++i];
    } else if (text[i] == sep) {
      parts.emplace_back();
    } else {
      parts.back() += text[i];
    }
  }
  return parts;
}

std::string unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Cannot run past the end, because splitAt has already refused a trailing backslash.
    if (text[i] == '\\') ++i;
    out += text[i];
  }
  return out;
}

}  // namespace

std::string NameText::toString(const CosNaming::Name& name) {
  if (name.length() == 0) invalidName();
  std::string out;
  for (CORBA::ULong i = 0; i < name.length(); ++i) {
    if (i) out += '/';
    const char* id = name[i].id.in();
    const char* kind = name[i].kind.in();
    // Without the lone dot this component would be empty text, which toName refuses.
    if (!*id && !*kind) {
      out += '.';
      continue;
    }
    out += escaped(id);
    if (*kind) out += "." + escaped(kind);
  }
  return out;
}

CosNaming::Name NameText::toName(const std::string& text) {
  if (text.empty()) invalidName();
  const std::vector<std::string> components = splitAt(text, '/');
  CosNaming::Name name;
  name.length(static_cast<CORBA::ULong>(components.size()));
  for (CORBA::ULong i = 0; i < name.length(); ++i) {
    const std::string& c = components[i];
    // Catches a leading, trailing or doubled '/', as in "a//b".
    if (c.empty()) invalidName();
    if (c == ".") {
      name[i].id = "";
      name[i].kind = "";
      continue;
    }
    const std::vector<std::string> parts = splitAt(c, '.');
    // "a" and ".k" pass, the second with an empty id; "a." and "a.b.c" do not.
    if (parts.size() > 2 || (parts.size() == 2 && parts[1].empty())) invalidName();
    name[i].id = unescaped(parts[0]).c_str();
    name[i].kind = parts.size() == 2 ? unescaped(parts[1]).c_str() : "";
  }
  return name;
}

std::string NameText::toUrl(const std::string& address, const std::string& text) {
  // Called for its InvalidName alone; the result is dropped and the text is encoded as given.
  toName(text);
  if (address.empty()) throw CosNaming::NamingContextExt::InvalidAddress();
  static const char* kPlain = ";/:?@&=+$,-_.!~*'()";
  std::string out = "corbaname:" + address + "#";
  for (unsigned char ch : text) {
    // strchr also finds the terminating zero, so a zero byte is excluded first and gets escaped.
    if (std::isalnum(ch) || (ch && std::strchr(kPlain, ch))) {
      out += static_cast<char>(ch);
    } else {
      // Room for '%', two hex digits and the terminator: a space becomes %20 and a backslash %5c.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02x", ch);
      out += buf;
    }
  }
  return out;
}

}  // namespace simradio
