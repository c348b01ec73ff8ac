// Run state owned by the entry point: decimal mode, version, soil codes, times and flags.
#pragma once

#include "base/edit_descriptors.hpp"
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"
#include "quarn_version.h"

constexpr int SOIL_CODE_COUNT = 20;      // entries of the soil code table
constexpr int SOIL_CODE_LENGTH = 10;     // characters of a soil code
constexpr int VERSION_TEXT_LENGTH = 11;  // characters of the report header's release text

struct Run_State_Record {
  Fixed_Text<5> Decimal_Separator;    // "POINT" or "COMMA"
  Fixed_Text<VERSION_TEXT_LENGTH> Version_Text;  // release text of the report header, blank-padded
  // Soil codes indexed by i_SoilLayer_py_Type, from 1.
  Fixed_Array<Fixed_Text<SOIL_CODE_LENGTH>, 1, SOIL_CODE_COUNT> Soil_Code_Table;
  double rd_Start_Time;               // s, wall clock at the start of the call
  double rd_MPhi_End_Time;            // s, wall clock when the section analysis ended; 0 before
  int i_Section_Number;               // pile section for Compute_Section_Properties
  bool b_Stiffness_Matrix_Run;        // true while the stiffness-matrix analysis runs
  int ib_ComputeKmatrix_1T0F;         // ComputeKmatrix as 1 or 0
  bool b_UnitsConverted;              // US input converted to in, psi, pci
  double rd_Default_Soft_Clay_J;      // J of soft clay when the input gives none
  double rd_Full_Pile_Length;         // pile length remembered before the load cases
  void Reset();
};
extern Run_State_Record Run_State;

// The decimal symbol of the run's report and run-message file, by
// Decimal_Separator: what every number written to them uses, error details too.
Decimal_Symbol Run_Decimal_Symbol();

// The release text printed by the report header: the project version, which
// the host's --version prints too; Version_Text pads it with blanks.
constexpr const char* QUARN_VERSION_TEXT = QUARN_VERSION;
static_assert(sizeof(QUARN_VERSION) - 1 <= VERSION_TEXT_LENGTH,
              "the project version must fit the report header's release text");
