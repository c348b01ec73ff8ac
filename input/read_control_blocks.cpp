// Analysis-control blocks: tip shear, batter, multipliers, soil movements, p-y depths, K, pushover, buckling.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/math_constants.hpp"
#include "base/run_files.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/input_reader.hpp"
#include "input/unit_labels.hpp"

namespace {


// The count of a supplementary analysis: above 101 the report gets the problem
// line, and the count is refused as larger than the analysis can generate; a
// negative count is refused as Check_Count refuses it.
bool Check_Supplementary_Count(int n, std::string_view Problem_Text, std::string_view What) {
  // The sign test has to come first, since a negative count would pass the next test as being
  // within the maximum.
  if (n < 0) return Check_Count(n, MAX_SUPPLEMENTARY_POINTS, What);
  if (n <= MAX_SUPPLEMENTARY_POINTS) return true;
  Write_Lines(Report(), {"**** INPUT ERROR ****", ""});
  Report().A(Problem_Text).I(n, 0).A(" and exceeds the maximum of ")
      .I(MAX_SUPPLEMENTARY_POINTS, 0).End_Line();
  // The lines above only explain the refusal in the report. The verdict handed back to the caller
  // is that of Check_Count, as for the other blocks.
  return Check_Count(n, MAX_SUPPLEMENTARY_POINTS, What);
}

// Count and points of soil-movement profile p; SI movements from mm to m.
void Read_Soil_Movement_Profile(int p) {
  std::string Name = "SOIL MOVEMENTS block, profile " + std::to_string(p);
  // n starts from the stored count, so a read that leaves its variable unchanged keeps that count.
  // The count goes back into the profile only after the range test, so a refused one never
  // replaces it.
  int n = Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(p);
  if (!Read_Single_Value(Name + ", number of points", n)) return;
  if (n < MIN_SOIL_MOVEMENT_POINTS || n > MAX_SOIL_MOVEMENT_POINTS) {
    for (Output_Unit* Unit : {&Messages(), &Report()}) {
      Write_Lines(*Unit, {"**** Input Data Error No. 53 ****", ""});
      Unit->A("Number of lines specified for soil movement data = ").I(n, 0).End_Line();
      Write_Lines(*Unit,
                  {"The number of lines of soil movement data cannot be less than 2 or exceed 100.",
                   ""});
    }
    Report_Error("INP00053", 153);
    return;
  }
  Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(p) = n;
  Name += ", point";
  // The number that opens each line is read only to get past it. Points are stored by their
  // position k in the block, whatever number the line carries.
  for (int k = 1; k <= n; ++k) {
    int i_Running_Number = 0;
    Input_Record Record(Name, k);
    Record.Integer(i_Running_Number)
        .Real(Soil_Movement_Profile.rd_Soil_Movement_Depth(p)(k))
        .Real(Soil_Movement_Profile.rd_Soil_Movement(p)(k));
    if (!Record.Ok()) return;
  }
  // Movements are read in mm in SI runs and stored in m; US runs read inches.
  for (int k = 1; k <= n; ++k) {
    // Scaling waits until every point has been read, so a failed record leaves the movements in
    // input units. With 1000 mm per m, a movement of 25 becomes 0.025. The depths are not scaled
    // here.
    Soil_Movement_Profile.rd_Soil_Movement(p)(k) /= Unit_System.rd_Small_Length_Per_Length;
  }
}

// Copies p-y output record i into record j, every column.
void Copy_Output_Record(int i, int j) {
  // The y entry of a record is itself a row of values, so this copies a whole row. A column added
  // to the record must be added here and in Swap_Output_Records, or it would stay behind when its
  // depth moves.
  PY_Output_Depth.rd_PY_Output_Depth(j) = PY_Output_Depth.rd_PY_Output_Depth(i);
  PY_Output_Depth.rd_PY_Output_Y(j) = PY_Output_Depth.rd_PY_Output_Y(i);
  PY_Output_Depth.i_PY_Output_Integer_1(j) = PY_Output_Depth.i_PY_Output_Integer_1(i);
  PY_Output_Depth.i_PY_Output_Integer_2(j) = PY_Output_Depth.i_PY_Output_Integer_2(i);
}

// Exchanges every column of two records, so that the y row and both integers stay with their depth
// while the sort moves it.
void Swap_Output_Records(int i, int j) {
  auto& R = PY_Output_Depth;
  std::swap(R.rd_PY_Output_Depth(i), R.rd_PY_Output_Depth(j));
  std::swap(R.rd_PY_Output_Y(i), R.rd_PY_Output_Y(j));
  std::swap(R.i_PY_Output_Integer_1(i), R.i_PY_Output_Integer_1(j));
  std::swap(R.i_PY_Output_Integer_2(i), R.i_PY_Output_Integer_2(j));
}

// Sorts records 1 .. n by depth (whole records move) and drops every later
// record closer than the tolerance to a kept one. Returns the new count.
int Sort_And_Thin_Output_Depths(int n) {
  auto& Depth = PY_Output_Depth.rd_PY_Output_Depth;
  // Insertion sort: each record moves down past the deeper ones before it. The strict comparison
  // leaves equal depths in input order, and a count of 0 or 1 passes straight through.
  for (int i = 2; i <= n; ++i) {
    for (int j = i; j >= 2 && Depth(j - 1) > Depth(j); --j) Swap_Output_Records(j - 1, j);
  }
  // Distances are measured from the kept record i, not from the record last dropped. With a
  // tolerance t and depths 0, 0.6t and 1.2t, the second is dropped and the third stays, although
  // those two are only 0.6t apart. A gap equal to the tolerance is kept.
  for (int i = 1; i <= n; ++i) {
    int j = i + 1;
    while (j <= n) {
      if (std::fabs(Depth(j) - Depth(i)) < PY_OUTPUT_DEPTH_TOLERANCE) {
        // Closes the gap from the front, so each record is copied before it is overwritten. j then
        // stays where it is, because the next record to test now stands there: with depths 24, 24,
        // 60, dropping record 2 puts 60 in its place. The old last record remains in storage
        // beyond the new count.
        for (int k = j; k < n; ++k) Copy_Output_Record(k + 1, k);
        --n;
      } else {
        ++j;
      }
    }
  }
  return n;
}

// One angle of the PILE BATTER AND SLOPE block, in degrees as read. At 90
// degrees or more in size a ground slope leaves no ground in front of the
// pile and a batter lays the pile flat or points it upwards (the cosine of
// its vertical depths is 0 or negative), while the tangents and cosines of the
// p-y criteria repeat every 180 degrees and would judge such an angle as a
// gentle one (input error 40, stored as 140).
bool Read_Slope_Angle(std::string_view Name, double& rd_Degrees) {
  const std::string Record = "PILE BATTER AND SLOPE block, " + std::string(Name);
  if (!Read_Single_Value(Record, rd_Degrees)) return false;
  // The limit itself is refused on both sides, and the test is made in degrees, before the caller
  // converts to radians.
  if (std::fabs(rd_Degrees) < SLOPE_ANGLE_LIMIT_DEGREES) return true;
  Raise_Input_Error(ERROR_INPUT_SLOPE_OR_BATTER_ANGLE,
                    Record + " = " + Value_Text(rd_Degrees) +
                        " degrees; it must be above -90 and below 90 degrees.");
  return false;
}

}  // namespace

