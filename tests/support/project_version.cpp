// Test support: the project's version as CMakeLists.txt gives it.
#include "tests/support/project_version.hpp"

#include "tests/support/text_lines.hpp"

// Cuts out what stands between the fixed key and the next blank or parenthesis: "1.2.0 LANGUAGES"
// after the key gives "1.2.0". With neither, substr stops at the end of the text.
std::string Project_Version() {
  const std::string Text = Read_Whole_File(std::string(QUARN_SOURCE_DIR) + "/CMakeLists.txt");
  const std::string Key = "project(quarn VERSION ";
  const std::size_t At = Text.find(Key);
  if (At == std::string::npos) return {};
  const std::size_t From = At + Key.size();
  return Text.substr(From, Text.find_first_of(" )", From) - From);
}
