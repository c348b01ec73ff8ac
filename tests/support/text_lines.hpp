// Test support: texts read back from files, split into lines and searched.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// True when `Part` stands anywhere in `Text`.
bool Contains(const std::string& Text, const std::string& Part);

// How many times `Part` stands in `Text`, overlapping ones counted.
int Count_Of(const std::string& Text, const std::string& Part);

// The lines of a text, without their line ends; a last line without an end
// counts, an end at the very end of the text adds no empty line.
std::vector<std::string> Lines_Of(const std::string& Text);

// Index of the first line from index `From` on that starts with `Start`, or
// the line count when there is none.
std::size_t Find_Line(const std::vector<std::string>& Lines, const std::string& Start,
                      std::size_t From = 0);

// The first word of `Text` that is a number which is not finite as the engine
// (or the C library) writes one: "NaN", "Not-a-Number", "Inf", "Infinity",
// signed or in lower case. Words end at blanks, line ends and the
// punctuation around fields ("=", ",", ":", "(", ")"); a full stop that ends
// a word is not part of it. "" when there is none.
std::string Non_Finite_Word(const std::string& Text);

// Whole contents of a file, byte for byte ("" when it cannot be read).
std::string Read_Whole_File(const std::filesystem::path& Path);

// The folder of the example input files of the source tree.
std::filesystem::path Examples_Folder();
