// Moment-curvature files: names by entry, E15.8 lines, plot records, and the names that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "base/errors.hpp"
#include "base/plot_records.hpp"
#include "base/run_files.hpp"
#include "section/moment_curvature_hooks.hpp"
#include "tests/section/section_fixture.hpp"
#include "tests/support/plot_file_reader.hpp"

namespace {

// Writes curve files into a temporary run folder and keeps a plot file open beside them, so that
// each test can compare three outputs: the curve file, the plot records and the messages. Entry
// numbers, thrusts and sections count from 1 here.
class MomentCurvatureFiles : public SectionFixture {
 public:
  void SetUp() override {
    SectionFixture::SetUp();
    // The plot file has to be open before the header record goes out, and the header comes before
    // the records that the analysis or the writer adds.
    Run_Files.Plot.Open((Folder.Path() / "run.plot").string(), Decimal_Symbol::Point);
    Plot_Record().I5(ANALYSIS_LATERAL).I5(UNITS_US).I5(0)
        .Tag("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F").End();
    // The writer compares curve names with these run-file names; without them the case "the
    // report" could not be refused.
    Run_File_Names.Report_File.Assign((Folder.Path() / "report.out").string());
    Run_File_Names.Message_File.Assign((Folder.Path() / "run.msg").string());
    Run_File_Names.Plot_File.Assign((Folder.Path() / "run.plot").string());
  }
  static void Use_Names(const std::vector<std::string>& Names) {
    // The count is what decides whether an entry exists, so an empty list gives 0 and entry 1 is
    // already beyond it.
    Moment_Curvature_File_Names.i_Number_of_MPhi_Files = static_cast<int>(Names.size());
    for (int i = 1; i <= static_cast<int>(Names.size()); ++i)
      Moment_Curvature_File_Names.Name(i).Assign(Names[i - 1]);
  }
  std::string Messages_Text() {
    // Closing puts buffered text on disk before it is read. It closes the plot file too, so call
    // this after the last write of a test.
    Run_Files.Close_All();
    return Folder.Read_File("run.msg");
  }
};

// Pipe 24 x 0.5 in, Fy 36 ksi, two thrusts: one file per thrust.
TEST_F(MomentCurvatureFiles, OneFilePerThrustWithTheTableValues) {
  // One name more than there are thrusts: m3.txt must stay unused, which is checked below.
  Use_Names({"m1.txt", "m2.txt", "m3.txt"});
  Fill_Pipe(24.0, 0.5, 36.0, 29000.0);
  Use_Thrusts({0.0, 500.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  const Section_EI_Tables_Record& T = Section_EI_Tables;
  for (int t = 1; t <= 2; ++t) {
    SCOPED_TRACE("thrust " + std::to_string(t));
    const std::vector<std::string> Lines = Folder.Read_Lines("m" + std::to_string(t) + ".txt");
    ASSERT_EQ(static_cast<int>(Lines.size()), T.EIT_NumPoints(1, t));
    for (int j = 1; j <= T.EIT_NumPoints(1, t); ++j) {
      const std::string& Line = Lines[j - 1];
      // Two E15.8 fields make 30 characters. In the first, column 0 is the sign, 2 the point, 3 to
      // 10 the digits and 11 the E; the second repeats this 15 columns later, at 17 and 26.
      ASSERT_EQ(Line.size(), 30u) << Line;
      EXPECT_EQ(Line[2], '.');
      EXPECT_EQ(Line[17], '.');
      // In-lb: 1000 times the table's in-kips; eight significant digits.
      const double M = std::strtod(Line.substr(0, 15).c_str(), nullptr);
      const double c = std::strtod(Line.substr(15).c_str(), nullptr);
      // Eight digits after "0." round by at most 0.5e-8, which is 5e-8 of the smallest mantissa,
      // 0.1. The bound of 6e-8 leaves a little room above that.
      EXPECT_NEAR(M, 1000.0 * T.EIT_Moment(j, t, 1), 6e-8 * std::fabs(1000.0 * T.EIT_Moment(j, t, 1)));
      EXPECT_NEAR(c, T.EIT_Curvature(j, t, 1), 6e-8 * T.EIT_Curvature(j, t, 1));
      EXPECT_EQ(Line[11], 'E');
      EXPECT_EQ(Line[26], 'E');
    }
  }
  EXPECT_FALSE(Folder.Exists("m3.txt"));
  Run_Files.Close_All();
  const Plot_File_Contents Plot = Read_Plot_File(Folder.Path() / "run.plot");
  EXPECT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
  ASSERT_EQ(Plot.Of_Kind("3a").size(), 1u);
  EXPECT_EQ(Plot.Of_Kind("3a")[0]->Values[0], 2.0);
  const auto Counts = Plot.Of_Kind("4acd");
  ASSERT_EQ(Counts.size(), 2u);
  EXPECT_EQ(Counts[1]->Values[0], T.EIT_NumPoints(1, 2));
  EXPECT_EQ(Counts[1]->Values[1], 500.0);
  // The capacity is stored in in-lb and the record is in in-kips, hence the division; the
  // tolerance comes to 0.01 in-kips.
  EXPECT_NEAR(Counts[1]->Values[2], Section_Moment_Capacities(1, 2) / 1000.0, 1e-6 * 1e4);
  EXPECT_EQ(Counts[1]->Tag_Numbers, (std::vector<long>{1, 2}));
  EXPECT_EQ(static_cast<int>(Plot.Of_Kind("5acd").size()),
            T.EIT_NumPoints(1, 1) + T.EIT_NumPoints(1, 2));
}

// Fills the tables by hand and calls the writer directly, so the exact text does not depend on an
// analysis.
TEST_F(MomentCurvatureFiles, LineFormatsOfTheFile) {
  Use_Names({"m1.txt"});
  Moment_Curvature_Curves.MC_NumThrusts = 1;
  Section_EI_Tables.EIT_NumPoints(1, 1) = 3;
  // 1234.5 in-kips become 1234500 in-lb, printed as 0.12345000E+07.
  Section_EI_Tables.EIT_Moment(1, 1, 1) = 1234.5;  // in-kips
  Section_EI_Tables.EIT_Curvature(1, 1, 1) = 0.0001;
  // A moment that is not a number turns the whole line into zeros: the curvature 0.0002 beside it
  // is not printed either.
  Section_EI_Tables.EIT_Moment(2, 1, 1) = std::numeric_limits<double>::quiet_NaN();
  Section_EI_Tables.EIT_Curvature(2, 1, 1) = 0.0002;
  // A minus sign takes the leading blank, so the line keeps its width: -2 in-kips print as
  // -0.20000000E+04.
  Section_EI_Tables.EIT_Moment(3, 1, 1) = -2.0;
  Section_EI_Tables.EIT_Curvature(3, 1, 1) = 0.0;
  Write_Moment_Curvature_File(1, 1);
  EXPECT_EQ(Folder.Read_File("m1.txt"),
            " 0.12345000E+07 0.10000000E-03\n"
            " 0.00000000E+00 0.00000000E+00\n"
            "-0.20000000E+04 0.00000000E+00\n");
}

TEST_F(MomentCurvatureFiles, RefusedNamesWarnAndWriteNothing) {
  // These files are written once, before the loop, and must still hold "x" after each case; a
  // writer that opened the name list would empty it.
  Folder.Write_File("NAMES.DAT", "x\n");
  Folder.Write_File("M_vs_EI_report_names.txt", "x\n");
  struct Name_Case {
    const char* Name;
    std::vector<std::string> Names;  // the list read
    bool b_Cut;                      // entry 1 was cut at 256 characters
    int i_Entry;                     // entry the curve (1, 1) uses
    const char* Reason;
  };
  const std::string kReport = (Folder.Path() / "report.out").string();
  // Each case breaks one rule only. In "cut" the name itself is short and usable, so the flag
  // alone must cause the refusal.
  const Name_Case kCases[] = {
      {"beyond the list", {}, false, 1,
       "entry 1 of M_vs_EI_report_names.txt does not exist (the file holds 0 names)."},
      {"blank", {"   "}, false, 1, "entry 1 of M_vs_EI_report_names.txt is blank."},
      {"cut", {"long.txt"}, true, 1,
       "entry 1 of M_vs_EI_report_names.txt is longer than 256 characters."},
      {"the report", {"report.out"}, false, 1,
       "entry 1 of M_vs_EI_report_names.txt names a run file or a file-name list."},
      {"the name list", {"M_vs_EI_report_names.txt"}, false, 1,
       "entry 1 of M_vs_EI_report_names.txt names a run file or a file-name list."},
      {"no folder", {"no_such_folder/m.txt"}, false, 1,
       "entry 1 of M_vs_EI_report_names.txt cannot be opened for writing."},
  };
  for (const Name_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // A fresh state for each case keeps the warning count at 1 and the message file free of
    // earlier cases.
    TearDown();
    SetUp();
    Use_Names(c.Names);
    Moment_Curvature_File_Names.b_Name_Cut(1) = c.b_Cut;
    Moment_Curvature_Curves.MC_NumThrusts = 1;
    Section_EI_Tables.EIT_NumPoints(1, 1) = 1;
    Section_EI_Tables.EIT_Moment(1, 1, 1) = 5.0;
    Write_Moment_Curvature_File(1, 1);
    // A refused name is a warning, not an error, so the run goes on.
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Warning_Log.i_Warning_Count(508), 1);
    const std::string Text = Messages_Text();
    EXPECT_NE(Text.find("The moment-curvature file of section 1, axial thrust 1 was not written:\n" +
                        std::string(c.Reason)),
              std::string::npos)
        << Text;
    EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), "x\n");
    EXPECT_FALSE(Folder.Exists("long.txt"));
    // The plot file still holds the curve.
    EXPECT_EQ(Read_Plot_File(Folder.Path() / "run.plot").Of_Kind("5acd").size(), 1u);
  }
}

