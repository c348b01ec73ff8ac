// Output units: the report, plot and run-message files, written a field at a time.
#include "base/output_unit.hpp"

#include <algorithm>
#include <cerrno>

#include <cstring>

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/platform.hpp"
#include "base/test_seams.hpp"

namespace {

// Bytes cut off the end of an earlier file, in one step, before the rest is
// overwritten: far more than the closing lines of any run's output, and the
// smallest page. An earlier file of no more than this is cut to its first
// byte, not to nothing: a file emptied and written again is forced to the
// disk at its close by some file systems (they take it for a file being
// replaced), which costs more than the analysis of a small pile.
constexpr off_t CUT_END_SIZE = 4096;

// The size an earlier file of i_Size bytes is cut to before it is cleared.
off_t Cut_Size(off_t i_Size) { return std::max<off_t>(i_Size - CUT_END_SIZE, 1); }

// Writes line feeds over bytes [0, i_Length) of the file, without giving up
// the file's pages and blocks: in pieces of the scratch size aligned to it,
// the last piece first, so that a kill between two writes leaves the start
// of the old text followed by line feeds. The system copies a write into a
// file a page at a time, in order, and a kill can stop it between two
// pages: a write of several pages split so leaves line feeds followed by the
// rest of its piece, which is old text from below the pieces already done.
// Never the text's last bytes, then, once they are cut off or lie within
// the first write's page.
bool Blank_File_Start(int fd, off_t i_Length, char* Scratch, std::size_t i_Scratch_Size) {
  std::memset(Scratch, '\n', i_Scratch_Size);
  const off_t i_Piece = static_cast<off_t>(i_Scratch_Size);
  for (off_t i_End = i_Length; i_End > 0;) {
    const off_t i_Start = (i_End - 1) / i_Piece * i_Piece;
    // A write cut short (a file-size limit) leaves the rest of its piece to the next.
    for (off_t i_Offset = i_Start; i_Offset < i_End;) {
      const ssize_t i_Written =
          ::pwrite(fd, Scratch, static_cast<std::size_t>(i_End - i_Offset), i_Offset);
      if (i_Written <= 0) return false;
      i_Offset += i_Written;
      Seam_Output_Clearing_Step();
    }
    i_End = i_Start;
  }
  return true;
}

// The link count of a file just opened through the name `Path`, from the
// open file's status. A count of 0 is that of a file system that counts no
// links of open files only while the name still leads to the open file: a
// file whose name was removed (or given to another file) between the open
// and this look had a name when it was opened, so it counts 1, and the
// first look after it (a flush, the close) finds the fall to 0.
unsigned long long Opened_Link_Count(const char* Path, const struct stat& Opened) {
  if (Opened.st_nlink != 0) return Opened.st_nlink;
  struct stat Named;
  if (::stat(Path, &Named) == 0 && Named.st_dev == Opened.st_dev && Named.st_ino == Opened.st_ino)
    return 0;
  return 1;
}

}  // namespace

