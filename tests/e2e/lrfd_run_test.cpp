// LRFD runs through QGO: combinations against conventional cases, factored distributed loads, the performance check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.hpp"
#include "input/input_model.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "report/lrfd_performance.hpp"
#include "report/results_records.hpp"
#include "run/quarn.h"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"
#include "tests/support/us_si_units.hpp"

namespace {

// A long pipe pile on an elastic subgrade of one modulus k (Es = k b along
// the whole pile), as an elastic section (type 11) or an elastic-plastic one
// (type 12) with a plastic moment and a shear capacity.
struct Pile_Input {
  bool b_SI = false;
  bool b_Elastic_Plastic = false;
  bool b_Steel_Pipe = false;  // US only: a steel pipe (type 4) of the same size, Fy 36 ksi
  std::string Pipe_Shear_Capacity = "398000.0";  // lbs, of the steel pipe
  bool b_Section_Analysis = true;  // a ComputeEIOnly NO line; without it no section is analysed
  std::string Options;      // lines added to OPTIONS
  std::string Load_Blocks;  // LOADING, or the two LRFD blocks, and any other block

  // US: 100 ft, 24 in x 0.5 in, 29e6 psi, k 100 pci. SI: 30 m, 600 x 12 mm,
  // 2e8 kPa, k 27000 kN/m3.
  double Width() const { return b_SI ? 0.6 : 24.0; }     // in or m
  double k() const { return b_SI ? 27000.0 : 100.0; }    // pci or kN/m3
  double Length() const { return b_SI ? 30.0 : 1200.0; } // in or m

  std::string Text() const {
    std::string s = "QUARNP9\nTITLE\nLRFD run test\n\n\n\n\nOPTIONS\n";
    s += b_SI ? "Units SI\n" : "Units USCS\n";
    s += Options;
    if (b_Section_Analysis) s += "ComputeEIOnly NO\n";
    s += "NumberPileIncrements\n200\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
         std::string(b_SI ? "2.54" : "100.0") + "\nConvergenceTolerance\n" +
         (b_SI ? "2.54E-8" : "1.0E-6") + "\nEND OPTIONS\nSECTIONS\n1\n1\n";
    const std::string Shape = b_SI ? "3\n2.0e8\n" : "3\n29000000.0\n";
    const std::string Pipe = b_SI ? "600\n600\n12\n12\n22167.07776\n22167.07776\n958340000\n958340000\n"
                                  : "24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
    if (b_Steel_Pipe) {
      s += "4\n100.0\n" + Pipe_Shear_Capacity + "\n24.0\n0.5\n36000.0\n29000000.0\n";
    } else if (b_Elastic_Plastic) {
      s += "12\n" + std::string(b_SI ? "30.0\n1700.0\n1700.0\n" : "100.0\n398000.0\n398000.0\n") +
           Shape + (b_SI ? "1100.0\n1100.0\n" : "9940000.0\n9940000.0\n") + Pipe;
    } else {
      s += "11\n" + std::string(b_SI ? "30.0\n" : "100.0\n") + Shape + Pipe;
    }
    s += "SOIL LAYERS\n1\n16 0.0 " + std::string(b_SI ? "33.0" : "110.0") + "\n" +
         (b_SI ? "18.0 27000.0\n18.0 27000.0\n" : "110.0 100.0\n110.0 100.0\n");
    return s + Load_Blocks + "END\n";
  }
};

// A combination record with the given factors for dead, live, ... loads.
std::string Combination(int c, const std::vector<double>& Factors, double rd_Phi_M = 0.9,
                        double rd_Phi_V = 0.9) {
  std::string s = std::to_string(c);
  for (int t = 0; t < 13; ++t) s += " " + Number(t < static_cast<int>(Factors.size()) ? Factors[t] : 0.0);
  return s + " " + Number(rd_Phi_M) + " " + Number(rd_Phi_V) + "\nCombination " + std::to_string(c) + "\n";
}

// The run of an input with its plot file read back.
struct Run_Files_Text {
  int i_Result;
  std::string Report, Messages;
  Plot_File_Contents Plot;
};
Run_Files_Text Run_Input(const std::string& Input) {
  const QGO_Run Run = Run_QGO(Input);
  return {Run.i_Result, Run.Report, Run.Messages, Read_Plot_File_Text(Run.Plot)};
}

// y, M, V and p of every node of case c as stored by the run.
struct Node_Columns {
  std::vector<double> Column[4];
};
Node_Columns Stored_Nodes(int c) {
  Node_Columns N;
  for (int i = 1; i <= Pile_Nodes.i_Number_of_Nodes; ++i) {
    N.Column[0].push_back(Load_Case_Node_Results.Deflection(i, c));
    N.Column[1].push_back(Load_Case_Node_Results.Moment(i, c));
    N.Column[2].push_back(Load_Case_Node_Results.Shear(i, c));
    N.Column[3].push_back(Load_Case_Node_Results.Soil_Reaction(i, c));
  }
  return N;
}

std::vector<std::string> Line_10_Records(const std::string& Plot_Text) {
  std::vector<std::string> Lines;
  for (const std::string& Line : Lines_Of(Plot_Text)) {
    if (Line.find("Line 10") != std::string::npos) Lines.push_back(Line);
  }
  return Lines;
}

TEST(LrfdRun, AFactorOfOneGivesTheConventionalCase) {
  // H 10 kips, M 1000 kip-in, V 50 kips as one dead-load group with factor
  // 1.0, and as a conventional type-1 case.
  Temp_Run_Folder Folder;
  Pile_Input Conventional;
  Conventional.Load_Blocks = "LOADING\n1\n1 1 10000.0 1000000.0 50000.0 1\n";
  Folder.Prepare_Run(Conventional.Text());
  ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
  const std::vector<std::string> Conventional_Records = Line_10_Records(Folder.Read_File("run.plot"));
  const Node_Columns Expected = Stored_Nodes(1);
  const int i_Thrust_Index = Pile_Solution_State.i_Thrust_Index;

  Pile_Input Lrfd = Conventional;
  Lrfd.Options = "UseLRFD YES\n";
  Lrfd.Load_Blocks = "LRFD LOADS\n1\n1 1 10000.0 1000000.0 50000.0 0\nLRFD FACTORS AND CASES\n1\n" +
                     Combination(1, {1.0}, 1.0, 1.0);
  Folder.Prepare_Run(Lrfd.Text());
  ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
  EXPECT_EQ(Pile_Solution_State.i_Thrust_Index, i_Thrust_Index);
  EXPECT_EQ(Line_10_Records(Folder.Read_File("run.plot")), Conventional_Records);
  ASSERT_EQ(Conventional_Records.size(), 201u);
  const Node_Columns Actual = Stored_Nodes(1);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(Actual.Column[j], Expected.Column[j]) << "column " << j;
  const std::string Report = Folder.Read_File("run.out");
  EXPECT_TRUE(Contains(Report, "Pile-head conditions are Shear and Moment (Loading Type 1)\n\n"
                               "Shear force at pile head                               =      10000.0 lbs\n"
                               "Applied moment at pile head                            =    1000000.0 in-lbs\n"
                               "Axial thrust load on pile head                         =      50000.0 lbs\n"));
  EXPECT_TRUE(Contains(Folder.Read_File("run.plot"),
                       "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1\n"));
}

TEST(LrfdRun, AFactorScalesTheResponseWithoutThrust) {
  Pile_Input Conventional;
  Conventional.Load_Blocks = "LOADING\n1\n1 1 10000.0 1000000.0 0.0 1\n";
  const Run_Files_Text First = Run_Input(Conventional.Text());
  ASSERT_EQ(First.i_Result, 0) << First.Messages;
  const Node_Columns Base = Stored_Nodes(1);

  Pile_Input Lrfd = Conventional;
  Lrfd.Options = "UseLRFD YES\n";
  Lrfd.Load_Blocks = "LRFD LOADS\n1\n1 1 10000.0 1000000.0 0.0 0\nLRFD FACTORS AND CASES\n2\n" +
                     Combination(1, {1.25}) + Combination(2, {1.0});
  const Run_Files_Text Second = Run_Input(Lrfd.Text());
  ASSERT_EQ(Second.i_Result, 0) << Second.Messages;
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE("combination " + std::to_string(c));
    const double rd_Factor = c == 1 ? 1.25 : 1.0;
    const Node_Columns Scaled = Stored_Nodes(c);
    // The shear is a difference of neighbouring moments: it keeps fewer digits.
    const double kTolerance[4] = {1e-12, 1e-12, 1e-10, 1e-12};
    for (int j = 0; j < 4; ++j) {
      double rd_Largest = 0.0;
      for (double v : Base.Column[j]) rd_Largest = std::max(rd_Largest, std::fabs(v));
      ASSERT_GT(rd_Largest, 0.0);
      for (std::size_t i = 0; i < Base.Column[j].size(); ++i) {
        ASSERT_NEAR(Scaled.Column[j][i], rd_Factor * Base.Column[j][i], kTolerance[j] * rd_Factor * rd_Largest)
            << "column " << j << ", node " << i + 1;
      }
    }
  }
  // Two combinations, two per-combination sections and two summary rows.
  EXPECT_TRUE(Contains(Second.Report, "for Lateral Loading for LRFD Load Case Number 2\n"));
  EXPECT_TRUE(Contains(Second.Report, "\nLoad Case No. 2:  Combination 2"));
  EXPECT_EQ(Second.Plot.Of_Kind("13").size(), 2u);
  EXPECT_TRUE(Second.Plot.Errors.empty()) << Second.Plot.Error_Text();
}

