// Output units: the report, plot and run-message files, written a field at a time.
#include "engine/output_unit.hpp"

#include <algorithm>

#include <stdio_ext.h>
#include <unistd.h>

bool Output_Unit::Open(std::string_view Path, Decimal_Symbol Decimal_Mode) {
  Close();
  File_Path.assign(Path);
  Symbol = Decimal_Mode;
  Line.clear();
  i_Position = 0;
  b_Failed = false;
  File = std::fopen(File_Path.c_str(), "wb");
  if (File == nullptr) return false;
  if (Write_Buffer) std::setvbuf(File, Write_Buffer.get(), _IOFBF, WRITE_BUFFER_SIZE);
  return true;
}

void Output_Unit::Close() {
  if (File == nullptr) return;
  // A line left open at the close is written as a complete line.
  if (!Line.empty()) End_Line();
  if (std::fclose(File) != 0) b_Failed = true;
  File = nullptr;
}

void Output_Unit::Reset() {
  Close();
  Line.reserve(1024);
  File_Path.reserve(257);
  Field.reserve(64);
  // Not zeroed: the pages are touched only as far as the file is written.
  if (!Write_Buffer) Write_Buffer = std::make_unique_for_overwrite<char[]>(WRITE_BUFFER_SIZE);
  File_Path.clear();
  Symbol = Decimal_Symbol::Point;
  Line.clear();
  i_Position = 0;
  b_Failed = false;
}

void Output_Unit::Rewind() {
  if (File == nullptr) return;
  Line.clear();
  i_Position = 0;
  // In place, on the open file: what is still buffered is dropped unwritten,
  // the file is cut to length 0 (only when something reached it) and writing
  // starts again at its first byte. The file keeps its identity, as a reopening
  // for writing would.
  __fpurge(File);
  std::clearerr(File);
  const int fd = ::fileno(File);
  const off_t i_End = ::lseek(fd, 0, SEEK_END);
  const bool b_Cut = i_End == 0 || (i_End > 0 && ::ftruncate(fd, 0) == 0);
  if (!b_Cut || std::fseek(File, 0, SEEK_SET) != 0) {
    // The old lines may still be there: the file is given up, as a failed
    // reopening would.
    std::fclose(File);
    File = nullptr;
    b_Failed = true;
  }
}

void Output_Unit::Place(std::string_view Text) {
  if (File == nullptr) return;
  // Most fields continue the line at its end: a plain append.
  if (i_Position == Line.size()) {
    Line.append(Text.data(), Text.size());
    i_Position = Line.size();
    return;
  }
  if (Line.size() < i_Position) Line.append(i_Position - Line.size(), ' ');
  const std::size_t i_Overlap = std::min(Text.size(), Line.size() - i_Position);
  Line.replace(i_Position, i_Overlap, Text.data(), Text.size());
  i_Position += Text.size();
}

Output_Unit& Output_Unit::A(std::string_view Text) {
  Place(Text);
  return *this;
}

Output_Unit& Output_Unit::A(std::string_view Text, int i_Width) {
  if (File == nullptr) return *this;
  Field.clear();
  Append_Aw(Field, Text, i_Width);
  Place(Field);
  return *this;
}

// A field at the end of the open line is formatted straight onto it; one
// placed inside the line (after Tn) goes through the scratch field. A unit
// that is not open drops the field without formatting it.
Output_Unit& Output_Unit::I(long long i_Value, int i_Width) {
  if (File == nullptr) return *this;
  if (Is_At_Line_End()) {
    Append_Iw(Line, i_Value, i_Width);
    i_Position = Line.size();
    return *this;
  }
  Field.clear();
  Append_Iw(Field, i_Value, i_Width);
  Place(Field);
  return *this;
}

Output_Unit& Output_Unit::F(double rd_Value, int i_Width, int i_Digits) {
  if (File == nullptr) return *this;
  if (Is_At_Line_End()) {
    Append_Fw_d(Line, rd_Value, i_Width, i_Digits, Symbol);
    i_Position = Line.size();
    return *this;
  }
  Field.clear();
  Append_Fw_d(Field, rd_Value, i_Width, i_Digits, Symbol);
  Place(Field);
  return *this;
}

Output_Unit& Output_Unit::E(double rd_Value, int i_Width, int i_Digits) {
  if (File == nullptr) return *this;
  if (Is_At_Line_End()) {
    Append_Ew_d(Line, rd_Value, i_Width, i_Digits, Symbol);
    i_Position = Line.size();
    return *this;
  }
  Field.clear();
  Append_Ew_d(Field, rd_Value, i_Width, i_Digits, Symbol);
  Place(Field);
  return *this;
}

Output_Unit& Output_Unit::X(int n) {
  if (n < 1 || File == nullptr) return *this;
  if (Is_At_Line_End()) {
    Line.append(static_cast<std::size_t>(n), ' ');
    i_Position = Line.size();
    return *this;
  }
  Field.assign(static_cast<std::size_t>(n), ' ');
  Place(Field);
  return *this;
}

Output_Unit& Output_Unit::T(int i_Column) {
  i_Position = i_Column < 1 ? 0 : static_cast<std::size_t>(i_Column - 1);
  return *this;
}

Output_Unit& Output_Unit::End_Line() {
  if (File == nullptr) return *this;
  Line.push_back('\n');
  if (std::fwrite(Line.data(), 1, Line.size(), File) != Line.size()) b_Failed = true;
  Line.clear();
  i_Position = 0;
  return *this;
}
