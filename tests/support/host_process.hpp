// Test support: the command-line host run as a separate process.
#pragma once

#include <string>

struct Host_Result {
  int i_Exit;          // exit status; -1 when the process did not exit normally
  std::string Output;  // standard output and standard error, as written
};

// Runs `Host` (the built quarn-run by default) with `Arguments`, a shell
// command line after the program's name; standard error joins the output.
Host_Result Run_Host(const std::string& Arguments, const std::string& Host = QUARN_HOST_PATH);

// Exit status of Run_Host_Unprivileged when the process could not take the
// unprivileged user.
constexpr int EXIT_NO_UNPRIVILEGED_USER = 125;

// Runs the host like Run_Host as a user whom file permissions bind: the test's
// own user, or, when the test runs as root (whom they do not bind), the user
// nobody (65534). The files the host is to reach must then be open to others.
Host_Result Run_Host_Unprivileged(const std::string& Arguments);
