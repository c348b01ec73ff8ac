// Reader of the input data file: the keyword blocks after the tag record.
#include "input/input_reader.hpp"

#include <string>

#include "engine/run_files.hpp"

void Read_Input_Data() {
  Messages().Line_Of("Input of data begun").Blank_Line();
  // The keyword blocks are not read yet: the reader passes over the file up to
  // its closing "END" line.
  std::string Line;
  while (Run_Files.Input.Read_Line(Line)) {
    while (!Line.empty() && Line.back() == ' ') Line.pop_back();
    if (Line == "END") break;
  }
}
