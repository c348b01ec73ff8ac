// Test support: texts read back from files, split into lines and searched.
#include "tests/support/text_lines.hpp"

#include <fstream>
#include <sstream>

// Searches and splits texts held in memory, and reads whole files into such texts. A search
// without a hit is told by a value: false, 0, the line count or an empty string.
bool Contains(const std::string& Text, const std::string& Part) {
  return Text.find(Part) != std::string::npos;
}

int Count_Of(const std::string& Text, const std::string& Part) {
  int n = 0;
  // Moving on by one character, not by the length of Part, counts overlaps: "aa" stands twice in
  // "aaa".
  for (std::size_t i = Text.find(Part); i != std::string::npos; i = Text.find(Part, i + 1)) ++n;
  return n;
}

std::vector<std::string> Lines_Of(const std::string& Text) {
  std::vector<std::string> Lines;
  std::istringstream In(Text);
  // Splits at the line feed alone, so a carriage return before it stays in the line.
  for (std::string L; std::getline(In, L);) Lines.push_back(L);
  return Lines;
}

std::size_t Find_Line(const std::vector<std::string>& Lines, const std::string& Start,
                      std::size_t From) {
  for (std::size_t k = From; k < Lines.size(); ++k)
    if (Lines[k].rfind(Start, 0) == 0) return k;
  return Lines.size();
}

std::string Non_Finite_Word(const std::string& Text) {
  static const char* const kWords[] = {"NaN", "Not-a-Number", "Inf", "Infinity", "nan", "inf",
                                       "infinity"};
  std::size_t i = 0;
  while (i < Text.size()) {
    std::size_t j = Text.find_first_of(" \t\r\n=,:()", i);
    if (j == std::string::npos) j = Text.size();
    if (j > i) {
      std::string Word = Text.substr(i, j - i);
      // A sign standing alone leaves an empty word, hence the test before back() below.
      if (Word[0] == '-' || Word[0] == '+') Word.erase(0, 1);
      if (!Word.empty() && Word.back() == '.') Word.pop_back();  // the end of a sentence
      for (const char* Each : kWords)
        if (Word == Each) return Text.substr(i, j - i);
    }
    // Steps over the separator; after a last word without one, this passes the end and stops the
    // loop.
    i = j + 1;
  }
  return "";
}

std::string Read_Whole_File(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

std::filesystem::path Examples_Folder() { return std::filesystem::path(QUARN_SOURCE_DIR) / "examples"; }
