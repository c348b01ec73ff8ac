// Output units: the report, plot and run-message files, written a field at a time.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"

// A text output file with one open line. Each field is placed at the current
// position of the open line (Tn moves it); End_Line writes the line with a
// line feed. A write without End_Line leaves the line open for the next write,
// so routines can build one line together. Lines are written with LF only.
//
// Writes to a unit that is not open are dropped. A failed write or close is
// remembered (Has_Failed) so the run can never end as a success after it; so
// is a file whose last name was removed while it was open (Was_Removed): the
// system takes its writes and drops them at the close.
class Output_Unit {
 public:
  // Allocates nothing and runs no code at load time: a global unit is
  // constant-initialised. Reset() gives it room for a line, a file name, a
  // field and its write buffer, so that opening and writing it later allocate nothing
  // inside an analysis.
  constexpr Output_Unit() = default;
  Output_Unit(const Output_Unit&) = delete;
  Output_Unit& operator=(const Output_Unit&) = delete;
  ~Output_Unit() { Close(); }

  // Creates the file, or rewrites an existing one in place: before it is
  // opened the end of its text (the 4 KiB before its last byte that is not
  // a line feed) and all that follows are cut off through its name, as
  // Cut_Earlier_End does (all but the first byte of a file of less text),
  // then its other old bytes become line feeds, from its end toward its
  // start, and the close cuts it to what was written. So nothing of an
  // earlier run shows after this run's lines, even when the process dies
  // before the close, and a process that dies once it has the file open
  // leaves no line of the earlier run's ending. Of an earlier file longer
  // than CLEARED_SIZE_BOUND only the first CLEARED_SIZE_BOUND bytes are
  // kept, read and cleared. An existing file whose old bytes cannot all be
  // overwritten (a file-size limit below its size, a full disk) is emptied
  // and written as a new file. Returns false when it cannot be opened (or
  // emptied) or is a named pipe or a socket, which the run would wait on
  // for ever, with the reason in Failure_Errno; a character device such as
  // /dev/null is written as a stream.
  bool Open(std::string_view Path, Decimal_Symbol Symbol);
  // Cuts the end of an earlier regular file named `Path` through its name,
  // as Open does first, ahead of the open, so that a caller can cut the
  // ends of several files before it opens any of them. The next Open of the
  // unit under the same name cuts nothing more of the file it opens when
  // that is the file cut here (the same device and file number, and the
  // size it was cut to); a file given the name in between has its end cut
  // at the open. A named pipe, a socket, a character device or a folder is
  // neither opened nor changed, and a file of no more than 1 byte, or one
  // that cannot be cut (no permission), is left for Open. Closes the unit
  // first.
  void Cut_Earlier_End(std::string_view Path);
  // Bytes of an earlier file kept, read and cleared when it is opened: past
  // them it is cut off at once, whatever it holds, so that opening it costs
  // no more than opening a file of this size, however large it grew. A
  // report made sparse to 2 GiB would take a second of line feeds to clear,
  // and a larger one could fill the disk; cut to the bound it opens in
  // 0.4 ms, as one of 1 MiB does. The examples' outputs are 2 to 250 KB and
  // the largest of the benchmarks' (10 load cases of 500 increments)
  // 0.9 MB: the outputs a run writes again are kept whole, with their
  // blocks. Those of a larger study are cut here and take new blocks past
  // the bound, a small part of the time such a run takes to write them.
  static constexpr long long CLEARED_SIZE_BOUND = 1024 * 1024;
  // Writes any open line, then closes the file. A file found without a name
  // just before (removed while open) counts as failed.
  void Close();
  // Closes the file and forgets its name and any failure, as at load time, and
  // makes the room above (once; later calls allocate nothing).
  void Reset();
  bool Is_Open() const { return File != nullptr; }
  bool Has_Failed() const { return b_Failed; }
  // The system's error number of a failed Open, or of the first failed
  // write or close (0 when none was given), for the reason the run reports.
  // A failed Open sets no Has_Failed: nothing was written.
  int Failure_Errno() const { return i_Failure_Errno; }
  // The first failure found was that the file had no name left (its link
  // count, 1 or more when it was opened, was 0 at a Flush or the Close): it
  // was removed while open, and all it was given is lost. Failure_Errno is
  // then 0. A file renamed or linked under another name, and a character
  // device, keep a name. A file whose count is 0 when first looked at, just
  // after the open, while its name still leads to it (a file system that
  // counts no links of open files, or a file opened through a name of a
  // removed one) is never taken as removed: there is no fall to see. One
  // whose name no longer leads to it by then was removed after the open: it
  // is taken as removed at the next Flush or the Close.
  bool Was_Removed() const { return b_Removed; }
  // Hands what is buffered to the file, so that a write the system refuses
  // (a full disk, a file-size limit) or a file removed while open shows in
  // Has_Failed before the run ends.
  void Flush();
  const std::string& Path() const { return File_Path; }
  Decimal_Symbol Decimal() const { return Symbol; }