TEST(LrfdRun, FactoredDistributedLoadsMoveTheFreePileByWOverEs) {
  // A dead-load group of w along the whole pile and no head loads, factor
  // 1.5: the free pile on springs Es = k b translates by 1.5 w / Es, and with
  // a uniform soil movement sm by that plus sm.
  struct Case {
    const char* Name;
    bool b_SI;
    double w;   // lb/in or kN/m
    double sm;  // in or m; 0 for no soil movement
  };
  const Case kCases[] = {
      {"US", false, 30.0, 0.0},
      {"US with soil movement", false, 30.0, 0.3},
      {"SI", true, 10.0, 0.0},
      {"SI with soil movement", true, 10.0, 0.008},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Pile_Input In;
    In.b_SI = c.b_SI;
    In.Options = "UseLRFD YES\n";
    if (c.sm != 0.0) In.Options += "UseSoilMovement ONE\n";
    const double rd_Beyond_Tip = In.Length() * 1.1;
    In.Load_Blocks = "LRFD LOADS\n1\n1 1 0.0 0.0 0.0 2\n1 0.0 " + Number(c.w) + "\n2 " +
                     Number(rd_Beyond_Tip) + " " + Number(c.w) + "\nLRFD FACTORS AND CASES\n1\n" +
                     Combination(1, {1.5});
    if (c.sm != 0.0) {
      // Depths in ft or m; the movement in in or mm.
      const std::string Bottom = c.b_SI ? "40.0" : "120.0";
      const std::string Movement = Number(c.b_SI ? c.sm * 1000.0 : c.sm);
      In.Load_Blocks += "SOIL MOVEMENTS\n2\n1 0.0 " + Movement + "\n2 " + Bottom + " " + Movement + "\n";
    }
    const Run_Files_Text Files = Run_Input(In.Text());
    ASSERT_EQ(Files.i_Result, 0) << Files.Messages;
    const double y = 1.5 * c.w / (In.k() * In.Width()) + c.sm;
    ASSERT_EQ(Pile_Nodes.i_Number_of_Nodes, 201);
    for (int i = 1; i <= 201; ++i) {
      ASSERT_NEAR(Load_Case_Node_Results.Deflection(i, 1), y, 1e-9 * y) << "node " << i;
    }
  }
}

