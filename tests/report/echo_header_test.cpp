// Report header: banner, run-file names in both layouts, name splitting, long names, date and time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/platform.hpp"
#include "tests/report/echo_fixture.hpp"

namespace {

// Checks the report header by comparing its text, blank for blank, with literals. The split test
// only passes strings to Split_File_Name and needs no fixture. The others fill the global run
// state (version, run-file names, layout flag or clock override), call one print function and read
// the files back through the fixture. Reading closes both files, so a test that loops over cases
// has to call Open_Files before each print.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A full name and the four parts expected from it. Joined in order, the parts give the name back,
// apart from a cut extension and trailing blanks.
struct Split_Case {
  const char* Name;
  const char* Drive;
  const char* Directory;
  const char* Base;
  const char* Extension;
};

// The last slash of either kind ends the directory, and the last period after it starts the
// extension: file.a.b keeps file.a as its base and splits off .b. The extension keeps its period,
// and a part that is missing comes back as an empty string.
const Split_Case kSplitCases[] = {
    {"C:\\runs\\pile\\run.inp", "C:", "\\runs\\pile\\", "run", ".inp"},
    {"/home/eng/pile.report", "", "/home/eng/", "pile", ".repo"},  // cut to 5 characters
    {"run.inp   ", "", "", "run", ".inp"},                         // trailing blanks ignored
    {"/data/noext", "", "/data/", "noext", ""},
    {"d:/mixed\\dir/file.a.b", "d:", "/mixed\\dir/", "file.a", ".b"},
    {"/dir.v2/plain", "", "/dir.v2/", "plain", ""},  // a period of the directory is no extension
    {"", "", "", "", ""},
};

TEST(SplitFileName, DriveDirectoryBaseAndExtension) {
  for (const Split_Case& c : kSplitCases) {
    SCOPED_TRACE(c.Name);
    const File_Name_Parts Parts = Split_File_Name(c.Name);
    EXPECT_EQ(Parts.Drive, c.Drive);
    EXPECT_EQ(Parts.Directory, c.Directory);
    EXPECT_EQ(Parts.Base, c.Base);
    EXPECT_EQ(Parts.Extension, c.Extension);
  }
}

using ReportHeader = EchoFixture;

// Compares the length of each line as well as the joined text, so a lost or swapped piece fails
// just as wrong padding does.
TEST_F(ReportHeader, LongNamesAreCutIntoLinesOfEighty) {
  struct Case {
    int i_Length;
    std::vector<int> Line_Lengths;  // lengths of the lines written, trailing blanks included
  };
  const Case kCases[] = {
      {80, {80}},
      {170, {80, 80, 80}},      // the third piece holds 10 characters and blanks
      {250, {80, 80, 80, 10}},  // the fourth is written without its trailing blanks
      {0, {80}},                // an empty name still writes one line of blanks
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.i_Length);
    std::string Name;
    // The alphabet repeats every 26 letters, which does not divide 80: the second piece starts
    // with c (80 = 3 * 26 + 2), not with a, so pieces in the wrong order are noticed.
    for (int i = 0; i < c.i_Length; ++i) Name.push_back(static_cast<char>('a' + i % 26));
    Open_Files(Decimal_Symbol::Point);
    // The blanks added here must not count as part of the name: the 80-letter name is passed as 83
    // characters and still has to fit on one line.
    Print_Long_Name(Name + "   ");
    const std::vector<std::string> Lines = Report_Lines();
    ASSERT_EQ(Lines.size(), c.Line_Lengths.size());
    std::string Joined;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
      EXPECT_EQ(Lines[i].size(), static_cast<std::size_t>(c.Line_Lengths[i]));
      Joined += Lines[i];
    }
    // Only the length of the name is compared, because a padded last line adds blanks after it.
    EXPECT_EQ(Joined.substr(0, Name.size()), Name);
  }
}

TEST_F(ReportHeader, BannerCentresTheVersionTitle) {
  struct Case {
    const char* Version;
    // Column counted from 1. L is the length of the version, 27 that of the words before it, and
    // the halving drops the remainder: 11 characters give 41 - 38 / 2 = 22, an empty version gives
    // 41 - 13 = 28.
    int i_Title_Column;  // 41 - (27 + L) / 2
  };
  const Case kCases[] = {{"0.10.0-rc.1", 22}, {"", 28}, {"7", 27}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Version);
    Open_Files(Decimal_Symbol::Point);
    Run_State.Version_Text.Assign(c.Version);
    Run_File_Names.Input_File.Assign("run.inp");
    Print_Report_Header();
    const std::vector<std::string> Lines = Report_Lines();
    ASSERT_GE(Lines.size(), 7u);
    EXPECT_EQ(Lines[0], std::string(80, '='));
    EXPECT_EQ(Lines[1], "");
    // Starting in column 22 means 21 blanks in front. With an empty version the line ends in the
    // blank that follows the word Version.
    EXPECT_EQ(Lines[2], Blanks(c.i_Title_Column - 1) + "Quarn for Windows, Version " + c.Version);
    EXPECT_EQ(Lines[3], "");
    EXPECT_EQ(Lines[4], Blanks(17) + "Analysis of Individual Piles and Drilled Shafts");
    EXPECT_EQ(Lines[5], Blanks(16) + "Subjected to Lateral Loading Using the p-y Method");
    EXPECT_EQ(Lines[6], std::string(80, '='));
    EXPECT_EQ(Lines[7], "");
  }
}