void Read_Tip_Shear() {
  int n = Tip_Shear_Curve.i_Number_of_Tip_Shear_Points;
  if (!Read_Single_Value("TIP SHEAR block, number of points", n)) return;
  if (!Check_Count(n, MAX_TIP_SHEAR_POINTS, "TIP SHEAR block, number of points")) return;
  Tip_Shear_Curve.i_Number_of_Tip_Shear_Points = n;
  // A count of 0 is stored as an empty curve; no point lines are read and no progress line is
  // written.
  if (n < 1) return;
  Messages().Line_Of("Reading tip shear data");
  for (int k = 1; k <= n; ++k) {
    int i_Running_Number = 0;
    Input_Record Record("TIP SHEAR block, point", k);
    Record.Integer(i_Running_Number)
        .Real(Tip_Shear_Curve.rd_Tip_Displacement(k))
        .Real(Tip_Shear_Curve.rd_Tip_Shear_Force(k));
    if (!Record.Ok()) return;
  }
}

void Read_Batter_And_Slope() {
  Messages().Line_Of("Reading pile batter and ground slope angles");
  // Unlike the counts of the other blocks, the angles start from 0 and not from the stored values,
  // so an angle left unchanged by its read counts as 0 degrees.
  double rd_Slope_Degrees = 0.0;
  double rd_Batter_Degrees = 0.0;
  if (!Read_Slope_Angle("ground slope angle", rd_Slope_Degrees)) return;
  if (!Read_Slope_Angle("pile batter angle", rd_Batter_Degrees)) return;
  // Nothing is stored until both angles have passed, so a refused batter leaves the earlier pair
  // and their difference intact. A slope of 10 and a batter of -5 degrees give 0.1745 and -0.0873
  // rad, and a difference of 0.2618 rad (15 degrees).
  auto& R = Pile_Batter_And_Slope;
  R.rd_Ground_Slope_Angle = rd_Slope_Degrees * Pi / 180.0;
  R.rd_Pile_Batter_Angle = rd_Batter_Degrees * Pi / 180.0;
  R.rd_Slope_Minus_Batter = R.rd_Ground_Slope_Angle - R.rd_Pile_Batter_Angle;
}