// The factors block of two combinations: 1.25 DL + 1.75 LL and 0.9 DL, both
// with phi_M 0.9 and phi_V 0.75.
std::string Two_Combinations() {
  return "LRFD FACTORS AND CASES\n2\n" + Combination(1, {1.25, 1.75}, 0.9, 0.75) +
         Combination(2, {0.9, 0.0}, 0.9, 0.75);
}

const char* const kPerformanceHeading =
    "                    LRFD Performance by Load Case Combination";

// The largest |M| and |V| of the Line 10 records of combination c.
struct Moment_And_Shear {
  double M = 0.0, V = 0.0;
};
Moment_And_Shear Largest_Moment_And_Shear(const Plot_File_Contents& Plot, int c) {
  Moment_And_Shear r;
  for (const Plot_File_Record* N : Plot.Nodes_Of_Case(c)) {
    r.M = std::max(r.M, std::fabs(N->Values[2]));
    r.V = std::max(r.V, std::fabs(N->Values[3]));
  }
  return r;
}

TEST(LrfdRun, TheMomentAndShearFractionsAreThoseOfTheNodeRecords) {
  // An elastic-plastic pipe: Mp 9940 kip-in, shear capacity 398 kips; two
  // combinations with phi_M 0.9 and phi_V 0.75.
  Pile_Input In;
  In.b_Elastic_Plastic = true;
  In.Options = "UseLRFD YES\n";
  In.Load_Blocks = "LRFD LOADS\n2\n1 1 20000.0 500000.0 100000.0 0\n2 2 30000.0 0.0 40000.0 0\n" +
                   Two_Combinations();
  const Run_Files_Text Files = Run_Input(In.Text());
  ASSERT_EQ(Files.i_Result, 0) << Files.Messages;
  ASSERT_TRUE(Files.Plot.Errors.empty()) << Files.Plot.Error_Text();
  const std::vector<std::string> L = Lines_Of(Files.Report);
  const std::size_t i_Table = Find_Line(L, kPerformanceHeading);
  ASSERT_LT(i_Table, L.size());
  double rd_Greatest = 0.0;
  int i_Greatest = 0;
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE("combination " + std::to_string(c));
    const auto [M, V] = Largest_Moment_And_Shear(Files.Plot, c);
    const double rd_Moment_Fraction = M / (0.9 * 9940000.0);
    const double rd_Shear_Fraction = V / (0.75 * 398000.0);
    // The records hold 8 digits.
    EXPECT_NEAR(LRFD_Performance_Results.rd_Moment_Fraction(1, c), rd_Moment_Fraction, 1e-7 * rd_Moment_Fraction);
    EXPECT_NEAR(LRFD_Performance_Results.rd_Shear_Fraction(1, c), rd_Shear_Fraction, 1e-7 * rd_Shear_Fraction);
    // The row of the combination (wide layout with the shear columns): the
    // moment fraction in slot 6 and the shear fraction in slot 11.
    const std::size_t i_Row = Find_Line(L, "  " + std::to_string(c) + "     1   ", i_Table);
    ASSERT_LT(i_Row, L.size());
    const std::string& Row = L[i_Row];
    EXPECT_NEAR(std::stod(Row.substr(4 + 8 + 3 * 13, 13)), rd_Moment_Fraction, 1e-6);
    EXPECT_NEAR(std::stod(Row.substr(4 + 8 + 4 * 13 + 14 + 3 * 13, 13)), rd_Shear_Fraction, 1e-6);
    EXPECT_EQ(Row.substr(4 + 8 + 4 * 13 + 1, 13), "   Pass      ");
    if (rd_Moment_Fraction > rd_Greatest) {
      rd_Greatest = rd_Moment_Fraction;
      i_Greatest = c;
    }
  }
  EXPECT_TRUE(Contains(Files.Report, "LRFD Load Case No.                    = " +
                                         std::to_string(i_Greatest) + "\nPile Section No.                      = 1\n"));
  const std::size_t i_Fraction = Find_Line(L, "Fraction of Allowable Moment Capacity = ");
  ASSERT_LT(i_Fraction, L.size());
  EXPECT_NEAR(std::stod(L[i_Fraction].substr(40)), rd_Greatest, 0.5e-4);
  EXPECT_TRUE(Contains(Files.Report, "\nAll LRFD load combinations have passed for all pile sections.\n"));
}

// The rows of the report's summary of nominal moment capacities of section 1:
// axial thrust (kips) to nominal moment capacity (in-kips).
std::map<double, double> Nominal_Capacities(const std::vector<std::string>& L) {
  std::map<double, double> Rows;
  std::size_t i = Find_Line(L, "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1");
  while (i < L.size() && L[i].rfind("----  ", 0) != 0) ++i;
  for (++i; i < L.size() && !L[i].empty(); ++i) {
    std::istringstream Row(L[i]);
    int i_Number = 0;
    double P = 0.0, Mn = 0.0;
    if (Row >> i_Number >> P >> Mn) Rows[P] = Mn;
  }
  return Rows;
}