// Directory has to begin and end with a separator, since the strings are simply joined. The
// .report extension is longer than the five characters kept, and the message file has none, so
// both cases of the split reach the header.
void Name_The_Run_Files(const std::string& Directory) {
  Run_File_Names.Input_File.Assign("C:" + Directory + "pile.inp");
  Run_File_Names.Report_File.Assign("C:" + Directory + "pile.report");
  Run_File_Names.Plot_File.Assign("C:" + Directory + "pile.plot");
  Run_File_Names.Message_File.Assign("C:" + Directory + "pile");
}

std::string Dashes() { return std::string(80, '-'); }

// The report names the path without its drive, the message file with it.
TEST_F(ReportHeader, WideLayoutNamesTheFilesBelowTheirLabels) {
  Name_The_Run_Files("\\work\\piles\\");
  Print_Report_Header();
  const std::string Expected_Report = "\n" + Dashes() + "\n" + Blanks(29) +
                                      "Files Used for Analysis\n" + Dashes() + "\n\n" +
                                      "Path to file locations:\n\\work\\piles\\\n"
                                      "\nName of input data file:      \npile.inp\n"
                                      "\nName of output report file:   \npile.repo\n"
                                      "\nName of plot output file:     \npile.plot\n"
                                      "\nName of runtime message file: \npile\n\n\n";
  // Reading the report closes the message file too, so its text is complete when it is read below.
  const std::string Report = Report_Text();
  EXPECT_NE(Report.find(Expected_Report), std::string::npos) << Report;
  // Compared as a whole, while the report is only searched because its banner comes before this
  // part.
  EXPECT_EQ(Message_Text(),
            "File Path and Names Used for Analysis:\n"
            "\nPath to file locations:       \nC:\\work\\piles\\\n"
            "\nName of input data file:      \npile.inp\n"
            "\nName of output report file:  \npile.repo\n"
            "\nName of plot output file:     \npile.plot\n"
            "\nName of runtime message file: \npile\n\n\n");
}

TEST_F(ReportHeader, NarrowLayoutWritesLongNamesInPieces) {
  Analysis_Options.PrintNarrowReport = true;
  const std::string Directory = "\\" + std::string(168, 'd') + "\\";  // 170 characters
  Name_The_Run_Files(Directory);
  Print_Report_Header();
  // Short names are filled up to 80 characters as well in this layout: 8 + 72 here, 9 + 71 for
  // pile.repo and 4 + 76 for pile.
  const std::string Name_Line = "pile.inp" + Blanks(72);
  const std::string Expected_Report =
      "Path to file locations on this computer:\n" + Directory.substr(0, 80) + "\n" +
      Directory.substr(80, 80) + "\n" + Directory.substr(160) + Blanks(70) + "\n\n" +
      "Name of the input data file:      \n" + Name_Line + "\n\n" +
      "Name of the output report file:   \npile.repo" + Blanks(71) + "\n\n" +
      "Name of the plot output file:     \npile.plot" + Blanks(71) + "\n\n" +
      "Name of the runtime message file: \npile" + Blanks(76) + "\n";
  const std::string Report = Report_Text();
  EXPECT_NE(Report.find(Expected_Report), std::string::npos) << Report;
  const std::string Messages = Message_Text();
  // The message file keeps the path uncut, drive included, on one line of 172 characters, even in
  // the narrow layout.
  EXPECT_NE(Messages.find("\nPath to file locations on this computer:       \nC:" + Directory +
                          "\n\nName of the input data file:      \npile.inp\n"),
            std::string::npos)
      << Messages;
  EXPECT_NE(Messages.find("\nName of the output report file:  \npile.repo\n"), std::string::npos);
  EXPECT_NE(Messages.find("\nName of the runtime message file: \npile\n\n\n"), std::string::npos);
}

TEST_F(ReportHeader, DateAndTimeComeFromTheClockLayer) {
  struct Case {
    Local_Date_Time When;
    const char* Date;  // after "Date:  "
    const char* Time;  // after "Time:  "
  };
  // The hour is padded with a blank, minutes and seconds with a zero, and the day of the month not
  // at all; midnight is hour 0.
  const Case kCases[] = {
      {{2024, 3, 5, 9, 7, 3}, "March 5, 2024", " 9:07:03"},
      {{1999, 12, 31, 23, 59, 0}, "December 31, 1999", "23:59:00"},
      {{2031, 1, 10, 0, 0, 9}, "January 10, 2031", " 0:00:09"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Date);
    Open_Files(Decimal_Symbol::Point);
    Set_Local_Date_Time_Override(&c.When);
    Print_Date_And_Time();
    // Lifted right after the one call that needs it, so the fixed time cannot reach later tests.
    Set_Local_Date_Time_Override(nullptr);
    std::string Date_Part = Blanks(15) + "Date:  " + c.Date;
    // The time label starts in column 51 whatever the length of the date. The longest date here
    // ends at 15 + 7 + 17 = 39 and gets 11 blanks.
    Date_Part.append(50 - Date_Part.size(), ' ');
    EXPECT_EQ(Report_Text(), "\n" + Dashes() + "\n" + Blanks(28) + "Date and Time of Analysis\n" +
                                 Dashes() + "\n\n" + Date_Part + "Time:  " + c.Time + "\n\n\n");
  }
}

}  // namespace
