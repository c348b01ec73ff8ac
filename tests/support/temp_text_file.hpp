// Test support: a text file under the temporary folder, removed at the end of the test.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class Temp_Text_File {
 public:
  explicit Temp_Text_File(const std::string& Text) {
    static std::atomic<int> i_Serial{0};
    Path = std::filesystem::temp_directory_path() /
           ("quarn_text_" + std::to_string(::getpid()) + "_" + std::to_string(i_Serial++) +
            ".txt");
    std::ofstream Out(Path, std::ios::binary);
    Out << Text;
  }
  ~Temp_Text_File() {
    std::error_code ec;
    std::filesystem::remove(Path, ec);
  }
  Temp_Text_File(const Temp_Text_File&) = delete;
  Temp_Text_File& operator=(const Temp_Text_File&) = delete;
  std::string Name() const { return Path.string(); }

 private:
  std::filesystem::path Path;
};
