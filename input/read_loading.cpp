// LOADING and AXIAL THRUST LOADS blocks: the load cases, their distributed loads and thrusts.
#include <string>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/axial_thrust_list.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/input_reader.hpp"
#include "input/unit_labels.hpp"

namespace {

// Reads the count and points of distributed-load profile p. A count of 0 or
// less reads no point: with `b_Clear_All_Profiles` every profile is cleared,
// otherwise points 1 and 2 of profile p. Depths in US units are scaled from ft to in.
void Read_Distributed_Load_Profile(int p, bool b_Clear_All_Profiles) {
  std::string Name = "LOADING block, distributed-load profile " + std::to_string(p);
  const std::string Count_Name = Name + ", number of points";
  int n = Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(p);
  Input_Record Count_Record(Count_Name);
  if (!Count_Record.Integer(n).Ok()) return;
  if (!Check_Count(n, MAX_DISTRIBUTED_LOAD_POINTS, Count_Name)) return;
  Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(p) = n;

  if (n <= 0) {
    if (b_Clear_All_Profiles) {
      for (int q = 1; q <= MAX_PROFILES; ++q) {
        Distributed_Load_Profile.rd_Distributed_Load_Depth(q).Fill(0.0);
        Distributed_Load_Profile.rd_Distributed_Load(q).Fill(0.0);
      }
    } else {
      for (int k = 1; k <= 2; ++k) {
        Distributed_Load_Profile.rd_Distributed_Load_Depth(p)(k) = 0.0;
        Distributed_Load_Profile.rd_Distributed_Load(p)(k) = 0.0;
      }
    }
    return;
  }
  Name += ", point";
  for (int k = 1; k <= n; ++k) {
    int i_Running_Number = 0;
    Input_Record Record(Name, k);
    Record.Integer(i_Running_Number)
        .Real(Distributed_Load_Profile.rd_Distributed_Load_Depth(p)(k))
        .Real(Distributed_Load_Profile.rd_Distributed_Load(p)(k));
    if (!Record.Ok()) return;
  }
  for (int k = 1; k <= n; ++k) {
    Distributed_Load_Profile.rd_Distributed_Load_Depth(p)(k) *= Unit_System.rd_Length_Per_Input_Length;
  }
}

}  // namespace

void Read_Pile_Head_Loads() {
  Messages().Line_Of("Reading pile head loading data");
  int n = Load_Case.i_Number_of_Load_Cases;
  Input_Record Count_Record("LOADING block, number of load cases");
  if (!Count_Record.Integer(n).Ok()) return;
  if (!Check_Count(n, MAX_LOAD_CASES, "LOADING block, number of load cases")) return;
  Load_Case.i_Number_of_Load_Cases = n;

  for (int c = 1; c <= n; ++c) {
    // A slash keeps the case's stored values; the running number and the
    // study code start from 0 (0 asks for the study, as any code but 1 does).
    int i_Running_Number = 0;
    int i_Type = Load_Case.i_Load_Type(c);
    double rd_Value_1 = Load_Case.rd_Load_Condition_1(c);
    double rd_Value_2 = Load_Case.rd_Load_Condition_2(c);
    double rd_Thrust = Load_Case.rd_Axial_Thrust(c);
    int i_Study_Code = 0;
    Input_Record Record("LOADING block, case", c);
    Record.Integer(i_Running_Number).Integer(i_Type).Real(rd_Value_1).Real(rd_Value_2)
        .Real(rd_Thrust).Integer(i_Study_Code);
    if (!Record.Ok()) return;
    if (i_Type < LOAD_TYPE_FIRST || i_Type > LOAD_TYPE_LAST) {
      Raise_Invalid_Code("LOADING block, pile-head condition type of case", c, i_Type);
      return;
    }
    Load_Case.i_Load_Type(c) = i_Type;
    Load_Case.rd_Load_Condition_1(c) = rd_Value_1;
    Load_Case.rd_Load_Condition_2(c) = rd_Value_2;
    Load_Case.rd_Axial_Thrust(c) = rd_Thrust;
    Load_Case.b_Compute_Ytop_vs_Length(c) = i_Study_Code != 1;
  }

  if (Analysis_Options.UseDistributedLoading_ONE) {
    Read_Distributed_Load_Profile(1, true);
  } else if (Analysis_Options.UseDistributedLoading_ALL) {
    for (int c = 1; c <= n; ++c) {
      Read_Distributed_Load_Profile(c + 1, false);
      if (i_Error_Number > 0) return;
    }
  }
}

void Read_Axial_Thrust_Loads() {
  Clear_Thrust_List_Entries();
  int n = Load_Case.i_Number_of_Load_Cases;
  Input_Record Count_Record("AXIAL THRUST LOADS block, number of thrusts");
  if (!Count_Record.Integer(n).Ok()) return;
  if (!Check_Count(n, MAX_LOAD_CASES, "AXIAL THRUST LOADS block, number of thrusts")) return;
  if (n <= 0) {
    // One case, whose thrust keeps its earlier value.
    Load_Case.i_Number_of_Load_Cases = 1;
  } else {
    Load_Case.i_Number_of_Load_Cases = n;
    Messages().Line_Of("Reading axial thrust force data for EI-only computations");
    for (int c = 1; c <= n; ++c) {
      int i_Running_Number = 0;
      Input_Record Record("AXIAL THRUST LOADS block, thrust", c);
      Record.Integer(i_Running_Number).Real(Load_Case.rd_Axial_Thrust(c));
      if (!Record.Ok()) return;
    }
  }
  Sort_Ascending(Load_Case.rd_Axial_Thrust, Load_Case.i_Number_of_Load_Cases);
}
