// Results report and plot file of whole runs: a long elastic pile against its closed forms, equilibrium of every example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/platform.hpp"
#include "input/input_model.hpp"
#include "model/distributed_loads.hpp"
#include "model/lrfd_factored_loads.hpp"
#include "model/pile_state.hpp"
#include "report/results_records.hpp"
#include "run/quarn.h"
#include "tests/support/elastic_pile_problem.hpp"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.141592653589793;

// The elastic pile with the lateral analysis code, so that the node table is
// printed; `Options` adds lines to the OPTIONS block.
std::string Input_Of(const Pile_Problem& p, const std::string& Options = "",
                     const std::string& Print = "PrintSummaryOnly NO\n1\n") {
  return Elastic_Pile_Input(p, "ComputeEIOnly NO\n" + Print + Options);
}

const auto& kProblems = kElasticPileProblems;

// Deflection, moment, shear and soil reaction of a long beam on springs of
// modulus ks (force per length per deflection) at depth x: free head under
// H and M0, or fixed head under H. EI is the bending stiffness, all in the
// units of the run.
struct Closed_Form {
  double H, M0, ks, EI, beta;
  bool b_Fixed;
  Closed_Form(const Pile_Problem& p, double EI_Run) : EI(EI_Run) {
    const double D = p.b_SI ? p.rd_Diameter / 1000.0 : p.rd_Diameter;
    H = p.rd_Value_1;
    M0 = p.i_Type == 1 ? p.rd_Value_2 : 0.0;
    ks = p.rd_k * D;
    beta = std::pow(ks / (4.0 * EI), 0.25);
    b_Fixed = p.i_Type == 2;
  }
  double y(double x) const {
    const double e = std::exp(-beta * x), c = std::cos(beta * x), s = std::sin(beta * x);
    if (b_Fixed) return H * beta / ks * e * (c + s);
    return 2.0 * H * beta / ks * e * c + 2.0 * M0 * beta * beta / ks * e * (c - s);
  }
  double M(double x) const {
    const double e = std::exp(-beta * x), c = std::cos(beta * x), s = std::sin(beta * x);
    if (b_Fixed) return H / (2.0 * beta) * e * (s - c);
    return H / beta * e * s + M0 * e * (c + s);
  }
  double V(double x) const {
    const double e = std::exp(-beta * x), c = std::cos(beta * x), s = std::sin(beta * x);
    if (b_Fixed) return H * e * c;
    return H * e * (c - s) - 2.0 * M0 * beta * e * s;
  }
  double p(double x) const { return -ks * y(x); }
};

// Finite-difference error at 400 increments (beta h about 0.03): below 0.1 %
// of the largest value of each quantity along the pile (0.04 % seen).
constexpr double kClosedFormTol = 1e-3;
// E15.7 keeps seven significant digits: half a unit of the seventh is at
// most 5e-7 of the value (mantissa 0.1000000).
constexpr double kPlotRelTol = 5e-7;

// Half a unit of the last digit of a printed number: its print precision.
double Print_Tolerance(std::string Text) {
  std::replace(Text.begin(), Text.end(), ',', '.');
  const std::size_t i_E = Text.find_first_of("E");
  const std::size_t i_Point = Text.find('.');
  if (i_E == std::string::npos) {
    const std::size_t i_End = Text.find_last_not_of(' ');
    const int i_Decimals = static_cast<int>(i_End - i_Point);
    return 0.5 * std::pow(10.0, -i_Decimals);
  }
  const int i_Digits = static_cast<int>(i_E - i_Point - 1);
  const int i_Exponent = std::stoi(Text.substr(i_E + 1));
  return 0.5 * std::pow(10.0, i_Exponent - i_Digits);
}

double Number_Of(std::string Text) {
  std::replace(Text.begin(), Text.end(), ',', '.');
  return std::stod(Text);
}

// The rows of the node table of case c: after its dash row up to the empty line.
std::vector<std::string> Node_Table_Rows(const std::vector<std::string>& Lines, int c) {
  std::vector<std::string> Rows;
  std::size_t k = Find_Line(Lines, "                   for Lateral Loading for Load Case Number " +
                                       std::to_string(c));
  k = Find_Line(Lines, "---------- ", k);
  for (++k; k < Lines.size() && !Lines[k].empty(); ++k) Rows.push_back(Lines[k]);
  return Rows;
}

