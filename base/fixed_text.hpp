// Fixed-length blank-padded texts, compared as the shorter operand padded with blanks.
#pragma once

#include <cstring>
#include <string_view>

// Blank-padded text of exactly N characters, as the input model and run state
// hold names, titles and codes. Assigning a longer text keeps its first N
// characters; a shorter one is padded with blanks.
template <int N>
struct Fixed_Text {
  static constexpr int Length = N;
  char Chars[N];

  void Reset() { std::memset(Chars, ' ', N); }

  void Assign(std::string_view Text) {
    const std::size_t n = Text.size() < std::size_t(N) ? Text.size() : std::size_t(N);
    std::memcpy(Chars, Text.data(), n);
    std::memset(Chars + n, ' ', N - n);
  }

  // All N characters, trailing blanks included.
  std::string_view View() const { return std::string_view(Chars, N); }

  // The text without its trailing blanks.
  std::string_view Trimmed() const {
    std::size_t n = N;
    while (n > 0 && Chars[n - 1] == ' ') --n;
    return std::string_view(Chars, n);
  }

  bool Is_Blank() const { return Trimmed().empty(); }

  // Equal when both agree after padding the shorter one with blanks.
  bool Equals(std::string_view Other) const { return Texts_Equal_Padded(View(), Other); }

  static bool Texts_Equal_Padded(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    if (a.substr(0, n) != b.substr(0, n)) return false;
    for (std::size_t i = n; i < a.size(); ++i)
      if (a[i] != ' ') return false;
    for (std::size_t i = n; i < b.size(); ++i)
      if (b[i] != ' ') return false;
    return true;
  }
};
