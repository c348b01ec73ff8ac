// Record resets: after runs that fill every large table, Reset_Run_State leaves each record byte for byte as a reset left it before.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "engine/pile_solver.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"
#include "model/distributed_loads.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "report/lrfd_performance.hpp"
#include "report/results_records.hpp"
#include "run/reset_list.hpp"
#include "section/section_state.hpp"
#include "soil/py_point_cache.hpp"
#include "tests/support/pile_input.hpp"
#include "tests/support/qgo_run.hpp"

namespace {

// The bytes of one plain-data record.
struct Record_Bytes {
  // Labels the record in the failure trace, since the comparison itself sees only bytes.
  const char* Name;
  // Points into the live record rather than at a copy, so reading through it after a run shows the
  // record as it stands then. The record must outlive this view, which holds for the globals
  // listed below.
  const unsigned char* Data;
  std::size_t Size;
};

// Takes the record by reference because its address is kept: a temporary passed here would leave
// Data dangling. The size is the whole object, so any padding bytes take part in the comparison
// too.
template <typename T>
Record_Bytes Bytes_Of(const char* Name, const T& Record) {
  static_assert(std::is_trivially_copyable_v<T>, "compared byte for byte");
  return {Name, reinterpret_cast<const unsigned char*>(&Record), sizeof(T)};
}

// The records whose tables a reset clears only to the extent used, and the
// plain records around them.
std::vector<Record_Bytes> Plain_Records() {
  // Snapshots are matched to this list by position alone, so its order must be the same on every
  // call. A new record can go anywhere, as both sides are built from here.
  return {Bytes_Of("Pile_Section", Pile_Section),
          Bytes_Of("Pile_Property_Profile", Pile_Property_Profile),
          Bytes_Of("Soil_Layer", Soil_Layer),
          Bytes_Of("User_PY_Curve", User_PY_Curve),
          Bytes_Of("Load_Case", Load_Case),
          Bytes_Of("Distributed_Load_Profile", Distributed_Load_Profile),
          Bytes_Of("Soil_Movement_Profile", Soil_Movement_Profile),
          Bytes_Of("PY_Output_Depth", PY_Output_Depth),
          Bytes_Of("LRFD_Unfactored_Load", LRFD_Unfactored_Load),
          Bytes_Of("LRFD_Load_Combination", LRFD_Load_Combination),
          Bytes_Of("LRFD_Nodal_Loads", LRFD_Nodal_Loads),
          Bytes_Of("Warning_Log", Warning_Log),
          Bytes_Of("Pile_Nodes", Pile_Nodes),
          Bytes_Of("Node_Results", Node_Results),
          Bytes_Of("Node_Soil_Springs", Node_Soil_Springs),
          Bytes_Of("Node_Bending_Stiffness", Node_Bending_Stiffness),
          Bytes_Of("Load_Case_Summary", Load_Case_Summary),
          Bytes_Of("Pile_Head_Results", Pile_Head_Results),
          Bytes_Of("Load_Case_Node_Results", Load_Case_Node_Results),
          Bytes_Of("Load_Case_Section_Maxima", Load_Case_Section_Maxima),
          Bytes_Of("Moment_Curvature_File_Names", Moment_Curvature_File_Names),
          Bytes_Of("LRFD_Performance_Results", LRFD_Performance_Results),
          Bytes_Of("Moment_Curvature_Curves", Moment_Curvature_Curves),
          Bytes_Of("Section_EI_Tables", Section_EI_Tables),
          // Its store of entries is only read below the extent a case wrote.
          Bytes_Of("PY_Point_Cache.i_Entry", PY_Point_Cache.i_Entry)};
}

// Copies the bytes out, so later runs can overwrite the records without touching the baseline.
std::vector<std::vector<unsigned char>> Snapshot() {
  std::vector<std::vector<unsigned char>> Copies;
  for (const Record_Bytes& R : Plain_Records()) Copies.emplace_back(R.Data, R.Data + R.Size);
  return Copies;
}

// A file that can't be opened gives an empty string and no error; the caller has to check for
// that.
std::string File_Text(const std::string& Path) {
  std::ifstream In(Path);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// A US pile that reaches the user p-y curves, a distributed load, three cases
// and, with `b_Movement`, one soil-movement profile per case.
std::string Busy_Pile(bool b_Movement) {
  Pile_Spec Pile;
  Pile.Sections = {{40.0, 24.0, 0.5}, {60.0, 18.0, 0.5}};
  Soil_Layer_Spec Clay = Make_Layer(1, 0.0, 30.0, 55.0);
  Clay.rd_Strength[0] = 400.0;
  Clay.rd_Strength[1] = 900.0;
  Clay.rd_Eps50[0] = Clay.rd_Eps50[1] = 0.02;
  Soil_Layer_Spec User = Make_Layer(17, 30.0, 110.0, 60.0);
  // The two curves have different lengths, three points and four, so the user-curve table is
  // filled unevenly.
  User.Curve[0] = {{0.0, 0.0}, {0.5, 300.0}, {3.0, 800.0}};
  User.Curve[1] = {{0.0, 0.0}, {0.5, 900.0}, {3.0, 2000.0}, {10.0, 2200.0}};
  Pile.Layers = {Clay, User};
  Pile.Cases = {{1, 20000.0, 0.0, 0.0}, {2, 15000.0, 0.0, 1.0e5}, {4, 0.5, 1.0e6, 0.0}};
  Pile.Distributed_Load = {{0.0, 10.0}, {20.0, 0.0}};
  std::string Text = Pile_Input_Text(Pile, false);
  if (b_Movement) {
    // The first match is the section heading, because the same eight characters inside "END
    // OPTIONS" come later in the text. The replacement puts the heading back and adds the option
    // below it. Were the heading absent, find would give npos and replace would throw.
    Text.replace(Text.find("OPTIONS\n"), 8, "OPTIONS\nUseSoilMovement ALL\n");
    // Searching from the back finds the END that closes the input. The four characters are
    // replaced by three profiles, each a count of 2 and two rows, one per load case above, and END
    // is written again after them.
    Text.replace(Text.rfind("END\n"), 4,
                 "SOIL MOVEMENTS\n2\n1 0.0 1.5\n2 10.0 0.0\n2\n1 0.0 2.5\n2 20.0 0.5\n"
                 "2\n1 0.0 0.5\n2 30.0 0.0\nEND\n");
  }
  return Text;
}

// Two type-13 sections of moment and EI curves (the run stops at the section
// analysis, after the curves are read and echoed).
const char* const kUserCurveSections =
    "QUARNP9\nTITLE\nuser curves\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
    "END OPTIONS\n"
    "SECTIONS\n2\n1\n13\n30\n0\n36\n2\n100\n2\n0\n5.0e10\n1.0e6\n4.0e10\n200\n1\n2.0e6\n2.5e10\n"
    "2\n13\n20\n0\n30\n1\n300\n3\n0\n3.0e10\n2.0e6\n2.5e10\n4.0e6\n1.0e10\n"
    "SOIL LAYERS\n1\n16 0.0 60.0\n110 100\n110 100\nLOADING\n1\n1 1 1000.0 0.0 0.0 1\nEND\n";

// An LRFD run with two load groups, one with a distributed load, and two
// combinations; an option line the reader passes over fills a warning detail.
const char* const kLrfd =
    "QUARNP9\nTITLE\nLRFD\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD YES\nUseOldSolver YES\n"
    "NumberPileIncrements\n100\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n4\n50.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n16 0.0 60.0\n110 100\n110 100\n"
    "LRFD LOADS\n2\n1 1 10.0 0.0 0.0 0\n2 2 20.0 0.0 0.0 2\n1 0.0 5.0\n2 10.0 0.0\n"
    "LRFD FACTORS AND CASES\n2\n"
    "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
    "2 0.9 1.5 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength II\nEND\n";

// Expects Before to come from Snapshot, with one entry per record in the same order.
void Expect_Records_Equal(const std::vector<std::vector<unsigned char>>& Before) {
  const std::vector<Record_Bytes> Records = Plain_Records();
  for (std::size_t r = 0; r < Records.size(); ++r) {
    SCOPED_TRACE(Records[r].Name);
    const std::size_t n = Records[r].Size;
    // Starting at n means "no difference": if bytes 5 and 9 differ, the loop stops with 5, and if
    // none differ it stays n. Each record thus gives at most one failure, and the records after it
    // are still checked.
    std::size_t i_First = n;
    for (std::size_t i = 0; i < n; ++i) {
      if (Records[r].Data[i] != Before[r][i]) {
        i_First = i;
        break;
      }
    }
    EXPECT_EQ(i_First, n) << "first differing byte at offset " << i_First << " of " << n;
  }
}

TEST(RecordReset, LeavesEveryRecordAsTheResetBeforeTheRuns) {
  // The baseline must itself be taken after a reset, so that the comparison is reset against reset
  // and not against the state at program start.
  Reset_Run_State();
  const std::vector<std::vector<unsigned char>> Before = Snapshot();

  std::vector<std::string> Inputs = {File_Text(QUARN_SOURCE_DIR "/bench/data/pile12_si.inp"),
                                     Busy_Pile(false), Busy_Pile(true), kUserCurveSections, kLrfd};
  for (const char* Example : {"free_head_pile.inp", "drilled_shaft_clay_over_sand_si.inp",
                              "hpile_bending_properties.inp"})
    Inputs.push_back(File_Text(std::string(QUARN_SOURCE_DIR "/examples/") + Example));
  long i_Sections_Reached = 0;
  long i_Cases_Reached = 0;
  long i_Curves_Reached = 0;
  int i_Combinations_Reached = 0;
  long i_Curve_Steps_Reached = 0;
  long i_Warning_Details_Reached = 0;
  for (std::size_t k = 0; k < Inputs.size(); ++k) {
    SCOPED_TRACE("input " + std::to_string(k));
    // Stops the test on an unreadable input file, which would otherwise pass through as an empty
    // run.
    ASSERT_FALSE(Inputs[k].empty());
    // The outcome is not asserted, because the curve-section input stops early and the reset has
    // to restore the records after such a stop as well.
    Run_QGO(Inputs[k]);
    // The extents are read between the run and the reset, while they still show what this input
    // reached. The maxima are kept across inputs, since no single one fills every table.
    i_Sections_Reached = std::max(i_Sections_Reached, Pile_Section.Section.Used());
    i_Cases_Reached = std::max(i_Cases_Reached, Load_Case_Node_Results.Case.Used());
    i_Combinations_Reached =
        std::max(i_Combinations_Reached, LRFD_Load_Combination.i_Combinations_Written);
    // Element 2 is touched only when the run already reached it, as access through a non-const
    // tracked array can itself raise the extent.
    if (Pile_Section.Section.Used() > 1)
      i_Curves_Reached = std::max(i_Curves_Reached, Pile_Section.Section(2).CurveEI.Used());
    i_Curve_Steps_Reached =
        std::max(i_Curve_Steps_Reached, Moment_Curvature_Curves.Step_Extents.Used_I(STEP_MOMENT));
    i_Warning_Details_Reached = std::max(i_Warning_Details_Reached, Warning_Log.Detail.Used());
    Reset_Run_State();
    Expect_Records_Equal(Before);
  }
  // The runs reached the tracked tables: otherwise this test proves nothing.
  EXPECT_EQ(i_Sections_Reached, 2);
  // These are exact maxima over all inputs, so adding a larger input means changing the numbers
  // here.
  EXPECT_EQ(i_Cases_Reached, 3);
  EXPECT_EQ(i_Curves_Reached, 1);
  EXPECT_EQ(i_Combinations_Reached, 2);
  EXPECT_GT(i_Curve_Steps_Reached, 1);
  EXPECT_EQ(i_Warning_Details_Reached, 1);
}

TEST(RecordReset, TrackedArrayClearsWhatWasReachedAndIgnoresConstReads) {
  Reset_Run_State();
  Tracked_Array<Fixed_Array<double, 1, 4>, 1, 10> Table{};
  // Selects the const access operator on the same table, which lets the test look at elements
  // without raising the extent.
  const auto& Read_Only = Table;
  EXPECT_EQ(Read_Only(7)(1), 0.0);  // a const read reaches nothing
  EXPECT_EQ(Table.Used(), 0);
  Table(3)(2) = 5.0;
  Table(2)(4) = 6.0;
  // The extent is the highest index reached, not a count: elements 3 and 2 were touched, and the
  // later, lower index does not bring it down.
  EXPECT_EQ(Table.Used(), 3);
  Table.Clear();
  EXPECT_EQ(Table.Used(), 0);
  // Reads through the const view, as the plain one would count as use. All ten elements are
  // checked, including those never reached.
  for (long i = 1; i <= 10; ++i)
    for (long j = 1; j <= 4; ++j) EXPECT_EQ(Read_Only(i)(j), 0.0);
  // Out of range: internal error 999 and a cleared scratch element.
  Table(11)(1) = 9.0;
  EXPECT_EQ(i_Error_Number, 999);
  // The 9.0 written through index 11 is gone, so the scratch element is cleared again on each
  // out-of-range access.
  EXPECT_EQ(Table(12)(1), 0.0);
  EXPECT_EQ(Table.Used(), 0);
  // The bad indexes changed the global error number, which lies outside Table, so the test ends
  // with a reset of the run state.
  Reset_Run_State();
}

}  // namespace
