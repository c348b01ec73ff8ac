// Test support: a named pipe or a local socket made in a test's folder, with the other end of the pipe held open or not.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

enum class Stream_Kind {
  Pipe_Alone,            // a named pipe with nothing at its other end
  Pipe_With_Other_End,   // a named pipe the test holds open at the other end
  Socket,                // a bound local socket
};

// A stream file at `Path`, and what the test holds open for it; closed at the end.
class Stream_File {
 public:
  // With Pipe_With_Other_End, `b_Other_End_Reads` chooses the end the test
  // holds: the reading end (for a file the run would write) or both (for a
  // file the run would read: a writer is there, but writes nothing).
  Stream_File(const std::string& Path, Stream_Kind Kind, bool b_Other_End_Reads) {
    if (Kind == Stream_Kind::Socket) {
      fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un Address{};
      Address.sun_family = AF_UNIX;
      std::strncpy(Address.sun_path, Path.c_str(), sizeof Address.sun_path - 1);
      b_Made = fd >= 0 && Path.size() < sizeof Address.sun_path &&
               ::bind(fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0;
      return;
    }
    b_Made = ::mkfifo(Path.c_str(), 0600) == 0;
    if (!b_Made || Kind != Stream_Kind::Pipe_With_Other_End) return;
    // Neither open waits: a reader opens without blocking, and a pipe opened
    // for reading and writing has both ends at once.
    fd = ::open(Path.c_str(), b_Other_End_Reads ? (O_RDONLY | O_NONBLOCK) : O_RDWR);
    b_Made = fd >= 0;
  }
  ~Stream_File() {
    if (fd >= 0) ::close(fd);
  }
  Stream_File(const Stream_File&) = delete;
  Stream_File& operator=(const Stream_File&) = delete;
  bool Made() const { return b_Made; }

 private:
  int fd = -1;
  bool b_Made = false;
};
