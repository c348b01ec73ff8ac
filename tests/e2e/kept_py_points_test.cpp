// Keeping each node's deflection-independent p-y values for a case changes no byte of any output file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run/quarn.h"
#include "soil/py_point_cache.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// One soil layer: code, depths in ft, top and bottom records in US units.
struct Layer_Text {
  int i_Code;
  double Top, Bottom;
  const char* Top_Record;
  const char* Bottom_Record;
};

// Three layers that between them raise warnings at every evaluation: -302 (a
// friction angle of 50 degrees, a warning block), -3041 (soft clay above 1250
// psf) and the rock warnings.
const std::vector<Layer_Text> kProfiles[] = {
    {{1, 0.0, 10.0, "110 400 0.02", "110 600 0.02"},
     {6, 10.0, 40.0, "60 50 60", "60 50 60"},
     {2, 40.0, 110.0, "55 1500 0.01 0.5", "55 2500 0.01 0.25"}},
    {{3, 0.0, 10.0, "60 1500 0.007 500", "60 3000 0.005 1000"},
     {7, 10.0, 40.0, "60 32 60", "65 36 125"},
     {5, 40.0, 110.0, "62 1500 0.005 300", "62 2500 0.005 600"}},
    {{4, 0.0, 10.0, "62 1200 0.006", "62 2400 0.005"},
     {15, 10.0, 40.0, "115 1500 34 0.0 300", "115 2000 36 0.0 400"},
     {8, 40.0, 110.0, "55", "58"}},
    {{9, 0.0, 10.0, "58 6 0 0", "58 14 0 0"},
     {14, 10.0, 40.0, "90 150", "90 300"},
     {12, 40.0, 110.0, "110 1 8 400 0 0", "110 1 14 700 0 0"}},
    {{16, 0.0, 10.0, "110 50", "110 250"},
     {10, 10.0, 40.0, "140 300 60000 40 0.0005", "140 400 80000 40 0.0005"},
     {13, 40.0, 110.0, "150 6000 10 0.25 60 1800000 0", "150 6000 10 0.25 60 1800000 0"}},
    {{17, 0.0, 10.0, "60 4\n0 0\n0.2 200\n1.0 500\n5.0 600", "60 4\n0 0\n0.2 800\n1.0 2000\n5.0 2400"},
     {11, 10.0, 40.0, "140 1500", "140 1500"},
     {13, 40.0, 110.0, "150 6000 10 0.25 40 0 500000", "150 6000 10 0.25 40 0 500000"}},
};

// How the pile is loaded and where it stands.
struct Setting {
  const char* Name;
  const char* Loading;  // the Loading option line(s)
  double rd_Slope_Deg, rd_Batter_Deg;
  // An elastic-plastic section (type 12) whose plastic moment the second
  // case reaches, so that the bending stiffness changes in the iterations.
  bool b_Nonlinear_Section;
};

const Setting kSettings[] = {
    {"static, level ground", "Loading STATIC", 0.0, 0.0, false},
    {"cyclic, 12 degree slope, 3 degree batter", "Loading CYCLIC\n10", 12.0, 3.0, false},
    {"cyclic, -8 degree slope, elastic-plastic section", "Loading CYCLIC\n5", -8.0, 0.0, true},
};

// A 24 in pipe, 100 ft, 200 increments, two free-head cases, p-y curves
// printed at 5 and 30 ft.
std::string Input_Of(const std::vector<Layer_Text>& Layers, const Setting& S) {
  std::string s = "QUARNP9\nTITLE\nkept p-y points\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n";
  s += "ComputeEIOnly NO\n" + std::string(S.Loading) + "\n";
  s += "UseLayeringCorrection YES\nNumberPileIncrements\n200\nIterationsLimit\n300\n"
       "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-6\nPrintPYCurves YES\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n";
  if (S.b_Nonlinear_Section) {
    s += "12\n100.0\n398000.0\n398000.0\n3\n29000000.0\n2500000.0\n2500000.0\n"
         "24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
  } else {
    s += "4\n100.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
  }
  if (S.rd_Slope_Deg != 0.0 || S.rd_Batter_Deg != 0.0) {
    s += "PILE BATTER AND SLOPE\n" + std::to_string(S.rd_Slope_Deg) + "\n" +
         std::to_string(S.rd_Batter_Deg) + "\n";
  }
  s += "SOIL LAYERS\n" + std::to_string(Layers.size()) + "\n";
  for (const Layer_Text& L : Layers) {
    s += std::to_string(L.i_Code) + " " + std::to_string(L.Top) + " " + std::to_string(L.Bottom) +
         "\n" + L.Top_Record + "\n" + L.Bottom_Record + "\n";
  }
  s += "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 1 25000.0 50000.0 20000.0 1\n";
  s += "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 30.0\nEND\n";
  return s;
}

