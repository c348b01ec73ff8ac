// Texts of the warning summary: the lines printed once for each warning number recorded.
#pragma once

#include <string_view>

struct Warning_Text {
  int i_Warning_Number;            // negative
  const std::string_view* Lines;   // "" is an empty line
  int i_Line_Count;
};

// The text of warning number w, or nullptr when the number has none.
const Warning_Text* Find_Warning_Text(int w);