// The value of a line "label = value unit" of the output summary of case c.
double Summary_Value(const std::vector<std::string>& Lines, int c, const std::string& Label) {
  const std::size_t k0 = Find_Line(Lines, "Output Summary for Load Case No. " + std::to_string(c) + ":");
  const std::size_t k = Find_Line(Lines, Label, k0);
  if (k >= Lines.size()) {
    ADD_FAILURE() << "no line " << Label;
    return NAN;
  }
  return Number_Of(Lines[k].substr(35, 14));
}

TEST(ResultsReport, LongElasticPileMatchesSolverAndClosedForms) {
  for (const Pile_Problem& p : kProblems) {
    SCOPED_TRACE(p.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(Input_Of(p));
    ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
    const Plot_File_Contents Plot = Read_Plot_File(Folder.Path() / "run.plot");
    ASSERT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
    ASSERT_EQ(Plot.Case_Count(), 1);
    const auto Nodes = Plot.Nodes_Of_Case(1);
    ASSERT_EQ(Nodes.size(), 401u);

    // The plot values are the stored solver values to their seven digits.
    const Load_Case_Node_Results_Record& R = Load_Case_Node_Results;
    for (int i = 1; i <= 401; ++i) {
      const std::vector<double>& v = Nodes[i - 1]->Values;
      const double rd_Stored[6] = {Pile_Nodes.X(i), R.Deflection(i, 1), R.Moment(i, 1),
                                   R.Shear(i, 1), R.Soil_Reaction(i, 1), R.EI(i, 1)};
      for (int j = 0; j < 6; ++j) {
        const double rd_Expected = std::fabs(rd_Stored[j]) < 1e-20 ? 0.0 : rd_Stored[j];
        ASSERT_NEAR(v[j], rd_Expected, kPlotRelTol * std::fabs(rd_Expected))
            << "node " << i << " value " << j;
      }
    }

    // The plot values follow the closed forms at every node, with the
    // bending stiffness the run used.
    const Closed_Form F(p, Nodes[0]->Values[5]);
    double rd_Scale[4] = {0, 0, 0, 0};
    for (const Plot_File_Record* N : Nodes) {
      const double x = N->Values[0];
      const double rd_Form[4] = {F.y(x), F.M(x), F.V(x), F.p(x)};
      for (int j = 0; j < 4; ++j) rd_Scale[j] = std::max(rd_Scale[j], std::fabs(rd_Form[j]));
    }
    double rd_Worst[4] = {0, 0, 0, 0};
    for (const Plot_File_Record* N : Nodes) {
      const double x = N->Values[0];
      const double rd_Form[4] = {F.y(x), F.M(x), F.V(x), F.p(x)};
      for (int j = 0; j < 4; ++j)
        rd_Worst[j] = std::max(rd_Worst[j], std::fabs(N->Values[j + 1] - rd_Form[j]) / rd_Scale[j]);
    }
    for (int j = 0; j < 4; ++j) EXPECT_LT(rd_Worst[j], kClosedFormTol) << "y, M, V, p: " << j;

    // The report's node table prints the same values to its own precision.
    const std::vector<std::string> Lines = Lines_Of(Folder.Read_File("run.out"));
    const std::vector<std::string> Rows = Node_Table_Rows(Lines, 1);
    ASSERT_EQ(Rows.size(), 401u);
    for (int i = 1; i <= 401; ++i) {
      const double rd_Depth = p.b_SI ? Pile_Nodes.X(i) : Pile_Nodes.X(i) / 12.0;
      const double rd_Stored[5] = {rd_Depth, R.Deflection(i, 1), R.Moment(i, 1), R.Shear(i, 1), 0.0};
      const int kColumns[4] = {1, 2, 3, 4};
      for (int j : kColumns) {
        const std::string Text = Rows[i - 1].substr(static_cast<std::size_t>((j - 1) * 11), 10);
        const double rd_Expected = std::fabs(rd_Stored[j - 1]) < 1e-12 ? 0.0 : rd_Stored[j - 1];
        ASSERT_NEAR(Number_Of(Text), rd_Expected, Print_Tolerance(Text) * 1.000001)
            << "node " << i << " column " << j << ": \"" << Text << "\"";
      }
      const std::string p_Text = Rows[i - 1].substr(77, 10);
      const double p_Stored = std::fabs(R.Soil_Reaction(i, 1)) < 1e-12 ? 0.0 : R.Soil_Reaction(i, 1);
      ASSERT_NEAR(Number_Of(p_Text), p_Stored, Print_Tolerance(p_Text) * 1.000001) << "node " << i;
    }

    // The largest moment and its depth, against the closed form sampled finely.
    double rd_Max = 0.0, rd_Max_Depth = 0.0;
    const double L = Pile_Nodes.X(401);
    for (int k = 0; k <= 100000; ++k) {
      const double x = L * k / 100000.0;
      if (std::fabs(F.M(x)) > std::fabs(rd_Max)) {
        rd_Max = F.M(x);
        rd_Max_Depth = x;
      }
    }
    const double h = Pile_Nodes.rd_Increment_Length;
    const double rd_Depth_Unit = p.b_SI ? 1.0 : 12.0;
    const double rd_Printed_Max = Summary_Value(Lines, 1, "Maximum bending moment           = ");
    EXPECT_NEAR(rd_Printed_Max, rd_Max, kClosedFormTol * std::fabs(rd_Max));
    EXPECT_NEAR(Summary_Value(Lines, 1, "Depth of maximum bending moment  = ") * rd_Depth_Unit,
                rd_Max_Depth, h);
    EXPECT_NEAR(Summary_Value(Lines, 1, "Pile-head deflection             = "), F.y(0.0),
                kClosedFormTol * std::fabs(F.y(0.0)));

    // The summary record of the case.
    const auto Summary = Plot.Of_Kind("13");
    ASSERT_EQ(Summary.size(), 1u);
    EXPECT_NEAR(Summary[0]->Values[0], p.rd_Value_1, 1e-6 * p.rd_Value_1);
    EXPECT_EQ(Summary[0]->Values[1], Nodes[0]->Values[1]);
    EXPECT_NEAR(Summary[0]->Values[2], rd_Max, kClosedFormTol * std::fabs(rd_Max));
  }
}

// Global equilibrium of case c from its Line 10 records alone, with the
// thrust P of the case: the head shear, the soil reactions (trapezoids over
// the increments) and the tip shear balance; so do the moments about the
// tip, with the thrust acting through the head deflection relative to the tip.
// The lateral load q at the nodes (force per length), when given, adds its
// trapezoids like the soil reactions.
// Returns the two residuals relative to the largest shear and the largest moment.
struct Balance {
  double rd_Force, rd_Moment;
};
Balance Global_Balance(const std::vector<const Plot_File_Record*>& Nodes, double P,
                       const std::vector<double>& q = {}) {
  const std::size_t n = Nodes.size();
  const double L = Nodes[n - 1]->Values[0];
  double rd_Force = Nodes[0]->Values[3] - Nodes[n - 1]->Values[3];
  double rd_Moment = Nodes[0]->Values[2] + Nodes[0]->Values[3] * L +
                     P * (Nodes[0]->Values[1] - Nodes[n - 1]->Values[1]);
  double rd_Max_M = 0.0, rd_Max_V = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    rd_Max_M = std::max(rd_Max_M, std::fabs(Nodes[k]->Values[2]));
    rd_Max_V = std::max(rd_Max_V, std::fabs(Nodes[k]->Values[3]));
    if (k + 1 == n) break;
    const double x1 = Nodes[k]->Values[0], x2 = Nodes[k + 1]->Values[0];
    double p1 = Nodes[k]->Values[4], p2 = Nodes[k + 1]->Values[4];
    if (!q.empty()) {
      p1 += q[k];
      p2 += q[k + 1];
    }
    const double dx = x2 - x1;
    rd_Force += 0.5 * dx * (p1 + p2);
    rd_Moment += 0.5 * dx * (p1 * (L - x1) + p2 * (L - x2));
  }
  return {rd_Force / rd_Max_V, rd_Moment / rd_Max_M};
}

