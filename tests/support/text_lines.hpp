// Test support: texts read back from files, split into lines and searched.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// True when `Part` stands anywhere in `Text`.
bool Contains(const std::string& Text, const std::string& Part);

// The lines of a text, without their line ends; a last line without an end
// counts, an end at the very end of the text adds no empty line.
std::vector<std::string> Lines_Of(const std::string& Text);

// Index of the first line from index `From` on that starts with `Start`, or
// the line count when there is none.
std::size_t Find_Line(const std::vector<std::string>& Lines, const std::string& Start,
                      std::size_t From = 0);

// Whole contents of a file, byte for byte ("" when it cannot be read).
std::string Read_Whole_File(const std::filesystem::path& Path);

// The folder of the example input files of the source tree.
std::filesystem::path Examples_Folder();