  // Drops the open line and what was written before (the bytes that reached
  // the file become line feeds, cut at the close, or are cut at once when
  // they cannot be overwritten): the file starts again at its first line. A
  // file that cannot seek (a terminal) is not rewound: the open line and what
  // is still buffered are dropped, what already reached it stays, and the
  // writing goes on after it; that is no failure.
  void Rewind();

  // Fields of the open line.
  Output_Unit& A(std::string_view Text);                 // A
  Output_Unit& A(std::string_view Text, int i_Width);    // Aw
  Output_Unit& I(long long i_Value, int i_Width);        // Iw, I0
  Output_Unit& F(double rd_Value, int i_Width, int i_Digits);  // Fw.d, F0.d
  Output_Unit& E(double rd_Value, int i_Width, int i_Digits);  // Ew.d
  Output_Unit& X(int n);                                 // nX: n blanks
  Output_Unit& T(int i_Column);                          // Tn: continue at column n
  Output_Unit& End_Line();                               // "/"

  // Whole lines.
  Output_Unit& Line_Of(std::string_view Text) { return A(Text).End_Line(); }
  Output_Unit& Blank_Line() { return End_Line(); }

  // While held, every field, tab and line is dropped as by a unit that is not
  // open, and the open line stays as it was: a solution made only to decide
  // what a failure blames leaves nothing in the run's files.
  void Hold(bool b_On) { b_Held = b_On; }

  // Columns written so far on the open line.
  int Open_Line_Length() const { return static_cast<int>(Line.size()); }

 private:
  void Place(std::string_view Field);
  // Remembers a failure and, for the first, the errno that explains it.
  void Mark_Failed();
  // Marks the unit failed when its open file has no name left, having had
  // one when it was opened.
  void Check_Still_Named();
  // An open file whose next field continues the open line at its end.
  bool Is_At_Line_End() const { return File != nullptr && i_Position == Line.size(); }
  bool Drops_Fields() const { return File == nullptr || b_Held; }

  // Bytes of the write buffer: a report or plot file goes out in writes of
  // four pages rather than one. Larger buffers save a few writes but cost a
  // fresh process a page fault for every page they fill.
  static constexpr std::size_t WRITE_BUFFER_SIZE = 16 * 1024;

  std::FILE* File = nullptr;
  std::unique_ptr<char[]> Write_Buffer;  // made by Reset(); the default buffer until then
  std::string File_Path;
  Decimal_Symbol Symbol = Decimal_Symbol::Point;
  std::string Line;      // the open line
  std::size_t i_Position = 0;  // 0-based column of the next field
  std::string Field;     // scratch for one formatted field
  bool b_Held = false;      // Hold: fields and lines are dropped
  bool b_Failed = false;
  int i_Failure_Errno = 0;
  bool b_Removed = false;   // the first failure: the file lost its last name
  unsigned long long i_Open_Links = 0;  // the file's link count when it was opened
  // Cut_Earlier_End cut the end of the file named File_Path, of this device
  // and file number, to i_Cut_Size bytes, and no Open has come since.
  bool b_End_Cut = false;
  unsigned long long i_Cut_Device = 0, i_Cut_File_Number = 0;
  long long i_Cut_Size = 0;
  bool b_In_Place = false;  // a regular file, rewritten in place and cut at the close
  long long i_File_Size = 0;  // of a file rewritten in place: bytes it holds, ours or line feeds
};