// Runs `Input` and checks the plot file; the run's files stay in Folder.
void Run_And_Check_Balance(Temp_Run_Folder& Folder, const std::string& Input) {
  Folder.Prepare_Run(Input);
  const int i_Result = QGO(0, 0);
  ASSERT_LE(i_Result, 0) << Folder.Read_File("run.msg");
  const Plot_File_Contents Plot = Read_Plot_File(Folder.Path() / "run.plot");
  ASSERT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
  // Closure within 0.1 % of the largest moment (and shear): the trapezoids
  // of the soil reaction and the finite differences of the solution agree to
  // the second order in the increment.
  constexpr double kBalanceTol = 1e-3;
  for (int c = 1; c <= Plot.Case_Count(); ++c) {
    SCOPED_TRACE("case " + std::to_string(c));
    ASSERT_EQ(Load_Case.i_Number_of_Load_Cases, Plot.Case_Count());
    ASSERT_FALSE(Analysis_Options.UseDistributedLoading_ONE || Analysis_Options.UseDistributedLoading_ALL)
        << "the balance from the node records holds without distributed loads";
    const auto Nodes = Plot.Nodes_Of_Case(c);
    if (Analysis_Options.UseLRFD) {
      // A combination carries its factored thrust and its factored nodal loads.
      std::vector<double> q;
      for (int i = 1; i <= static_cast<int>(Nodes.size()); ++i) {
        q.push_back(fn_Factored_Distributed_Load(i, c));
      }
      const Balance B = Global_Balance(Nodes, LRFD_Factored_Loads.rd_Factored_Axial_Thrust(c), q);
      EXPECT_LT(std::fabs(B.rd_Force), kBalanceTol);
      EXPECT_LT(std::fabs(B.rd_Moment), kBalanceTol);
      continue;
    }
    const Balance B = Global_Balance(Nodes, Load_Case.rd_Axial_Thrust(c));
    EXPECT_LT(std::fabs(B.rd_Force), kBalanceTol);
    EXPECT_LT(std::fabs(B.rd_Moment), kBalanceTol);
  }
}

