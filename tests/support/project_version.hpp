// Test support: the project's version as CMakeLists.txt gives it.
#pragma once

#include <string>

// The version of project(quarn VERSION ...) in the source tree's
// CMakeLists.txt ("" when it cannot be read).
std::string Project_Version();