TEST(LrfdRun, ASteelPipeIsCheckedAgainstItsNominalCapacityAtTheCombinationsThrust) {
  // A steel pipe analysed by its moment-curvature curves: the two
  // combinations' thrusts, 1.25 * 100 + 1.75 * 40 = 195 and 0.9 * 100 = 90
  // kips, give two nominal capacities, and each combination is checked
  // against the one of its own thrust (phi_M 0.9, phi_V 0.75).
  Pile_Input In;
  In.b_Steel_Pipe = true;
  In.Options = "UseLRFD YES\n";
  In.Load_Blocks = "LRFD LOADS\n2\n1 1 20000.0 0.0 100000.0 0\n2 2 30000.0 0.0 40000.0 0\n" +
                   Two_Combinations();
  const Run_Files_Text Files = Run_Input(In.Text());
  ASSERT_EQ(Files.i_Result, 0) << Files.Messages;
  ASSERT_TRUE(Files.Plot.Errors.empty()) << Files.Plot.Error_Text();
  const std::vector<std::string> L = Lines_Of(Files.Report);
  const std::map<double, double> Capacity = Nominal_Capacities(L);
  const double kThrust[2] = {1.25 * 100.0 + 1.75 * 40.0, 0.9 * 100.0};  // kips
  ASSERT_EQ(Capacity.size(), 2u);
  ASSERT_EQ(Capacity.count(kThrust[0]), 1u);
  ASSERT_EQ(Capacity.count(kThrust[1]), 1u);
  // The thrust lowers the capacity: a check at the other thrust would differ.
  EXPECT_GT(Capacity.at(kThrust[1]) - Capacity.at(kThrust[0]), 10.0);
  const std::size_t i_Table = Find_Line(L, kPerformanceHeading);
  ASSERT_LT(i_Table, L.size());
  // The summary prints whole in-kips: the capacity is known to 0.5 in 9500.
  constexpr double kRelTol = 1e-4;
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE("combination " + std::to_string(c));
    const auto [M, V] = Largest_Moment_And_Shear(Files.Plot, c);
    const double rd_Capacity = 0.9 * 1000.0 * Capacity.at(kThrust[c - 1]);  // in-lb
    const double rd_Moment_Fraction = M / rd_Capacity;
    const double rd_Shear_Fraction = V / (0.75 * 398000.0);
    EXPECT_NEAR(LRFD_Performance_Results.rd_Moment_Fraction(1, c), rd_Moment_Fraction,
                kRelTol * rd_Moment_Fraction);
    EXPECT_NEAR(LRFD_Performance_Results.rd_Shear_Fraction(1, c), rd_Shear_Fraction,
                1e-7 * rd_Shear_Fraction);
    const std::size_t i_Row = Find_Line(L, "  " + std::to_string(c) + "     1   ", i_Table);
    ASSERT_LT(i_Row, L.size());
    const std::string& Row = L[i_Row];
    EXPECT_NEAR(std::stod(Row.substr(4 + 8 + 13, 13)), rd_Capacity, 0.9 * 1000.0 * 0.5);
    EXPECT_NEAR(std::stod(Row.substr(4 + 8 + 3 * 13, 13)), rd_Moment_Fraction,
                kRelTol * rd_Moment_Fraction);
    EXPECT_EQ(Row.substr(4 + 8 + 4 * 13 + 1, 13), "   Pass      ");
  }
  EXPECT_TRUE(Contains(Files.Report, "\nAll LRFD load combinations have passed for all pile sections.\n"));
}

// Cells of a row of the wide layout with shear columns (gap 1, W 12).
constexpr std::size_t kMomentCapacityCell = 4 + 8 + 13 + 1;
constexpr std::size_t kMomentFractionCell = 4 + 8 + 3 * 13 + 1;
constexpr std::size_t kMomentPassCell = 4 + 8 + 4 * 13 + 1;
constexpr std::size_t kShearFractionCell = 4 + 8 + 4 * 13 + 14 + 3 * 13 + 1;
constexpr std::size_t kShearPassCell = kShearFractionCell + 13;

const char* const kNotCheckedLines =
    "Not Computed: no LRFD moment check was made for pile section 1;\n"
    "ComputeEIOnly NO computes its moment capacity.\n";