TEST(ResultsReport, NodeRecordsOfEveryExampleAreInGlobalEquilibrium) {
  int i_Examples = 0;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Examples_Folder())) {
    if (Entry.path().extension() != ".inp") continue;
    ++i_Examples;
    SCOPED_TRACE(Entry.path().filename().string());
    Temp_Run_Folder Folder;
    Run_And_Check_Balance(Folder, Read_Whole_File(Entry.path()));
  }
  EXPECT_GE(i_Examples, 3);
  for (const Pile_Problem& p : kProblems) {
    SCOPED_TRACE(p.Name);
    Temp_Run_Folder Folder;
    Run_And_Check_Balance(Folder, Input_Of(p));
  }
}

TEST(ResultsReport, EveryExampleWritesCaseTablesSummaryAndAReadablePlotFile) {
  for (const fs::directory_entry& Entry : fs::directory_iterator(Examples_Folder())) {
    if (Entry.path().extension() != ".inp") continue;
    SCOPED_TRACE(Entry.path().filename().string());
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(Read_Whole_File(Entry.path()));
    ASSERT_LE(QGO(0, 0), 0) << Folder.Read_File("run.msg");
    const Plot_File_Contents Plot = Read_Plot_File(Folder.Path() / "run.plot");
    EXPECT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
    const std::string Report = Folder.Read_File("run.out");
    if (Analysis_Options.i_Analysis_Type == ANALYSIS_EI_ONLY) {
      EXPECT_EQ(Plot.Case_Count(), 0);
      continue;
    }
    const int N = Load_Case.i_Number_of_Load_Cases;
    EXPECT_EQ(Plot.Case_Count(), N);
    EXPECT_EQ(Plot.Of_Kind("13").size(), static_cast<std::size_t>(N));
    const bool b_LRFD = Analysis_Options.UseLRFD;
    for (int c = 1; c <= N; ++c) {
      EXPECT_NE(Report.find((b_LRFD ? "for Lateral Loading for LRFD Load Case Number "
                                    : "for Lateral Loading for Load Case Number ") +
                            std::to_string(c) + "\n"),
                std::string::npos);
      EXPECT_NE(Report.find("\nOutput Summary for Load Case No. " + std::to_string(c) + ":\n"),
                std::string::npos);
    }
    EXPECT_NE(Report.find(b_LRFD ? "Summary of Pile Responses for LRFD Analyses"
                                 : "Summary of Pile-head Responses for Conventional Analyses"),
              std::string::npos);
    if (b_LRFD) {
      EXPECT_GE(N, 1);
      EXPECT_NE(Report.find("LRFD Performance by Load Case Combination"), std::string::npos);
      EXPECT_NE(Report.find("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:"),
                std::string::npos);
    }
    EXPECT_NE(Report.find("Maximum pile-head deflection = "), std::string::npos);
  }
}

