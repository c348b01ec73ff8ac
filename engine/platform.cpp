// Platform layer: text files by name, file size, clock and calendar, standard error.
#include "engine/platform.hpp"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace {
// Gives access to text files, file identity, the clock and standard error. A reader is opened,
// then asked for lines until it returns false; its flags tell whether the last line was cut or a
// read failed. Files are compared by device and file number where both exist, otherwise by
// resolved path. A fixed date, once set, replaces the local time but not the wall clock.
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
}  // namespace

bool Text_Input_File::Open(const std::string& Path) {
  Close();
  File = std::fopen(Path.c_str(), "rb");
  i_Line_Number = 0;
  b_Last_Line_Cut = false;
  b_Last_Line_Overlong = false;
  b_Read_Error = false;
  b_Stopped = false;
  return File != nullptr;
}

void Text_Input_File::Close() {
  if (File != nullptr) std::fclose(File);
  File = nullptr;
}

bool Text_Input_File::Read_Line(std::string& Line) {
  Line.clear();
  b_Last_Line_Cut = false;
  b_Last_Line_Overlong = false;
  if (File == nullptr || b_Stopped) return false;
  bool b_At_File_Start = i_Line_Number == 0;  // a byte-order mark may still come
  bool b_Any = false;
  long i_Length = 0;  // characters of the physical line so far, line end excluded
  for (;;) {
    const int c = std::fgetc(File);
    if (c == EOF) break;
    b_Any = true;
    if (c == '\n') break;
    // LF, CR and CR LF each end a line; a character read after a lone CR is pushed back, as it
    // begins the next line.
    if (c == '\r') {
      const int c_Next = std::fgetc(File);
      if (c_Next != '\n' && c_Next != EOF) std::ungetc(c_Next, File);
      break;
    }
    // An overlong line is still returned, with its first MAX_LINE characters at most, but every
    // later call returns false until Open.
    if (++i_Length > MAX_PHYSICAL_LINE) {
      b_Last_Line_Overlong = true;
      b_Last_Line_Cut = true;
      b_Stopped = true;
      break;
    }
    if (i_Length <= MAX_LINE) {
      Line.push_back(static_cast<char>(c));
      // The mark can only be the first three characters of the file; clearing the count keeps it
      // out of the line's length.
      if (b_At_File_Start && i_Length == 3) {
        b_At_File_Start = false;
        if (Line == UTF8_BYTE_ORDER_MARK) {
          Line.clear();
          i_Length = 0;
        }
      }
    } else if (c != ' ') {
      // Blanks past MAX_LINE are dropped without a flag, since only other characters count as lost
      // text.
      b_Last_Line_Cut = true;
    }
  }
  if (std::ferror(File)) b_Read_Error = true;
  // An empty line has read its line end and so returns true; "a\n" gives one line, not a second
  // empty one.
  if (!b_Any) return false;
  ++i_Line_Number;
  return true;
}

long long File_Size_Bytes(const std::string& Path) {
  std::error_code ec;
  const auto n = std::filesystem::file_size(Path, ec);
  // -1 tells a failure from an empty file, whose size is 0.
  if (ec) return -1;
  return static_cast<long long>(n);
}

bool Same_File(const std::string& Path_A, const std::string& Path_B) {
  return Same_File(Identify_File(Path_A), Identify_File(Path_B));
}

File_Identity Identify_File(const std::string& Path) {
  File_Identity Id;
  Id.Path = Path;
  struct stat Status;
  // stat follows symbolic links, so a link and its target get the same identity.
  if (stat(Path.c_str(), &Status) == 0) {
    Id.b_Exists = true;
    Id.i_Device = Status.st_dev;
    Id.i_File_Number = Status.st_ino;
  }
  return Id;
}

bool Same_File(const File_Identity& A, const File_Identity& B) {
  if (A.b_Exists && B.b_Exists) return A.i_Device == B.i_Device && A.i_File_Number == B.i_File_Number;
  // A file not yet created: by its absolute path, symbolic links of the
  // folders above it resolved.
  std::error_code ec;
  const auto a = std::filesystem::weakly_canonical(A.Path, ec);
  if (ec) return A.Path == B.Path;
  const auto b = std::filesystem::weakly_canonical(B.Path, ec);
  if (ec) return A.Path == B.Path;
  return a == b;
}

bool Same_Existing_File(const char* Path_A, const char* Path_B) {
  struct stat A, B;
  // Unlike Same_File, two equal names of a missing file give false here.
  if (stat(Path_A, &A) != 0 || stat(Path_B, &B) != 0) return false;
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

double Wall_Clock_Seconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

namespace {
// The clock a test fixes for the report header. Process state, not run state:
// Reset_Run_State leaves it, so a fixed date holds over every call of a test.
struct Test_Clock_Override_Record {
  bool b_Fixed = false;
  Local_Date_Time Fixed{};
};
Test_Clock_Override_Record Test_Clock_Override;
}  // namespace

void Set_Local_Date_Time_Override(const Local_Date_Time* Fixed) {
  // Null lifts the override; otherwise the date is copied, so the caller's object need not outlive
  // the call.
  Test_Clock_Override.b_Fixed = Fixed != nullptr;
  if (Fixed != nullptr) Test_Clock_Override.Fixed = *Fixed;
}

Local_Date_Time Current_Local_Date_Time() {
  if (Test_Clock_Override.b_Fixed) return Test_Clock_Override.Fixed;
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // tm counts years from 1900 and months from 0: 100 and 0 become 2000 and 1.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void Write_Standard_Error_Line(std::string_view Text) {
  std::fwrite(Text.data(), 1, Text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
