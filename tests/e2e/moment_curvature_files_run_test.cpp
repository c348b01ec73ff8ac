// Moment-curvature files through QGO: a bending-properties-only run of a pipe and a shaft, and the name list's faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run/quarn.h"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

const std::string kPipe = "1\n4\n10\n0\n24\n0.5\n36000\n29000000\n";
const std::string kShaft =
    "2\n1\n40\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\n"
    "Rebar in circle\n60000\n29000000\n12\n1\n1.0\n0.79\n3.0\n0.0\n";

std::string EI_Only_Input(bool b_With_Shaft, const std::string& Thrusts) {
  return "QUARNP9\nTITLE\nbending properties\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
         "END OPTIONS\nSECTIONS\n" +
         std::string(b_With_Shaft ? "2\n" : "1\n") + kPipe + (b_With_Shaft ? kShaft : "") +
         "AXIAL THRUST LOADS\n" + Thrusts + "END\n";
}

const std::string kThreeThrusts = "3\n1 0.0\n2 500000.0\n3 1500000.0\n";

TEST(MomentCurvatureFilesRun, PipeThenShaftKeepTwoThrustsAndWriteFourFiles) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(EI_Only_Input(true, kThreeThrusts));
  const int i_Result = QGO(0, 0);
  ASSERT_LE(i_Result, 0) << Folder.Read_File("run.msg");
  const Plot_File_Contents Plot = Read_Plot_File(Folder.Path() / "run.plot");
  EXPECT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
  // The pipe (Pn = 1328.9 kips) keeps 0 and 500 kips; the shaft is analysed for those.
  ASSERT_EQ(Plot.Of_Kind("3d").size(), 1u);
  EXPECT_EQ(Plot.Of_Kind("3d")[0]->Values[0], 2.0);
  const auto Counts = Plot.Of_Kind("4acd");
  ASSERT_EQ(Counts.size(), 4u);
  const auto Points = Plot.Of_Kind("5acd");
  std::size_t i_Point = 0;
  for (int e = 1; e <= 4; ++e) {
    SCOPED_TRACE("entry " + std::to_string(e));
    const Plot_File_Record& Count = *Counts[e - 1];
    EXPECT_EQ(Count.Tag_Numbers, (std::vector<long>{(e + 1) / 2, 2 - e % 2}));
    const std::vector<std::string> Lines = Folder.Read_Lines("run_mphi_" + std::to_string(e) + ".txt");
    ASSERT_EQ(static_cast<double>(Lines.size()), Count.Values[0]);
    for (const std::string& Line : Lines) {
      ASSERT_LT(i_Point, Points.size());
      const double M = Points[i_Point++]->Values[0];  // in-kips
      EXPECT_NEAR(std::strtod(Line.substr(0, 15).c_str(), nullptr), 1000.0 * M,
                  1e-6 * std::fabs(1000.0 * M) + 1e-9);
    }
  }
  EXPECT_EQ(i_Point, Points.size());
  for (int e = 5; e <= 6; ++e) EXPECT_FALSE(Folder.Exists("run_mphi_" + std::to_string(e) + ".txt"));

  // Pipe at 0 kips: first-point EI = E I, capacity 0.98 to 1.00 of Fy Z.
  const double I = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const double Z = (std::pow(24.0, 3) - std::pow(23.0, 3)) / 6.0;
  EXPECT_NEAR(Points[0]->Values[1], 29000.0 * I, 1e-3 * 29000.0 * I);
  EXPECT_GE(Counts[0]->Values[2], 0.98 * 36.0 * Z);
  EXPECT_LE(Counts[0]->Values[2], 1.00 * 36.0 * Z);
  // Nothing of a lateral analysis.
  for (const char* Kind : {"9", "10", "16", "18"}) EXPECT_TRUE(Plot.Of_Kind(Kind).empty()) << Kind;
}