TEST(LrfdRun, AMomentCapacityTheRunDidNotComputeIsNotCheckedAgainst) {
  // The steel pipe of the test above without a ComputeEIOnly line: no section
  // is analysed, so its moment capacity is never computed and its moment is
  // not checked; its shear capacity, which the input gives, still is. The
  // check is incomplete, and the result code says so: warning -509 alone
  // when the shear checks pass, with -400 (-300, two numbers) when they fail.
  struct Shear_Case {
    const char* Name;
    const char* Shear_Capacity;  // lbs
    int i_Result;
    const char* Shear_Pass;
    const char* Count_Line;
  };
  const Shear_Case kCases[] = {
      {"shear capacity well above the shears", "398000.0", -509, "   Pass      ",
       "\n\nAll LRFD load combinations have passed the checks made.\n"},
      {"shear capacity below the shears", "1000.0", -300, "   FAIL      ",
       "\n\n2 LRFD load combinations have failed.\n"},
  };
  for (const Shear_Case& k : kCases) {
    SCOPED_TRACE(k.Name);
    Pile_Input In;
    In.b_Steel_Pipe = true;
    In.b_Section_Analysis = false;
    In.Pipe_Shear_Capacity = k.Shear_Capacity;
    In.Options = "UseLRFD YES\n";
    In.Load_Blocks = "LRFD LOADS\n2\n1 1 20000.0 0.0 100000.0 0\n2 2 30000.0 0.0 40000.0 0\n" +
                     Two_Combinations();
    const Run_Files_Text Files = Run_Input(In.Text());
    EXPECT_EQ(Files.i_Result, k.i_Result) << Files.Messages;
    // Only the shear checks may fail: one warning each. The one section not
    // checked records -509 once.
    EXPECT_EQ(Warning_Log.i_Warning_Count(400), k.i_Result == -509 ? 0 : 2);
    EXPECT_EQ(Warning_Log.i_Warning_Count(509), 1);
    EXPECT_TRUE(Contains(Files.Report, "\n**** Warning ****\n\nThe LRFD check is incomplete:"));
    const std::vector<std::string> L = Lines_Of(Files.Report);
    const std::size_t i_Table = Find_Line(L, kPerformanceHeading);
    ASSERT_LT(i_Table, L.size());
    for (int c = 1; c <= 2; ++c) {
      SCOPED_TRACE("combination " + std::to_string(c));
      EXPECT_EQ(LRFD_Performance_Results.rd_Moment_Fraction(1, c), 0.0);
      const std::size_t i_Row = Find_Line(L, "  " + std::to_string(c) + "     1   ", i_Table);
      ASSERT_LT(i_Row, L.size());
      const std::string& Row = L[i_Row];
      EXPECT_EQ(Row.substr(kMomentCapacityCell, 12), "Not Computed");
      EXPECT_EQ(Row.substr(kMomentFractionCell, 12), "     N/A    ");
      EXPECT_EQ(Row.substr(kMomentPassCell, 13), "    N/A      ");
      const double V = Largest_Moment_And_Shear(Files.Plot, c).V;
      const double rd_Shear_Fraction = V / (0.75 * std::stod(k.Shear_Capacity));
      // Six decimals printed (or fewer digits for a fraction of 10 or more).
      EXPECT_NEAR(std::stod(Row.substr(kShearFractionCell, 12)), rd_Shear_Fraction,
                  1e-6 + 1e-7 * rd_Shear_Fraction);
      EXPECT_EQ(Row.substr(kShearPassCell, 13), k.Shear_Pass);
    }
    EXPECT_TRUE(Contains(Files.Report, std::string(k.Count_Line) + kNotCheckedLines))
        << Files.Report.substr(Files.Report.find(kPerformanceHeading));
    EXPECT_EQ(Count_Of(Files.Report, kNotCheckedLines), 1);
    EXPECT_FALSE(Contains(Files.Report, "for the pile sections checked"));
    EXPECT_TRUE(Contains(Files.Report, "Factored Moment Capacity at Node      = Not Computed\n"
                                       "Fraction of Allowable Moment Capacity = N/A\n"));
    // The plot file carries no capacity the run did not compute: the section
    // records (Lines 3 to 5) come only from the section analysis.
    ASSERT_TRUE(Files.Plot.Errors.empty()) << Files.Plot.Error_Text();
    for (const char* Kind : {"3a", "3c", "4acd", "5acd"})
      EXPECT_TRUE(Files.Plot.Of_Kind(Kind).empty()) << Kind;
    EXPECT_EQ(Files.Plot.Of_Kind("13").size(), 2u);
  }
}

// The count lines of the performance tables, in their order (the narrow
// layout writes a moment table, then a shear table): every line after a
// table that says how its checks came out.
std::vector<std::string> Count_Lines(const std::string& Report) {
  std::vector<std::string> Found;
  const std::vector<std::string> L = Lines_Of(Report);
  for (std::size_t i = Find_Line(L, kPerformanceHeading); i < L.size(); ++i) {
    const std::string& Line = L[i];
    if (Line.rfind("All LRFD load combinations", 0) == 0 ||
        Contains(Line, " LRFD load combinations have failed.")) {
      Found.push_back(Line);
    }
  }
  return Found;
}

// The lines after a table without shear columns that name the sections
// whose shear capacity it leaves aside.
const char* const kShearNotCheckedLines =
    "No LRFD shear check was made for pile section 2;\n"
    "the table checks shear only when pile section 1 has a shear capacity.\n";

