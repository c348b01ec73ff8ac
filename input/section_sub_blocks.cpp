// Concrete, rebar and strand sub-blocks of a concrete pile section in the SECTIONS block.
#include "input/section_sub_blocks.hpp"

#include <string>
#include <string_view>

#include "engine/error_registry.hpp"
#include "input/block_reading.hpp"

namespace {

// "Section 2: concrete sub-blocks are not read yet."
void Raise_Sub_Block_Not_Read(int i_Section, std::string_view Kind) {
  std::string Detail = "Section " + std::to_string(i_Section) + ": ";
  Detail += Kind;
  Detail += " sub-blocks are not read yet.";
  Raise_Input_Error(ERROR_INPUT_NOT_SUPPORTED, Detail);
}

}  // namespace

void Read_Concrete_Properties(int i_Section) { Raise_Sub_Block_Not_Read(i_Section, "concrete"); }

void Read_Rebar_Data(int i_Section) { Raise_Sub_Block_Not_Read(i_Section, "rebar"); }

void Read_Prestressing_Strands(int i_Section) { Raise_Sub_Block_Not_Read(i_Section, "strand"); }