void Read_PY_Multipliers() {
  int n = PY_Multiplier.i_Number_of_PY_Multipliers;
  constexpr std::string_view Count_Name = "GROUPEFF block, number of p-y multipliers";
  if (!Read_Single_Value(Count_Name, n)) return;
  if (!Check_Count(n, MAX_PY_MULTIPLIERS, Count_Name)) return;
  PY_Multiplier.i_Number_of_PY_Multipliers = n;
  // The count is kept even when the modifiers are off, but no point lines are read then. The
  // option must therefore be set before this block is reached.
  if (!Analysis_Options.UsePYModifiers) return;
  Messages().Line_Of("Reading p-y multiplier data");
  for (int k = 1; k <= n; ++k) {
    int i_Running_Number = 0;
    Input_Record Record("GROUPEFF block, p-y multiplier", k);
    Record.Integer(i_Running_Number)
        .Real(PY_Multiplier.rd_PY_Multiplier_Depth(k))
        .Real(PY_Multiplier.rd_p_Multiplier(k))
        .Real(PY_Multiplier.rd_y_Multiplier(k));
    if (!Record.Ok()) return;
  }
}

void Read_Soil_Movements() {
  // ONE takes precedence if both options are set; with neither, nothing is read from the block.
  if (Analysis_Options.UseSoilMovement_ONE) {
    Messages().Line_Of("Reading soil movement data");
    Read_Soil_Movement_Profile(1);
  } else if (Analysis_Options.UseSoilMovement_ALL) {
    Messages().Line_Of("Reading multiple soil movement profile data");
    // Profile 1 is reserved for the single-profile option, so load case 1 fills profile 2, load
    // case 2 profile 3, and so on. The number of load cases must already be known here, as it
    // decides how many profiles are read.
    for (int c = 1; c <= Load_Case.i_Number_of_Load_Cases; ++c) {
      Read_Soil_Movement_Profile(c + 1);
      // The profile reader returns no status, so the error number is what tells that it failed and
      // that the next profile must not be read.
      if (i_Error_Number > 0) return;
    }
  }
}

void Read_PY_Output_Depths() {
  auto& R = PY_Output_Depth;
  // Cleared over the full capacity, not just the current count. The records below supply only a
  // depth, so these columns hold zeros when the sort begins.
  for (int i = 1; i <= MAX_PY_OUTPUT_DEPTHS; ++i) {
    R.rd_PY_Output_Y(i).Fill(0.0);
    R.i_PY_Output_Integer_1(i) = 0;
    R.i_PY_Output_Integer_2(i) = 0;
  }
  int n = R.i_Number_of_PY_Output_Depths;
  if (Analysis_Options.PrintPYCurves > 0) {
    Messages().Line_Of("Reading p-y output depths and optional y-values data");
    constexpr std::string_view Count_Name = "DEPTHS OF PRINTED P-Y CURVES block, number of depths";
    if (!Read_Single_Value(Count_Name, n)) return;
    if (!Check_Count(n, MAX_PY_OUTPUT_DEPTHS, Count_Name)) return;
    for (int k = 1; k <= n; ++k) {
      int i_Running_Number = 0;
      Input_Record Record("DEPTHS OF PRINTED P-Y CURVES block, depth", k);
      Record.Integer(i_Running_Number).Real(R.rd_PY_Output_Depth(k));
      if (!Record.Ok()) return;
    }
  }
  // Runs even when no curves are printed, then on the count and depths already stored. After a
  // failed read this line is not reached and the stored count stays as it was.
  R.i_Number_of_PY_Output_Depths = Sort_And_Thin_Output_Depths(n);
}