// A file that exists is rewritten in place rather than emptied when opened:
// emptying a file hands its pages and blocks back to the system and writing
// it again takes new ones, which costs more than the whole analysis of a
// small pile. Its old text is cleared when it is opened, so that no line of
// an earlier run can follow this run's lines, even when the process dies
// before the close; the close cuts the file to what was written. The
// clearing first cuts off the file's last 4 KiB, which hold the earlier
// run's closing lines ("The analysis ended normally."), through its name
// before it is opened, in one step no kill can split, then overwrites the
// rest with line feeds from its end toward its start: a run killed at any
// moment after it opened the file leaves no line of the earlier ending,
// only line feeds and old text from before it. A file of no more than 4 KiB
// is cut to its first byte. A longer cut would cost more blocks for this run
// to take back.
// When the old bytes cannot all be overwritten (a file-size limit below the old
// size, a full disk), the file is emptied instead, which needs neither
// space nor file-size allowance, and written as a new file: a later write
// that fails is then the write failure of a new file, and no line of the
// earlier run is left behind.
bool Output_Unit::Open(std::string_view Path, Decimal_Symbol Decimal_Mode) {
  Close();
  File_Path.assign(Path);
  Symbol = Decimal_Mode;
  Line.clear();
  i_Position = 0;
  b_Held = false;
  b_Failed = false;
  i_Failure_Errno = 0;
  b_Removed = false;
  i_Open_Links = 0;
  b_In_Place = false;
  i_File_Size = 0;
  // The end of an earlier file is cut off through its name before the file
  // is opened, so that from the moment this run holds it no kill leaves the
  // earlier run's closing lines in it. Its first byte stays (CUT_END_SIZE).
  struct stat Named;
  const bool b_Cut_By_Name =
      ::stat(File_Path.c_str(), &Named) == 0 && S_ISREG(Named.st_mode) && Named.st_size > 1 &&
      ::truncate(File_Path.c_str(), Cut_Size(Named.st_size)) == 0;
  if (b_Cut_By_Name) Seam_Output_Clearing_Step();
  const int fd = Open_File_Without_Waiting(File_Path.c_str(), O_WRONLY | O_CREAT, 0666);
  if (fd < 0) {
    i_Failure_Errno = errno;
    return false;
  }
  Seam_Output_Opened(File_Path.c_str());
  struct stat Status;
  const bool b_Status = ::fstat(fd, &Status) == 0;
  if (b_Status) i_Open_Links = Opened_Link_Count(File_Path.c_str(), Status);
  if (b_Status && S_ISREG(Status.st_mode)) {
    b_In_Place = true;
    i_File_Size = Status.st_size;
    bool b_Cleared = true;
    // The file opened is the one cut unless the name was given to another
    // file in between, whose end is cut now.
    const bool b_Was_Cut =
        b_Cut_By_Name && Named.st_dev == Status.st_dev && Named.st_ino == Status.st_ino;
    if (!b_Was_Cut && i_File_Size > 1) {
      const off_t i_Cut_Size = Cut_Size(i_File_Size);
      b_Cleared = ::ftruncate(fd, i_Cut_Size) == 0;
      if (b_Cleared) {
        i_File_Size = i_Cut_Size;
        Seam_Output_Clearing_Step();
      }
    }
    char Scratch[4096];
    char* Blank = Write_Buffer ? Write_Buffer.get() : Scratch;
    const std::size_t i_Blank = Write_Buffer ? WRITE_BUFFER_SIZE : sizeof Scratch;
    if (!b_Cleared || !Blank_File_Start(fd, i_File_Size, Blank, i_Blank)) {
      if (::ftruncate(fd, 0) != 0) {
        i_Failure_Errno = errno;
        ::close(fd);
        return false;
      }
      i_File_Size = 0;
    }
  }
  File = ::fdopen(fd, "wb");
  if (File == nullptr) {
    i_Failure_Errno = errno;
    ::close(fd);
    return false;
  }
  if (Write_Buffer) std::setvbuf(File, Write_Buffer.get(), _IOFBF, WRITE_BUFFER_SIZE);
  return true;
}

void Output_Unit::Close() {
  if (File == nullptr) return;
  // A line left open at the close is written as a complete line.
  if (!Line.empty()) End_Line();
  // A file rewritten in place ends where this run's writing ended: what lies
  // beyond (line feeds over old bytes) is cut, also when the system refused
  // the last writes (the file then ends where the writes that it took ended).
  if (b_In_Place) {
    const int fd = ::fileno(File);
    if (std::fflush(File) != 0) Mark_Failed();
    const off_t i_End = ::lseek(fd, 0, SEEK_CUR);
    if (i_End < 0 || (i_End < i_File_Size && ::ftruncate(fd, i_End) != 0)) Mark_Failed();
  }
  Check_Still_Named();
  if (std::fclose(File) != 0) Mark_Failed();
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
  b_Held = false;
  b_Failed = false;
  i_Failure_Errno = 0;
  b_Removed = false;
  i_Open_Links = 0;
}

