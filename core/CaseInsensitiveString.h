/*
 * Folds both characters to upper case whenever it compares or searches, so ci_string ignores case
 * yet stores its text unchanged.
 */
#pragma once
#include <cctype>
#include <cstring>
#include <string>

// Character traits that compare letters without regard to case.
struct ci_char_traits : public std::char_traits<char> {
  static bool eq(char a, char b) { return fold(a) == fold(b); }
  static bool lt(char a, char b) { return fold(a) < fold(b); }
  static int compare(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
    }
    return 0;
  }
  static const char* find(const char* s, std::size_t n, char c) {
    for (std::size_t i = 0; i < n; ++i) {
      if (eq(s[i], c)) return s + i;
    }
    return nullptr;
  }

 private:
  // Without the cast a negative char would reach toupper, which is undefined for negative values
  // other than EOF.
  static int fold(char c) { return std::toupper(static_cast<unsigned char>(c)); }
};

// A type distinct from std::string; neither converts implicitly to the other.
typedef std::basic_string<char, ci_char_traits> ci_string;