void Read_Foundation_Stiffness_Data() {
  auto& R = Stiffness_Matrix_Control;
  if (!Read_Single_Value("FOUNDATION STIFFNESS block, method", R.i_K_Method)) return;
  int n = R.i_Number_of_K_Points;
  if (!Read_Single_Value("FOUNDATION STIFFNESS block, number of points", n)) return;
  if (!Check_Supplementary_Count(n, "Problem:  The number of point for K matrix  = ",
                                 "FOUNDATION STIFFNESS block, number of points"))
    return;
  R.i_Number_of_K_Points = n;
  if (!Read_Single_Value("FOUNDATION STIFFNESS block, distribution", R.i_K_Distribution)) return;
  // Only method 2 has the two limit lines; for any other value the block ends here and the stored
  // limits are left unchanged.
  if (R.i_K_Method != 2) return;
  if (!Read_Single_Value("FOUNDATION STIFFNESS block, largest displacement",
                         R.rd_K_Max_Displacement))
    return;
  // The result is not tested because nothing follows; a failure shows in the error number.
  Read_Single_Value("FOUNDATION STIFFNESS block, largest rotation", R.rd_K_Max_Rotation);
}

void Read_Pushover_Data() {
  if (!Analysis_Options.ComputePushover) return;
  auto& R = Pushover_Control;
  if (!Read_Single_Value("PILE PUSHOVER ANALYSIS DATA block, head fixity",
                         R.i_Pushover_Head_Fixity))
    return;
  if (!Read_Single_Value("PILE PUSHOVER ANALYSIS DATA block, distribution",
                         R.i_Pushover_Distribution))
    return;
  int n = R.i_Number_of_Pushover_Points;
  if (!Read_Single_Value("PILE PUSHOVER ANALYSIS DATA block, number of steps", n)) return;
  if (!Check_Supplementary_Count(n, "Problem:  The number of pushover steps = ",
                                 "PILE PUSHOVER ANALYSIS DATA block, number of steps"))
    return;
  R.i_Number_of_Pushover_Points = n;
  // The distribution decides which lines follow: 0 and 1 take the two ends of the deflection
  // range, largest first, and 2 takes n deflections, one per record and without a running number.
  // Any other value takes none, and the next line read is the axial thrust.
  if (R.i_Pushover_Distribution == 0 || R.i_Pushover_Distribution == 1) {
    if (!Read_Single_Value("PILE PUSHOVER ANALYSIS DATA block, largest deflection",
                           R.rd_Pushover_Max_Deflection))
      return;
    if (!Read_Single_Value("PILE PUSHOVER ANALYSIS DATA block, smallest deflection",
                           R.rd_Pushover_Min_Deflection))
      return;
  } else if (R.i_Pushover_Distribution == 2) {
    for (int k = 1; k <= n; ++k) {
      Input_Record Record("PILE PUSHOVER ANALYSIS DATA block, user deflection", k);
      if (!Record.Real(R.rd_Pushover_User_Deflection(k)).Ok()) return;
    }
  }
  Read_Single_Value("PILE PUSHOVER ANALYSIS DATA block, axial thrust", R.rd_Pushover_Axial_Thrust);
}

void Read_Buckling_Data() {
  if (!Analysis_Options.ComputePileBuckling) return;
  auto& R = Buckling_Control;
  if (!Read_Single_Value("PILE BUCKLING ANALYSIS DATA block, head condition",
                         R.i_Buckling_Head_Condition))
    return;
  int n = R.i_Number_of_Buckling_Loads;
  if (!Read_Single_Value("PILE BUCKLING ANALYSIS DATA block, number of axial loads", n)) return;
  if (!Check_Supplementary_Count(n, "Problem:  The number of pile buckling steps = ",
                                 "PILE BUCKLING ANALYSIS DATA block, number of axial loads"))
    return;
  R.i_Number_of_Buckling_Loads = n;
  struct Value_Line {
    std::string_view Name;
    double* Value;
  };
  // The order of this table is the order of the lines in the input file, so moving an entry
  // changes which line it reads. The pointers lead straight into the control record.
  const Value_Line kValues[] = {
      {"PILE BUCKLING ANALYSIS DATA block, shear", &R.rd_Buckling_Shear},
      {"PILE BUCKLING ANALYSIS DATA block, moment", &R.rd_Buckling_Moment},
      {"PILE BUCKLING ANALYSIS DATA block, slope", &R.rd_Buckling_Slope},
      {"PILE BUCKLING ANALYSIS DATA block, rotational stiffness",
       &R.rd_Buckling_Rotational_Stiffness},
      {"PILE BUCKLING ANALYSIS DATA block, largest axial load", &R.rd_Buckling_Max_Load},
  };
  // Stops at the first value that fails; those before it are already stored.
  for (const Value_Line& Line : kValues)
    if (!Read_Single_Value(Line.Name, *Line.Value)) return;
}