void Output_Unit::Flush() {
  if (File == nullptr) return;
  if (std::fflush(File) != 0) Mark_Failed();
  Check_Still_Named();
}

void Output_Unit::Mark_Failed() {
  if (!b_Failed) i_Failure_Errno = errno;
  b_Failed = true;
}

// A file removed while open (rm of its last name) takes every write and is
// freed at the close: the run's text is gone as surely as on a full disk,
// and no write reports it. Its link count has then fallen to 0; a file that
// was only renamed, or has another link, keeps a name and its text. Only a
// fall counts: some file systems report 0 links for every open file, and a
// file opened with none has lost nothing since.
void Output_Unit::Check_Still_Named() {
  if (i_Open_Links == 0) return;
  struct stat Status;
  if (::fstat(::fileno(File), &Status) != 0 || Status.st_nlink != 0) return;
  if (!b_Failed) {
    b_Removed = true;
    i_Failure_Errno = 0;
  }
  b_Failed = true;
}

void Output_Unit::Rewind() {
  if (File == nullptr) return;
  Line.clear();
  i_Position = 0;
  // In place, on the open file: what is still buffered is dropped unwritten,
  // what already reached the file is overwritten with line feeds (the close
  // cuts the file to what is written from here on) and writing starts again
  // at its first byte. The file keeps its identity, as a reopening for
  // writing would.
  __fpurge(File);
  std::clearerr(File);
  const int fd = ::fileno(File);
  const off_t i_Written = ::lseek(fd, 0, SEEK_CUR);
  // A file that has no position (a terminal) cannot start again: what
  // reached it stays, what was still buffered is dropped as above, and the
  // writing goes on after it.
  if (i_Written < 0 && errno == ESPIPE) return;
  if (i_Written > i_File_Size) i_File_Size = i_Written;
  bool b_Cleared = i_Written == 0;
  if (i_Written > 0) {
    char Scratch[4096];
    b_Cleared = b_In_Place && Blank_File_Start(fd, i_Written, Scratch, sizeof Scratch);
    // Lines that cannot be overwritten (a full disk) are cut off with the
    // rest of the file, which needs no space: the file goes on as a new one.
    if (!b_Cleared && ::ftruncate(fd, 0) == 0) {
      b_Cleared = true;
      i_File_Size = 0;
    }
  }
  if (!b_Cleared || std::fseek(File, 0, SEEK_SET) != 0) {
    // The old lines may still be there: the file is given up, as a failed
    // reopening would, with the reason of the step that failed.
    const int i_Errno = errno;
    std::fclose(File);
    File = nullptr;
    errno = i_Errno;
    Mark_Failed();
  }
}

void Output_Unit::Place(std::string_view Text) {
  if (Drops_Fields()) return;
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
  if (Drops_Fields()) return *this;
  Field.clear();
  Append_Aw(Field, Text, i_Width);
  Place(Field);
  return *this;
}

// A field at the end of the open line is formatted straight onto it; one
// placed inside the line (after Tn) goes through the scratch field. A unit
// that is not open drops the field without formatting it.
Output_Unit& Output_Unit::I(long long i_Value, int i_Width) {
  if (Drops_Fields()) return *this;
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
  if (Drops_Fields()) return *this;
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
  if (Drops_Fields()) return *this;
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
  if (n < 1 || Drops_Fields()) return *this;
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
  if (b_Held) return *this;
  i_Position = i_Column < 1 ? 0 : static_cast<std::size_t>(i_Column - 1);
  return *this;
}

Output_Unit& Output_Unit::End_Line() {
  if (Drops_Fields()) return *this;
  Line.push_back('\n');
  if (std::fwrite(Line.data(), 1, Line.size(), File) != Line.size()) Mark_Failed();
  Line.clear();
  i_Position = 0;
  return *this;
}