TEST(ResultsReport, SecondCallWritesTheSameFiles) {
  // The stored results of the first call must not show in the second. The
  // header's clock is fixed so that only the results can differ.
  const Local_Date_Time When = {2026, 12, 31, 23, 59, 58};
  Set_Local_Date_Time_Override(&When);
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Input_Of(kProblems[1]));
  ASSERT_EQ(QGO(0, 0), 0);
  const std::string Report = Folder.Read_File("run.out");
  const std::string Plot = Folder.Read_File("run.plot");
  Folder.Prepare_Run(Input_Of(kProblems[1], "", "PrintSummaryOnly YES\n"));
  ASSERT_EQ(QGO(0, 0), 0);
  Folder.Prepare_Run(Input_Of(kProblems[1]));
  ASSERT_EQ(QGO(0, 0), 0);
  EXPECT_EQ(Folder.Read_File("run.out"), Report);
  EXPECT_EQ(Folder.Read_File("run.plot"), Plot);
  Set_Local_Date_Time_Override(nullptr);
}

TEST(ResultsReport, LayoutOptionsThroughARun) {
  struct Case {
    const char* Name;
    std::string Options, Print;
    int i_Decimal;
  };
  const Case kCases[] = {
      {"printing increment 40", "", "PrintSummaryOnly NO\n40\n", 0},
      {"narrow", "PrintNarrowReport YES\n", "PrintSummaryOnly NO\n1\n", 0},
      {"summary only", "", "PrintSummaryOnly YES\n", 0},
      {"decimal comma", "", "PrintSummaryOnly NO\n1\n", 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(Input_Of(kProblems[0], c.Options, c.Print));
    ASSERT_EQ(QGO(0, c.i_Decimal), 0) << Folder.Read_File("run.msg");
    const Plot_File_Contents Plot = Read_Plot_File(Folder.Path() / "run.plot");
    ASSERT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
    EXPECT_EQ(Plot.Nodes_Of_Case(1).size(), 401u);  // whatever the report prints
    const std::string Report = Folder.Read_File("run.out");
    const std::vector<std::string> Lines = Lines_Of(Report);
    const std::string Name = c.Name;
    if (Name == "printing increment 40") {
      const std::vector<std::string> Rows = Node_Table_Rows(Lines, 1);
      ASSERT_EQ(Rows.size(), 11u);  // nodes 1, 41, ..., 401
      EXPECT_EQ(Rows[10].substr(0, 10), "  100.0000");
    } else if (Name == "narrow") {
      EXPECT_NE(Report.find("\n    Depth      Deflect.      Bending       Shear      Soil Res.     Bending   \n"),
                std::string::npos);
      EXPECT_EQ(Report.find("* This analysis"), std::string::npos);
    } else if (Name == "summary only") {
      EXPECT_EQ(Report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
      EXPECT_EQ(Report.find("Output Summary for Load Case"), std::string::npos);
      EXPECT_NE(Report.find("Summary of Pile-head Responses for Conventional Analyses"),
                std::string::npos);
      EXPECT_NE(Load_Case_Summary.rd_Head_Deflection(1), 0.0);
    } else {
      EXPECT_NE(Report.find("Pile-head deflection             =     0,0"), std::string::npos);
      EXPECT_NE(Report.find("Maximum pile-head deflection = 0,0"), std::string::npos);
    }
  }
}

// Any printing increment prints a sound table: below 1 every node, above the
// node count (401 here) only the first, and the largest integer does not
// overflow the row count. The echo says which increment is used.
TEST(ResultsReport, PrintingIncrementOutsideTheNodesThroughARun) {
  struct Case {
    const char* Increment;
    std::size_t i_Rows;
    const char* Echoed;
  };
  const Case kCases[] = {
      {"0", 401, "1"},
      {"-7", 401, "1"},
      {"401", 1, "401"},
      {"400", 2, "400"},
      {"2147483647", 1, "2147483647"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Increment);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(
        Input_Of(kProblems[0], "", std::string("PrintSummaryOnly NO\n") + c.Increment + "\n"));
    ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
    const std::string Report = Folder.Read_File("run.out");
    const std::vector<std::string> Rows = Node_Table_Rows(Lines_Of(Report), 1);
    ASSERT_EQ(Rows.size(), c.i_Rows);
    EXPECT_EQ(std::stod(Rows[0].substr(0, 12)), 0.0);  // node 1 at the pile head
    const std::size_t i_Echo = Report.find(" - Printing Increment (nodal spacing of output points)");
    ASSERT_NE(i_Echo, std::string::npos);
    const std::string Echo = Report.substr(i_Echo, Report.find('\n', i_Echo) - i_Echo);
    EXPECT_EQ(Echo.substr(Echo.find("= ")), std::string("= ") + c.Echoed);
  }
}

}  // namespace