TEST_F(MomentCurvatureFiles, AFileIsWrittenOnceInACall) {
  // Section 1 kept three thrusts, section 2 two: entry 3 serves both.
  Use_Names({"a.txt", "b.txt", "c.txt", "d.txt", "a.txt"});
  // The entry is (section - 1) * MC_NumThrusts + thrust. Section 1, thrust 3 gives 3; section 2,
  // thrust 1 with two thrusts gives 1 * 2 + 1 = 3.
  Section_EI_Tables.EIT_NumPoints(1, 3) = 1;
  Section_EI_Tables.EIT_NumPoints(2, 1) = 1;
  Section_EI_Tables.EIT_Moment(1, 3, 1) = 1.0;
  Section_EI_Tables.EIT_Moment(1, 1, 2) = 2.0;
  Moment_Curvature_Curves.MC_NumThrusts = 3;
  Write_Moment_Curvature_File(1, 3);
  Moment_Curvature_Curves.MC_NumThrusts = 2;
  Write_Moment_Curvature_File(2, 1);  // entry 3 again
  // Entry 1 is accepted and marks a.txt as written, which the call for entry 5 depends on.
  Write_Moment_Curvature_File(1, 1);
  Moment_Curvature_Curves.MC_NumThrusts = 5;
  Section_EI_Tables.EIT_NumPoints(1, 5) = 1;
  Write_Moment_Curvature_File(1, 5);  // entry 5 names a.txt, written by entry 1
  EXPECT_EQ(Warning_Log.i_Warning_Count(508), 2);
  // The first writer wins: 1 in-kip prints as 1000 in-lb, while section 2 would have left
  // 0.20000000E+04.
  EXPECT_EQ(Folder.Read_File("c.txt"), " 0.10000000E+04 0.00000000E+00\n");
  const std::string Text = Messages_Text();
  EXPECT_NE(Text.find("The moment-curvature file of section 2, axial thrust 1 was not written:\n"
                      "entry 3 of M_vs_EI_report_names.txt names a file already written in this "
                      "run.\nFile name: c.txt\n"),
            std::string::npos)
      << Text;
  EXPECT_NE(Text.find("entry 5 of M_vs_EI_report_names.txt names a file already written"),
            std::string::npos);
}

}  // namespace