TEST(LrfdRun, NoCountLineSaysAllPassedWhileACheckWasNotMade) {
  // The steel pipe with a shear capacity under two combinations whose shears
  // and moments it carries, in both layouts. Without a ComputeEIOnly line
  // its moment is not checked: no table may then say that all passed for all
  // pile sections, not even the narrow layout's shear table, which has no
  // moment column; the shear checks it made did pass. The pipe in two
  // sections of 50 ft, only the lower with a shear capacity: the tables have
  // no shear columns, and that section's shear is not checked either. With
  // the section analysis and one section every check is made and passes,
  // and each table says so.
  struct Layout_Case {
    const char* Name;
    const char* Layout_Option;
    bool b_Section_Analysis;
    bool b_Shear_Below_Only;  // two sections, the shear capacity in section 2
    int i_Result;
    int i_Passes;             // Pass cells of all tables
    std::vector<std::string> Count_Lines;
  };
  const std::string kChecksMade = "All LRFD load combinations have passed the checks made.";
  const std::string kAllPassed = "All LRFD load combinations have passed for all pile sections.";
  const std::string kNarrow = "PrintNarrowReport YES\n";
  const Layout_Case kCases[] = {
      {"wide, moment not checked", "", false, false, -509, 2, {kChecksMade}},
      // The moment table made no check: no count line, only the section named.
      {"narrow, moment not checked", kNarrow.c_str(), false, false, -509, 2, {kChecksMade}},
      {"wide, shear of section 2 not checked", "", true, true, -509, 4, {kChecksMade}},
      {"narrow, shear of section 2 not checked", kNarrow.c_str(), true, true, -509, 4,
       {kChecksMade}},
      {"wide, every check made", "", true, false, 0, 4, {kAllPassed}},
      {"narrow, every check made", kNarrow.c_str(), true, false, 0, 4, {kAllPassed, kAllPassed}},
  };
  const std::string kOneSection = "SECTIONS\n1\n1\n4\n100.0\n398000.0\n";
  const std::string kPipeRest = "\n24.0\n0.5\n36000.0\n29000000.0\n";
  for (const Layout_Case& k : kCases) {
    SCOPED_TRACE(k.Name);
    Pile_Input In;
    In.b_Steel_Pipe = true;
    In.b_Section_Analysis = k.b_Section_Analysis;
    In.Options = std::string("UseLRFD YES\n") + k.Layout_Option;
    In.Load_Blocks = "LRFD LOADS\n2\n1 1 20000.0 0.0 100000.0 0\n2 2 30000.0 0.0 40000.0 0\n" +
                     Two_Combinations();
    std::string Input = In.Text();
    if (k.b_Shear_Below_Only) {
      const std::size_t i_Sections = Input.find(kOneSection + kPipeRest.substr(1));
      ASSERT_NE(i_Sections, std::string::npos);
      Input.replace(i_Sections, kOneSection.size() + kPipeRest.size() - 1,
                    "SECTIONS\n2\n1\n4\n50.0\n0.0" + kPipeRest + "2\n4\n50.0\n398000.0" +
                        kPipeRest);
    }
    const Run_Files_Text Files = Run_Input(Input);
    ASSERT_EQ(Files.i_Result, k.i_Result) << Files.Messages;
    const std::string Section = Files.Report.substr(Files.Report.find(kPerformanceHeading));
    EXPECT_EQ(Count_Of(Section, "   Pass      "), k.i_Passes);
    EXPECT_EQ(Contains(Section, "for Shear"), !k.b_Shear_Below_Only);
    EXPECT_EQ(Count_Lines(Files.Report), k.Count_Lines);
    EXPECT_EQ(Count_Of(Section, kNotCheckedLines), k.b_Section_Analysis ? 0 : 1);
    EXPECT_EQ(Count_Of(Section, kShearNotCheckedLines), k.b_Shear_Below_Only ? 1 : 0);
    EXPECT_EQ(Warning_Log.i_Warning_Count(400), 0);
    // One -509 for the one section of a check not made.
    EXPECT_EQ(Warning_Log.i_Warning_Count(509),
              k.b_Shear_Below_Only || !k.b_Section_Analysis ? 1 : 0);
  }
}

// The sections whose shear the tables leave aside are those given a shear
// capacity while section 1 has none. An elastic section (type 11) reads no
// shear capacity and has no limit: it is never named, and it never gives the
// tables shear columns. An elastic-plastic section (type 12) with a shear
// capacity is named like any other. The steel pipe with the section analysis
// in sections of 50 ft, or of 30, 30 and 40 ft; every moment check is made.
TEST(LrfdRun, OnlySectionsGivenAShearCapacityAreNamedAsShearChecksNotMade) {
  // The records of one section after its number, the length first.
  auto Pipe = [](const char* Length, const char* Shear) {
    return "4\n" + std::string(Length) + "\n" + Shear + "\n24.0\n0.5\n36000.0\n29000000.0\n";
  };
  // Shape 3 (pipe) and the modulus, then the pipe's records.
  const std::string kShape = "3\n29000000.0\n";
  const std::string kPipeRecords = "24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
  auto Elastic = [&](const char* Length) {
    return "11\n" + std::string(Length) + "\n" + kShape + kPipeRecords;
  };
  // Shear capacities at the top and bottom, then the plastic moments after the modulus.
  auto Elastic_Plastic = [&](const char* Length) {
    return "12\n" + std::string(Length) + "\n398000.0\n398000.0\n" + kShape +
           "9940000.0\n9940000.0\n" + kPipeRecords;
  };
  auto Sections = [](const std::vector<std::string>& Records) {
    std::string s = "SECTIONS\n" + std::to_string(Records.size()) + "\n";
    for (std::size_t k = 0; k < Records.size(); ++k) s += std::to_string(k + 1) + "\n" + Records[k];
    return s;
  };
  struct Listing_Case {
    const char* Name;
    std::string Sections;
    const char* Named;  // the line that names the sections not checked; "" for none
    int i_Not_Checked;  // warnings -509
  };
  const Listing_Case kCases[] = {
      {"an elastic section under a section 1 without a shear capacity",
       Sections({Pipe("50.0", "0.0"), Elastic("50.0")}), "", 0},
      {"an elastic and an elastic-plastic section under it: only the latter",
       Sections({Pipe("30.0", "0.0"), Elastic("30.0"), Elastic_Plastic("40.0")}),
       "No LRFD shear check was made for pile section 3;\n", 1},
      {"an elastic section 1: both sections below with a shear capacity",
       Sections({Elastic("30.0"), Pipe("30.0", "398000.0"), Elastic_Plastic("40.0")}),
       "No LRFD shear check was made for pile sections 2 and 3;\n", 2},
  };
  const std::string kOneSection = "SECTIONS\n1\n1\n" + Pipe("100.0", "398000.0");
  for (const Listing_Case& k : kCases) {
    SCOPED_TRACE(k.Name);
    Pile_Input In;
    In.b_Steel_Pipe = true;
    In.Options = "UseLRFD YES\n";
    In.Load_Blocks = "LRFD LOADS\n2\n1 1 20000.0 0.0 100000.0 0\n2 2 30000.0 0.0 40000.0 0\n" +
                     Two_Combinations();
    std::string Input = In.Text();
    const std::size_t i_Sections = Input.find(kOneSection);
    ASSERT_NE(i_Sections, std::string::npos);
    Input.replace(i_Sections, kOneSection.size(), k.Sections);
    const Run_Files_Text Files = Run_Input(Input);
    ASSERT_EQ(Files.i_Result, k.i_Not_Checked == 0 ? 0 : -509) << Files.Messages;
    const std::string Section = Files.Report.substr(Files.Report.find(kPerformanceHeading));
    EXPECT_FALSE(Contains(Section, "for Shear"));
    EXPECT_EQ(Warning_Log.i_Warning_Count(509), k.i_Not_Checked);
    EXPECT_EQ(Warning_Log.i_Warning_Count(400), 0);
    if (k.i_Not_Checked == 0) {
      EXPECT_FALSE(Contains(Section, "No LRFD shear check")) << Section;
      EXPECT_EQ(Count_Lines(Files.Report),
                std::vector<std::string>{
                    "All LRFD load combinations have passed for all pile sections."});
    } else {
      EXPECT_TRUE(Contains(Section, "All LRFD load combinations have passed the checks made.\n" +
                                        std::string(k.Named) +
                                        "the table checks shear only when pile section 1 has a "
                                        "shear capacity.\n"))
          << Section;
    }
  }
}