TEST(MomentCurvatureFilesRun, FaultsOfTheNameListWarnAndLeaveOtherFilesAlone) {
  struct Name_Case {
    const char* Name;
    std::string Names;                     // M_vs_EI_report_names.txt
    std::vector<std::string> Written;      // files the run writes besides its own
    const char* Reason;
  };
  const Name_Case kCases[] = {
      {"a name missing", "one.txt\n", {"one.txt"},
       "entry 2 of M_vs_EI_report_names.txt does not exist (the file holds 1 names)."},
      {"a blank name", "   \ntwo.txt\n", {"two.txt"},
       "entry 1 of M_vs_EI_report_names.txt is blank."},
      {"the report's name", "run.out\ntwo.txt\n", {"two.txt"},
       "entry 1 of M_vs_EI_report_names.txt names a run file or a file-name list."},
      {"a duplicate", "one.txt\none.txt\n", {"one.txt"},
       "entry 2 of M_vs_EI_report_names.txt names a file already written in this run."},
      {"no such folder", "no_folder/one.txt\ntwo.txt\n", {"two.txt"},
       "entry 1 of M_vs_EI_report_names.txt cannot be opened for writing."},
      {"a name too long", std::string(300, 'x') + "\ntwo.txt\n", {"two.txt"},
       "entry 1 of M_vs_EI_report_names.txt is longer than 256 characters."},
  };
  for (const Name_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(EI_Only_Input(false, "2\n1 0.0\n2 500000.0\n"));
    Folder.Write_File("M_vs_EI_report_names.txt", c.Names);
    EXPECT_EQ(QGO(0, 0), -508);
    const std::string Messages = Folder.Read_File("run.msg");
    EXPECT_NE(Messages.find(c.Reason), std::string::npos) << Messages;
    EXPECT_NE(Folder.Read_File("run.out").find("Summary of Results for Nominal"), std::string::npos);
    EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), c.Names);
    std::vector<std::string> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder.Path()))
      Files.push_back(Entry.path().filename().string());
    std::vector<std::string> Expected = {"M_vs_EI_report_names.txt", "NAMES.DAT", "run.inp",
                                         "run.msg", "run.out", "run.plot"};
    for (const std::string& w : c.Written) Expected.push_back(w);
    std::sort(Files.begin(), Files.end());
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Files, Expected);
  }
}

// Area of the part of a circle of radius r above a chord at depth h below its
// top (0 <= h <= 2r): the circular segment r^2 acos(d/r) - d sqrt(r^2 - d^2),
// d = r - h.
double Segment_Area_Above(double r, double h) {
  h = std::clamp(h, 0.0, 2.0 * r);
  const double d = r - h;
  return r * r * std::acos(d / r) - d * std::sqrt(std::max(r * r - d * d, 0.0));
}

// The elastic stiffness E sum(A_k a_k^2) that a pipe of outer diameter D and
// wall t gets from N equal slices across its depth: A_k the exact area of
// slice k, a_k the distance of its centre from the pipe's axis. It tends to
// E pi/64 (D^4 - (D - 2t)^4) as N grows, differently for every N.
double Sliced_Pipe_Stiffness(double E, double D, double t, int N) {
  const double R = D / 2.0, r = R - t, T = D / N;
  double rd_Sum = 0.0;
  for (int k = 1; k <= N; ++k) {
    const double rd_Top = (k - 1) * T, rd_Bottom = k * T;
    const double A = Segment_Area_Above(R, rd_Bottom) - Segment_Area_Above(R, rd_Top) -
                     (Segment_Area_Above(r, rd_Bottom - t) - Segment_Area_Above(r, rd_Top - t));
    const double a = R - (k - 0.5) * T;
    rd_Sum += A * a * a;
  }
  return E * rd_Sum;
}

TEST(MomentCurvatureFilesRun, ThePipesFirstStiffnessIsThatOfTheDriversHundredSlices) {
  // The pipe (24 in x 0.5 in, E 29e6 psi) at no thrust: at the first
  // curvature (1.7 / 80 of the yield strain at the fibre) the wall is elastic
  // and the neutral axis lies on the axis, so M / phi is the stiffness of the
  // slices. The moment-curvature file gives both with 8 digits.
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(EI_Only_Input(false, "1\n1 0.0\n"));
  ASSERT_LE(QGO(0, 0), 0) << Folder.Read_File("run.msg");
  const std::vector<std::string> Lines = Folder.Read_Lines("run_mphi_1.txt");
  ASSERT_FALSE(Lines.empty());
  const double M = std::strtod(Lines[0].substr(0, 15).c_str(), nullptr);    // in-lb
  const double phi = std::strtod(Lines[0].substr(15, 15).c_str(), nullptr); // rad/in
  const double EI = M / phi;
  // Two values of 8 significant digits (E15.8), each within half a unit of the
  // eighth digit of a mantissa of at least 0.1.
  constexpr double kRelTol = 1e-7;
  constexpr double E = 29.0e6, D = 24.0, t = 0.5;
  const double rd_Sliced = Sliced_Pipe_Stiffness(E, D, t, 100);
  EXPECT_NEAR(EI, rd_Sliced, kRelTol * rd_Sliced);
  // Neither the continuous stiffness nor another slice count would pass.
  const double rd_Continuous = E * kPi / 64.0 * (std::pow(D, 4) - std::pow(D - 2.0 * t, 4));
  for (double rd_Other : {rd_Continuous, Sliced_Pipe_Stiffness(E, D, t, 99),
                          Sliced_Pipe_Stiffness(E, D, t, 101), Sliced_Pipe_Stiffness(E, D, t, 50)})
    EXPECT_GT(std::fabs(rd_Other - rd_Sliced), 20.0 * kRelTol * rd_Sliced);
}

}  // namespace
