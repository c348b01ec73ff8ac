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

// Bytes cut off the end of an earlier file's text, in one step, before the
// rest is overwritten: far more than the closing lines of any run's output,
// and the smallest page. An earlier file whose text ends within this is cut
// to its first byte, not to nothing: a file emptied and written again is
// forced to the disk at its close by some file systems (they take it for a
// file being replaced), which costs more than the analysis of a small pile.
constexpr off_t CUT_END_SIZE = 4096;

// One past the last byte that is not a line feed among the first i_Size
// bytes of the file open for reading on `fd` (0 when they are all line
// feeds), read backward in pieces of the scratch size. A run killed at its
// close, after its last write and before the cut to its length, leaves its
// closing lines followed by line feeds; they end its text. i_Size when the
// bytes cannot all be read (the file shrank meanwhile, a read error).
off_t Text_End(int fd, off_t i_Size, char* Scratch, std::size_t i_Scratch_Size) {
  const off_t i_Piece = static_cast<off_t>(i_Scratch_Size);
  for (off_t i_End = i_Size; i_End > 0;) {
    const off_t i_Start = (i_End - 1) / i_Piece * i_Piece;
    const std::size_t i_Length = static_cast<std::size_t>(i_End - i_Start);
    if (::pread(fd, Scratch, i_Length, i_Start) != static_cast<ssize_t>(i_Length)) return i_Size;
    for (std::size_t i = i_Length; i > 0; --i) {
      if (Scratch[i - 1] != '\n') return i_Start + static_cast<off_t>(i);
    }
    i_End = i_Start;
  }
  return 0;
}

// The size the earlier regular file `Status`, found under the name `Path`,
// is cut to before it is cleared: CUT_END_SIZE below the end of its text,
// and at least 1. Only its first CLEARED_SIZE_BOUND bytes are kept and
// read: beyond them the file is cut off whatever it holds, so that neither
// the search for the end of its text nor the clearing costs more than a
// file of the bound's size. The text is read through the name when it still
// leads to that file and the file can be read; otherwise the text is taken
// to end at the bytes kept.
off_t Cut_Size(const char* Path, const struct stat& Status, char* Scratch,
               std::size_t i_Scratch_Size) {
  const off_t i_Kept = std::min<off_t>(Status.st_size, Output_Unit::CLEARED_SIZE_BOUND);
  // A file of no more than CUT_END_SIZE + 1 bytes is cut to 1 wherever its
  // text ends: it is not read (a run-message file, a moment-curvature file).
  if (i_Kept <= CUT_END_SIZE + 1) return 1;
  off_t i_Text_End = i_Kept;
  // Not waiting on a named pipe that took the name meanwhile, nor making it
  // the process's terminal.
  const int fd = ::open(Path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    struct stat Read;
    if (::fstat(fd, &Read) == 0 && S_ISREG(Read.st_mode) && Read.st_dev == Status.st_dev &&
        Read.st_ino == Status.st_ino)
      i_Text_End = Text_End(fd, i_Kept, Scratch, i_Scratch_Size);
    ::close(fd);
  }
  return std::max<off_t>(i_Text_End - CUT_END_SIZE, 1);
}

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
// clearing first cuts off the end of the file's text, where the earlier
// run's closing lines ("The analysis ended normally.") stand, through its
// name before it is opened (Cut_Earlier_End), in one step no kill can
// split, then overwrites the rest with line feeds from its end toward its
// start: a run killed at any moment after it opened the file leaves no line
// of the earlier ending, only line feeds and old text from before it.
// When the old bytes cannot all be overwritten (a file-size limit below the old
// size, a full disk), the file is emptied instead, which needs neither
// space nor file-size allowance, and written as a new file: a later write
// that fails is then the write failure of a new file, and no line of the
// earlier run is left behind.
bool Output_Unit::Open(std::string_view Path, Decimal_Symbol Decimal_Mode) {
  // The end is cut here unless Cut_Earlier_End has just cut it under this name.
  if (!b_End_Cut || File_Path != Path) Cut_Earlier_End(Path);
  Close();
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
  const bool b_Cut_By_Name = b_End_Cut;
  b_End_Cut = false;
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
    char Scratch[4096];
    char* Blank = Write_Buffer ? Write_Buffer.get() : Scratch;
    const std::size_t i_Blank = Write_Buffer ? WRITE_BUFFER_SIZE : sizeof Scratch;
    // The file opened is the one cut unless the name was given to another
    // file in between, whose end is cut now. A file made after the one cut
    // was removed can get its number: it is told apart by its size, which
    // only the same file has by chance.
    const bool b_Was_Cut = b_Cut_By_Name &&
                           i_Cut_Device == static_cast<unsigned long long>(Status.st_dev) &&
                           i_Cut_File_Number == static_cast<unsigned long long>(Status.st_ino) &&
                           i_Cut_Size == Status.st_size;
    if (!b_Was_Cut && i_File_Size > 1) {
      const off_t i_New_Size = Cut_Size(File_Path.c_str(), Status, Blank, i_Blank);
      b_Cleared = ::ftruncate(fd, i_New_Size) == 0;
      if (b_Cleared) {
        i_File_Size = i_New_Size;
        Seam_Output_Clearing_Step();
      }
    }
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

// The cut is made through the name, before any descriptor of the unit leads
// to the file: a run cuts the ends of all its outputs so before it opens the
// first (run/run_sequence.cpp), and each open then knows by the file's
// identity whether the file it opened is the one cut.
void Output_Unit::Cut_Earlier_End(std::string_view Path) {
  Close();
  File_Path.assign(Path);
  b_End_Cut = false;
  struct stat Named;
  if (::stat(File_Path.c_str(), &Named) != 0 || !S_ISREG(Named.st_mode) || Named.st_size <= 1)
    return;
  char Scratch[4096];
  char* Read_Room = Write_Buffer ? Write_Buffer.get() : Scratch;
  const std::size_t i_Read_Room = Write_Buffer ? WRITE_BUFFER_SIZE : sizeof Scratch;
  const off_t i_Size = Cut_Size(File_Path.c_str(), Named, Read_Room, i_Read_Room);
  if (::truncate(File_Path.c_str(), i_Size) != 0) return;
  b_End_Cut = true;
  i_Cut_Device = Named.st_dev;
  i_Cut_File_Number = Named.st_ino;
  i_Cut_Size = i_Size;
  Seam_Output_Clearing_Step();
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
  b_End_Cut = false;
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