// The SI example: an elastic-plastic section (type 12, Mp 5251.5 kN-m) over an
// elastic one, checked in two combinations with phi_M 0.9 and 1.0.
TEST(LrfdRun, AGivenPlasticMomentIsCheckedWithOrWithoutTheSectionAnalysis) {
  const std::string Example =
      Read_Whole_File(Examples_Folder() / "lrfd_pipe_pile_clay_over_sand_si.inp");
  ASSERT_TRUE(Contains(Example, "\nComputeEIOnly NO\n"));
  auto Replaced = [](std::string Text, const std::string& From, const std::string& To) {
    for (std::size_t i = Text.find(From); i != std::string::npos; i = Text.find(From, i + To.size()))
      Text.replace(i, From.size(), To);
    return Text;
  };
  const std::string Without_Line = Replaced(Example, "\nComputeEIOnly NO\n", "\n");
  struct Example_Case {
    const char* Name;
    std::string Input;
    double rd_Plastic_Moment;  // kN-m
    int i_Result;
    const char* Pass;
  };
  const Example_Case kCases[] = {
      {"with the section analysis", Example, 5251.5, 0, "   Pass      "},
      {"without it", Without_Line, 5251.5, 0, "   Pass      "},
      {"without it, a plastic moment below the moments", Replaced(Without_Line, "\n5251.5\n5251.5\n", "\n1500.0\n1500.0\n"),
       1500.0, -400, "   FAIL      "},
  };
  std::string Performance_With_Analysis;
  for (const Example_Case& k : kCases) {
    SCOPED_TRACE(k.Name);
    const Run_Files_Text Files = Run_Input(k.Input);
    EXPECT_EQ(Files.i_Result, k.i_Result) << Files.Messages;
    const std::vector<std::string> L = Lines_Of(Files.Report);
    const std::size_t i_Table = Find_Line(L, kPerformanceHeading);
    ASSERT_LT(i_Table, L.size());
    // Narrow layout: case, section, phi, capacity, moment, Pass/Fail (gap 4).
    const double kPhi[2] = {0.9, 1.0};
    for (int c = 1; c <= 2; ++c) {
      SCOPED_TRACE("combination " + std::to_string(c));
      const std::size_t i_Row = Find_Line(L, "  " + std::to_string(c) + "        1   ", i_Table);
      ASSERT_LT(i_Row, L.size());
      const std::string& Row = L[i_Row];
      // Whole kN-m printed.
      EXPECT_NEAR(std::stod(Row.substr(4 + 11 + 16, 16)), kPhi[c - 1] * k.rd_Plastic_Moment, 0.5);
      EXPECT_EQ(Row.substr(4 + 11 + 3 * 16 + 4, 13), k.Pass);
    }
    EXPECT_FALSE(Contains(Files.Report, "Not Computed"));
    EXPECT_EQ(Warning_Log.i_Warning_Count(400), k.i_Result == 0 ? 0 : 2);
    const std::string Performance = Files.Report.substr(Files.Report.find(kPerformanceHeading));
    if (Performance_With_Analysis.empty()) {
      Performance_With_Analysis = Performance;
    } else if (k.rd_Plastic_Moment == 5251.5) {
      // The pile stays elastic: the same moments against the same capacities.
      EXPECT_EQ(Performance, Performance_With_Analysis);
    }
  }
}

// The narrow layout writes the shear part of the performance table only when
// pile section 1 has a shear capacity: in the SI example its type 12 section
// gives 5344.9 kN at the top; a top value of 0 (the bottom value kept) gives
// none, and the moment part stands alone.
TEST(LrfdRun, NarrowPerformanceTableHasAShearPartOnlyWithAShearCapacityOfSectionOne) {
  const std::string Example =
      Read_Whole_File(Examples_Folder() / "lrfd_pipe_pile_clay_over_sand_si.inp");
  const std::string kShears = "\n15.0\n5344.9\n5344.9\n";
  const std::size_t i_Shears = Example.find(kShears);
  ASSERT_NE(i_Shears, std::string::npos);
  ASSERT_TRUE(Contains(Example, "\nPrintNarrowReport YES\n"));
  const std::string No_Top_Shear =
      Example.substr(0, i_Shears) + "\n15.0\n0.0\n5344.9\n" + Example.substr(i_Shears + kShears.size());
  // The headings of the two parts, four columns apart.
  const std::string kMomentHead = "for Moment";
  const std::string kShearHead = "for Shear";
  for (const bool b_Shear : {true, false}) {
    SCOPED_TRACE(b_Shear ? "shear capacity" : "no shear capacity at the top of section 1");
    const Run_Files_Text Files = Run_Input(b_Shear ? Example : No_Top_Shear);
    ASSERT_EQ(Files.i_Result, 0) << Files.Messages;
    const std::size_t i_Table = Files.Report.find(kPerformanceHeading);
    ASSERT_NE(i_Table, std::string::npos);
    const std::string Table = Files.Report.substr(i_Table);
    EXPECT_TRUE(Contains(Table, kMomentHead));
    EXPECT_EQ(Contains(Table, kShearHead), b_Shear);
  }
}