// The three files of one run of Input, and its result code.
struct Run_Files_Text {
  int i_Code;
  std::string Report, Plot, Messages;
};

Run_Files_Text Run_Once(const std::string& Input, bool b_Keep) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Input);
  Set_PY_Point_Keeping(b_Keep);
  Run_Files_Text R;
  R.i_Code = QGO(0, 0);
  Set_PY_Point_Keeping(true);
  R.Report = Folder.Read_File("run.out");
  R.Plot = Folder.Read_File("run.plot");
  R.Messages = Without_Run_Times(Folder.Read_File("run.msg"));
  return R;
}

// The report with its date line taken out (the clock moves between runs).
std::string Without_Date(const std::string& Report) {
  std::string Out;
  for (const std::string& Line : Lines_Of(Report)) {
    if (Line.find("Date:  ") != std::string::npos) continue;
    Out += Line + "\n";
  }
  return Out;
}

// Runs Input with every node evaluated in every pass and with the points
// kept, and compares the files; b_Iterates: the run must reach iteration 2
// (a run that stops at once proves nothing).
void Expect_Same_Files(const std::string& Input, bool b_Iterates) {
  const Run_Files_Text Evaluated = Run_Once(Input, false);
  const Run_Files_Text Kept = Run_Once(Input, true);
  EXPECT_EQ(Kept.i_Code, Evaluated.i_Code);
  EXPECT_TRUE(Without_Date(Kept.Report) == Without_Date(Evaluated.Report)) << "report differs";
  EXPECT_TRUE(Kept.Plot == Evaluated.Plot) << "plot file differs";
  EXPECT_TRUE(Kept.Messages == Evaluated.Messages) << "run-message file differs";
  if (b_Iterates) {
    EXPECT_NE(Kept.Messages.find("Iteration 2,"), std::string::npos)
        << Kept.Messages.substr(Kept.Messages.size() > 800 ? Kept.Messages.size() - 800 : 0);
  }
}

TEST(KeptPYPoints, EveryCriterionWritesTheSameFilesAsEvaluatingEveryPass) {
  for (const Setting& S : kSettings) {
    for (std::size_t k = 0; k < std::size(kProfiles); ++k) {
      SCOPED_TRACE(std::string(S.Name) + ", profile " + std::to_string(k + 1));
      Expect_Same_Files(Input_Of(kProfiles[k], S), true);
    }
  }
}

// Every example, and the study pile of the benchmarks (SI soft clay that
// warns at every node of every pass).
TEST(KeptPYPoints, EveryExampleWritesTheSameFilesAsEvaluatingEveryPass) {
  std::vector<std::filesystem::path> Inputs = {
      std::filesystem::path(QUARN_SOURCE_DIR) / "bench" / "data" / "pile12_si.inp"};
  for (const auto& Entry : std::filesystem::directory_iterator(Examples_Folder()))
    if (Entry.path().extension() == ".inp") Inputs.push_back(Entry.path());
  ASSERT_GE(Inputs.size(), 8u);
  for (const std::filesystem::path& Path : Inputs) {
    SCOPED_TRACE(Path.filename().string());
    const std::string Input = Read_Whole_File(Path);
    ASSERT_FALSE(Input.empty());
    Expect_Same_Files(Input, false);
  }
}

}  // namespace
