// Platform layer: text files by name, file size, clock and calendar, standard error.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// A text file read line by line. A line ends at a line feed, a carriage return
// and line feed, or a carriage return alone, so files written on Windows and
// on old Macintosh systems read the same; a final line without a line end
// still counts as a line. A UTF-8 byte-order mark at the start of the file is
// not part of the first line.
class Text_Input_File {
 public:
  static constexpr int MAX_LINE = 256;  // characters of a record
  // Characters of a physical line beyond which the file is not read further:
  // neither memory nor time grows with a file that never ends a line.
  static constexpr int MAX_PHYSICAL_LINE = 65536;

  Text_Input_File() = default;
  // A reader whose physical lines end the reading past `i_Line_Bound`
  // characters instead of MAX_PHYSICAL_LINE (MAX_LINE <= i_Line_Bound <=
  // MAX_PHYSICAL_LINE): for files whose records are never longer than a
  // record, so that a line far past it is refused after a few bytes.
  explicit Text_Input_File(int i_Line_Bound) : i_Physical_Line_Bound(i_Line_Bound) {}
  Text_Input_File(const Text_Input_File&) = delete;
  Text_Input_File& operator=(const Text_Input_File&) = delete;
  ~Text_Input_File() { Close(); }

  // Opens the file for reading; false when it cannot be opened or is a named
  // pipe or a socket (Open_File_Without_Waiting).
  bool Open(const std::string& Path);
  // Reads the file open on `Descriptor` (for reading, in blocking mode) from
  // its start, as Open does; the file takes the descriptor over and closes it,
  // also when it returns false (no stream could be made of it). A Descriptor
  // of -1 stands for an open that failed just before: Failure_Errno then
  // gives the errno it left.
  bool Open_Descriptor(int Descriptor);
  void Close();
  bool Is_Open() const { return File != nullptr; }

  // Reads the next line into `Line`, cut to its first MAX_LINE characters;
  // only those are kept, whatever the length of the line. Returns false at the
  // end of the file (Line is then empty). A line longer than the reader's
  // bound (MAX_PHYSICAL_LINE unless the constructor set another) is returned
  // cut, marked overlong, and ends the reading: nothing past the bound is
  // read, and every later read returns false.
  bool Read_Line(std::string& Line);

  // Number of the line last read, from 1; 0 before the first read. Counted
  // in 64 bits: no file that can be read runs past it.
  long long Line_Number() const { return i_Line_Number; }

  // True when the line last read held characters other than blanks beyond
  // column MAX_LINE.
  bool Last_Line_Was_Cut() const { return b_Last_Line_Cut; }

  // True when the line last read was longer than the reader's bound (it then
  // also counts as cut).
  bool Last_Line_Was_Overlong() const { return b_Last_Line_Overlong; }

  // True when reading failed for a reason other than the end of the file.
  bool Has_Read_Error() const { return b_Read_Error; }

  // The system's error number of a failed Open (or Open_Descriptor), or of
  // the first read error since the open; 0 when none was given.
  int Failure_Errno() const { return i_Failure_Errno; }

 private:
  std::FILE* File = nullptr;
  int i_Physical_Line_Bound = MAX_PHYSICAL_LINE;  // characters of a line read at most
  long long i_Line_Number = 0;
  bool b_Last_Line_Cut = false;
  bool b_Last_Line_Overlong = false;
  bool b_Read_Error = false;
  bool b_Stopped = false;  // an overlong line ended the reading
  int i_Failure_Errno = 0;  // see Failure_Errno
};

// Opens the file `Path` as open(2) does with `i_Flags` (close-on-exec added)
// and `i_Mode`, without ever waiting: the open itself is non-blocking, so a
// named pipe with nothing at its other end cannot hold the call, and a file
// that turns out to be a named pipe or a socket is then closed and refused,
// since a run would wait on it for ever. The type is taken from the open
// descriptor, so a name replaced between the look and the open cannot slip
// through. Regular files, folders and character devices (/dev/null) are kept
// and left in blocking mode. Returns the descriptor, or -1 when the file
// cannot be opened or is refused (errno then says why: ENXIO for a named pipe
// or a socket).
int Open_File_Without_Waiting(const char* Path, int i_Flags, unsigned i_Mode);

// The system's reason why the file `Path` could not be opened, read or
// written, from the error number `i_Errno`: its text ("Permission denied",
// "Too many open files", "File too large"), except that a named pipe or a
// socket, which Open_File_Without_Waiting refuses with ENXIO, is named as such.
std::string File_Failure_Reason(const std::string& Path, int i_Errno);

// Size of a file in bytes, or -1 when it cannot be found.
long long File_Size_Bytes(const std::string& Path);

// True when both names lead to the same file (the same existing file, or the
// same absolute path for files not yet created).
bool Same_File(const std::string& Path_A, const std::string& Path_B);

// The absolute form of a name (from the current folder when it is relative)
// with "." and ".." and repeated slashes resolved by name alone, symbolic links
// left as they are; empty when the name is empty or the current folder cannot
// be read.
std::string Absolute_Path_By_Name(const std::string& Path);

// A name with the identity of the file it leads to, looked up once, so that a
// name compared with several others costs one file-system lookup. For a file
// not yet created, `Path` is the name a creating open would make: a symbolic
// link that leads to no file stands for the name it leads to.
struct File_Identity {
  std::string Path;
  bool b_Exists = false;
  bool b_Character_Device = false;  // such as /dev/null: takes writes, holds nothing
  unsigned long long i_Device = 0, i_File_Number = 0;
};
File_Identity Identify_File(const std::string& Path);

// The name a symbolic link at `Link` holds, read as the kernel follows it (a
// relative target from the link's folder); empty when it cannot be read.
std::string Link_Target(const std::string& Link);

// Same_File of two identified names.
bool Same_File(const File_Identity& A, const File_Identity& B);

// True when writing one of two run files would overwrite what the other
// holds or is to hold: both names lead to one file (Same_File) that is not a
// character device. Two names of /dev/null are two outputs that lose nothing.
bool Same_Held_File(const File_Identity& A, const File_Identity& B);

// True when both names lead to one existing file (same device and file
// number). Allocates nothing; a name that does not exist answers false.
bool Same_Existing_File(const char* Path_A, const char* Path_B);

// Wall-clock time in seconds, for run times.
double Wall_Clock_Seconds();

// Local date and time for the report header.
struct Local_Date_Time {
  int Year, Month, Day, Hour, Minute, Second;
};
Local_Date_Time Current_Local_Date_Time();

// Tests fix the clock of the report header with this; nullptr restores the real one.
void Set_Local_Date_Time_Override(const Local_Date_Time* Fixed);

// One line to the process's standard error stream (used before the run files
// are open, and for failures of the run files themselves).
void Write_Standard_Error_Line(std::string_view Text);