// The number values of a report or plot file that are not finite numbers,
// outside the detail line of an error block.
std::string Non_Finite_Outside(std::string Text, const std::string& Detail) {
  if (!Detail.empty()) {
    for (std::size_t i = Text.find(Detail); i != std::string::npos; i = Text.find(Detail))
      Text.erase(i, Detail.size());
  }
  return Non_Finite_Word(Text);
}

// Section 2 of an elastic-plastic pile has no shear capacity while section 1
// has one: every shear of section 2 fails as an unbounded fraction (a FAIL
// and warning -400, and the run goes on), which is printed as "Unbounded" in
// the table and the summary, never as a number.
TEST(LrfdRun, AShearCapacityOfZeroFailsWithAnUnboundedFraction) {
  Pile_Input In;
  In.b_Elastic_Plastic = true;
  In.Options = "UseLRFD YES\n";
  In.Load_Blocks = "LRFD LOADS\n1\n1 1 20000.0 500000.0 100000.0 0\nLRFD FACTORS AND CASES\n1\n" +
                   Combination(1, {1.0});
  const std::string kSection = "SECTIONS\n1\n1\n12\n100.0\n398000.0\n398000.0\n";
  std::string Input = In.Text();
  const std::size_t i_Section = Input.find(kSection);
  ASSERT_NE(i_Section, std::string::npos);
  const std::size_t i_Soil = Input.find("SOIL LAYERS");
  const std::string Rest = Input.substr(i_Section + kSection.size(), i_Soil - i_Section - kSection.size());
  Input = Input.substr(0, i_Section) + "SECTIONS\n2\n1\n12\n50.0\n398000.0\n398000.0\n" + Rest +
          "2\n12\n50.0\n0.0\n0.0\n" + Rest + Input.substr(i_Soil);
  const Run_Files_Text Files = Run_Input(Input);
  ASSERT_EQ(Files.i_Result, -400) << Files.Report;
  EXPECT_EQ(Pile_Section.i_Number_of_Sections, 2);
  const std::vector<std::string> L = Lines_Of(Files.Report);
  const std::size_t i_Row = Find_Line(L, "        2        0.90   ", Find_Line(L, kPerformanceHeading));
  ASSERT_LT(i_Row, L.size()) << Files.Report;
  // The shear fraction (slot 11) and its check (slot 12) of section 2.
  const std::size_t i_Fraction = 4 + 8 + 4 * 13 + 14 + 3 * 13 + 1;
  EXPECT_EQ(L[i_Row].substr(i_Fraction, 12), "  Unbounded ");
  EXPECT_EQ(L[i_Row].substr(i_Fraction + 13, 13), "   FAIL      ");
  EXPECT_TRUE(Contains(Files.Report, "\n1 LRFD load combinations have failed.\n"));
  EXPECT_TRUE(Contains(Files.Report, "Pile Section No.                      = 2\n"));
  EXPECT_TRUE(Contains(Files.Report, "Fraction of Allowable Shear Capacity  = Unbounded\n"));
  EXPECT_EQ(Non_Finite_Outside(Files.Report, ""), "");
  EXPECT_TRUE(Files.Plot.Errors.empty()) << Files.Plot.Error_Text();
}

// A resistance factor has no upper bound: phi_V of 1e304 times a shear
// capacity of 398 kips is beyond the arithmetic. The capacity is not written:
// runtime error 88 names the combination, the section and the column, and
// neither a table row nor the summary follows.
TEST(LrfdRun, AFactoredCapacityThatIsNotFiniteIsRuntimeError88) {
  Pile_Input In;
  In.b_Elastic_Plastic = true;
  In.Options = "UseLRFD YES\n";
  In.Load_Blocks = "LRFD LOADS\n1\n1 1 20000.0 500000.0 100000.0 0\nLRFD FACTORS AND CASES\n1\n" +
                   Combination(1, {1.0}, 0.9, 1.0e304);
  const QGO_Run Run = Run_QGO(In.Text());
  EXPECT_EQ(Run.i_Result, 288) << Run.Report;
  const std::string Detail =
      "LRFD load combination 1, pile section 1: the factored shear capacity is Infinity.";
  Expect_In_Both_Files(Run, "**** Runtime Error No. 88 ****\n\nProblem:  A value that is not a "
                            "finite number reached the results of the analysis:\n          " +
                                Detail + "\n");
  Expect_In_Both_Files(Run, "The analysis ended due to runtime error No. 88.");
  const std::size_t i_Table = Run.Report.find(kPerformanceHeading);
  ASSERT_NE(i_Table, std::string::npos);
  const std::string After = Run.Report.substr(i_Table);
  for (const char* Text : {"Resistance", "Pass", "FAIL", "LRFD load combinations have",
                           "The load case and pile section with the greatest"}) {
    SCOPED_TRACE(Text);
    EXPECT_FALSE(Contains(After, Text));
  }
  EXPECT_EQ(Non_Finite_Outside(Run.Report, Detail), "");
  EXPECT_EQ(Non_Finite_Word(Run.Plot), "");
}

}  // namespace
