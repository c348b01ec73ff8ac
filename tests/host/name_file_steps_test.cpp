// Replacing the pair of name files, step by step: what a failure or a kill at each step leaves.
#include <signal.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/host_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

// The texts the host writes for a run of the input `Input` ("first.inp")
// in its own folder.
std::string Names_Text(const std::string& Input) {
  const std::string Stem = fs::path(Input).stem().string();
  return Input + "\n" + Stem + ".out\n" + Stem + ".plot\n" + Stem + ".msg\n";
}
std::string Curve_Names_Text(const std::string& Stem) {
  std::string Text;
  for (int i = 1; i <= 100; ++i) {
    char Number[8];
    std::snprintf(Number, sizeof Number, "%03d", i);
    Text += Stem + "_M_vs_EI_" + Number + ".txt\n";
  }
  return Text;
}

std::set<std::string> Names_In(const fs::path& Folder) {
  std::set<std::string> Names;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) {
    Names.insert(Entry.path().filename().string());
  }
  return Names;
}

// The files of `Folder` named as the host names the files it keeps beside
// a name file while it replaces it ("NAMES.DAT.quarn-run-1234-0.tmp",
// ".old"), in order.
std::vector<std::string> Step_Files_In(const fs::path& Folder) {
  static const std::regex kStep_File(
      R"((NAMES\.DAT|M_vs_EI_report_names\.txt)\.quarn-run-[0-9]+-[0-9]+\.(tmp|old))");
  std::vector<std::string> Names;
  for (const std::string& Name : Names_In(Folder)) {
    if (std::regex_match(Name, kStep_File)) Names.push_back(Name);
  }
  return Names;
}

// The name file beside which the step file `Name` stands.
std::string Name_File_Of(const std::string& Name) {
  return Name.rfind("NAMES.DAT", 0) == 0 ? "NAMES.DAT" : "M_vs_EI_report_names.txt";
}

// What the folder holds after the step: the previous pair, the new pair, or
// no NAMES.DAT, which a run on the folder refuses. Never one run's NAMES.DAT
// beside another's curve names.
enum class Left { Previous, New, Refused };

struct Step_Case {
  const char* Name;
  std::string Seams;      // "QUARN_RUN_SEAM_STOP=..." or "QUARN_RUN_SEAM_FAIL=..."
  Left What;
  const char* Failed;     // the name file a failed step names; nullptr for a stop
  const char* Failure = "cannot replace ";  // how the message of a failed step begins
};

// Runs `Second` (the host with its test seams) over the pair that a run of
// `First` wrote (changed by `Change` when given), and checks what each step
// of `Cases` leaves: the name files, what quarn-run -C then does, and that a
// later run of `Second` writes its pair whatever was left.
void Check_Steps(const std::string& First, const std::string& Second,
                 const std::function<void(const Temp_Run_Folder&)>& Change,
                 const std::vector<Step_Case>& Cases) {
  for (const Step_Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    for (const std::string& Input : {First, Second}) Folder.Write_File(Input, kMinimalInput);
    ASSERT_EQ(Run_Host_Arguments({(Folder.Path() / First).string()}).i_Exit, 0);
    if (Change) Change(Folder);
    const std::string Previous_Names = Folder.Read_File("NAMES.DAT");
    const std::string Previous_Curves = Folder.Read_File("M_vs_EI_report_names.txt");
    const std::set<std::string> Before = Names_In(Folder.Path());

    const Host_Result r =
        Run_Process(Seams_Host_Options({(Folder.Path() / Second).string()}, {c.Seams}));
    if (c.Failed == nullptr) {
      EXPECT_EQ(r.i_Exit, -1) << r.Output;  // ended by its kill
    } else {
      EXPECT_EQ(r.i_Exit, 4) << r.Output;
      EXPECT_TRUE(Contains(r.Output, "quarn-run: " + std::string(c.Failure) +
                                         (Folder.Path() / c.Failed).string() +
                                         ": Input/output error")) << r.Output;
      const bool b_Put_Back = c.What == Left::Previous;
      EXPECT_EQ(Contains(r.Output, "could not be put back"), c.What == Left::Refused) << r.Output;
      // A failure the host saw leaves no file of its own behind when the
      // previous pair is back.
      if (b_Put_Back) {
        EXPECT_EQ(Names_In(Folder.Path()), Before);
      }
    }
    const std::string Second_Stem = fs::path(Second).stem().string();
    if (Second_Stem != fs::path(First).stem().string()) {
      EXPECT_FALSE(Folder.Exists(Second_Stem + ".out"));  // the engine never ran
    }

    const Host_Result Folder_Run = Run_Host_Arguments({"-C", Folder.Path().string()});
    switch (c.What) {
      case Left::Previous:
      case Left::New: {
        const bool b_New = c.What == Left::New;
        EXPECT_EQ(Folder.Read_File("NAMES.DAT"), b_New ? Names_Text(Second) : Previous_Names);
        EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"),
                  b_New ? Curve_Names_Text(Second_Stem) : Previous_Curves);
        EXPECT_EQ(Folder_Run.i_Exit, 0) << Folder_Run.Output;
        const std::string Input = (Folder.Path() / (b_New ? Second : First)).string();
        EXPECT_TRUE(Contains(Folder_Run.Output, "Input:        " + Input + "\n"))
            << Folder_Run.Output;
        break;
      }
      case Left::Refused:
        EXPECT_FALSE(Folder.Exists("NAMES.DAT"));
        EXPECT_EQ(Folder_Run.i_Exit, 4) << Folder_Run.Output;
        EXPECT_EQ(Folder_Run.Output, "quarn-run: cannot read " +
                                         (Folder.Path() / "NAMES.DAT").string() +
                                         ": No such file or directory\n");
        break;
    }

    // A failure that could not put the previous pair back names every file
    // it left aside, and they go back together: put back as the message
    // says, they are the previous pair again.
    if (c.Failed != nullptr && c.What == Left::Refused) {
      const std::vector<std::string> Aside = Step_Files_In(Folder.Path());
      for (const std::string& Name : Aside) {
        EXPECT_TRUE(Contains(r.Output, (Folder.Path() / Name).string())) << Name << r.Output;
        fs::rename(Folder.Path() / Name, Folder.Path() / Name_File_Of(Name));
      }
      EXPECT_EQ(Contains(r.Output, "which go back together"), Aside.size() == 2) << r.Output;
      const Host_Result Put_Back = Run_Host_Arguments({"-C", Folder.Path().string()});
      EXPECT_EQ(Put_Back.i_Exit, 0) << Put_Back.Output;
      EXPECT_TRUE(Contains(Put_Back.Output,
                           "Input:        " + (Folder.Path() / First).string() + "\n"))
          << Put_Back.Output;
      EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Previous_Curves);
    }

    // Whatever was left, the next run writes its own pair and analyses its
    // input, and removes what killed runs left on the way.
    const Host_Result Next = Run_Host_Arguments({(Folder.Path() / Second).string()});
    EXPECT_EQ(Next.i_Exit, 0) << Next.Output;
    EXPECT_EQ(Folder.Read_File("NAMES.DAT"), Names_Text(Second));
    EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Curve_Names_Text(Second_Stem));
    EXPECT_TRUE(Folder.Exists(Second_Stem + ".out"));
    EXPECT_EQ(Step_Files_In(Folder.Path()), std::vector<std::string>{});
  }
}

// Both name files change (another input): NAMES.DAT goes aside, then the
// previous curve names, the new curve names come in and NAMES.DAT last. A
// kill between the first and the last step leaves no NAMES.DAT; a failure
// puts the previous pair back, and where even that fails, leaves no
// NAMES.DAT rather than a mixed pair.
TEST(NameFileSteps, BothFilesChangeAndEveryStepLeavesAPairOrNone) {
  const char* const Names = "NAMES.DAT";
  const char* const Curves = "M_vs_EI_report_names.txt";
  const std::vector<Step_Case> kCases = {
      {"killed before NAMES.DAT goes aside", "QUARN_RUN_SEAM_STOP=names-aside", Left::Previous,
       nullptr},
      {"killed with NAMES.DAT aside", "QUARN_RUN_SEAM_STOP=curves-aside", Left::Refused, nullptr},
      {"killed with both previous files aside", "QUARN_RUN_SEAM_STOP=curves", Left::Refused,
       nullptr},
      {"killed with the new curve names in place", "QUARN_RUN_SEAM_STOP=names", Left::Refused,
       nullptr},
      {"killed before the previous files are removed", "QUARN_RUN_SEAM_STOP=clean", Left::New,
       nullptr},
      {"NAMES.DAT cannot go aside", "QUARN_RUN_SEAM_FAIL=names-aside", Left::Previous, Names},
      {"the curve names cannot go aside", "QUARN_RUN_SEAM_FAIL=curves-aside", Left::Previous,
       Curves},
      {"the new curve names cannot come in", "QUARN_RUN_SEAM_FAIL=curves", Left::Previous, Curves},
      {"the new NAMES.DAT cannot come in", "QUARN_RUN_SEAM_FAIL=names", Left::Previous, Names},
      {"the new NAMES.DAT cannot come in nor the curve names go back",
       "QUARN_RUN_SEAM_FAIL=names,undo-curves", Left::Refused, Names},
      {"the new NAMES.DAT cannot come in nor the previous one go back",
       "QUARN_RUN_SEAM_FAIL=names,undo-names", Left::Refused, Names},
      {"the new curve names cannot come in nor the previous ones go back",
       "QUARN_RUN_SEAM_FAIL=curves,undo-curves", Left::Refused, Curves},
      // Each flush that fails is a failure of its step: the disk may not
      // hold what the steps before it did.
      {"the new text of NAMES.DAT cannot be flushed", "QUARN_RUN_SEAM_FAIL=flush-new-names",
       Left::Previous, Names, "cannot write "},
      {"the new curve names' text cannot be flushed", "QUARN_RUN_SEAM_FAIL=flush-new-curves",
       Left::Previous, Curves, "cannot write "},
      {"the folder cannot be flushed with NAMES.DAT aside",
       "QUARN_RUN_SEAM_FAIL=flush-names-aside", Left::Previous, Names},
      {"the folder cannot be flushed with the new curve names in",
       "QUARN_RUN_SEAM_FAIL=flush-curves-in", Left::Previous, Curves},
      {"the folder cannot be flushed with the new NAMES.DAT in",
       "QUARN_RUN_SEAM_FAIL=flush-names-in", Left::Previous, Names},
      {"nor can the new NAMES.DAT go again, so the new pair stays",
       "QUARN_RUN_SEAM_FAIL=flush-names-in,undo-names-in", Left::New, Names},
      {"killed with the new pair in, before the folder is flushed",
       "QUARN_RUN_SEAM_STOP=flush-names-in", Left::New, nullptr},
  };
  Check_Steps("first.inp", "second.inp", nullptr, kCases);
}

// One name file changes: its one rename takes the folder from the previous
// pair to the new one, and a kill or a failure before it leaves the previous
// pair. NAMES.DAT alone changes for another input of the same stem; the
// curve names alone when they were changed by hand.
TEST(NameFileSteps, OneFileChangesInOneStep) {
  Check_Steps("first.inp", "first.dat", nullptr,
              {{"NAMES.DAT killed before it comes in", "QUARN_RUN_SEAM_STOP=names",
                Left::Previous, nullptr},
               {"NAMES.DAT cannot come in", "QUARN_RUN_SEAM_FAIL=names", Left::Previous,
                "NAMES.DAT"},
               // The one rename replaced the previous file, which pairs with
               // the other file as the new one does; the run is refused.
               {"the folder cannot be flushed with the new NAMES.DAT in",
                "QUARN_RUN_SEAM_FAIL=flush-names-in", Left::New, "NAMES.DAT"}});
  auto Edit_Curves = [](const Temp_Run_Folder& Folder) {
    Folder.Write_File("M_vs_EI_report_names.txt", "edited_001.txt\n");
  };
  Check_Steps("first.inp", "first.inp", Edit_Curves,
              {{"curve names killed before they come in", "QUARN_RUN_SEAM_STOP=curves",
                Left::Previous, nullptr},
               {"curve names that cannot come in", "QUARN_RUN_SEAM_FAIL=curves", Left::Previous,
                "M_vs_EI_report_names.txt"},
               {"the folder cannot be flushed with the new curve names in",
                "QUARN_RUN_SEAM_FAIL=flush-curves-in", Left::New, "M_vs_EI_report_names.txt"}});
}

// A folder whose previous NAMES.DAT had no curve names beside it: the new
// curve names come in where there was no file, so a failure after that
// removes them again, and the folder holds its previous NAMES.DAT alone. When
// even that removal fails, the message says that the NAMES.DAT left aside
// had no curve names, so that the new ones go when it goes back.
TEST(NameFileSteps, NewCurveNamesWhereThereWereNoneGoWhenThePairIsPutBack) {
  struct Case {
    const char* Name;
    const char* Seams;
    bool b_Put_Back;  // the previous NAMES.DAT is back, alone
  };
  const Case kCases[] = {
      {"the new NAMES.DAT cannot come in", "QUARN_RUN_SEAM_FAIL=names", true},
      {"nor the new curve names go", "QUARN_RUN_SEAM_FAIL=names,undo-curves", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    for (const char* Input : {"first.inp", "second.inp"}) Folder.Write_File(Input, kMinimalInput);
    ASSERT_EQ(Run_Host_Arguments({(Folder.Path() / "first.inp").string()}).i_Exit, 0);
    fs::remove(Folder.Path() / "M_vs_EI_report_names.txt");
    const std::set<std::string> Before = Names_In(Folder.Path());

    const Host_Result r =
        Run_Process(Seams_Host_Options({(Folder.Path() / "second.inp").string()}, {c.Seams}));
    EXPECT_EQ(r.i_Exit, 4) << r.Output;
    if (c.b_Put_Back) {
      EXPECT_EQ(Names_In(Folder.Path()), Before);
      EXPECT_EQ(Folder.Read_File("NAMES.DAT"), Names_Text("first.inp"));
      continue;
    }
    const std::vector<std::string> Aside = Step_Files_In(Folder.Path());
    ASSERT_EQ(Aside.size(), 1u);
    EXPECT_TRUE(Contains(r.Output, "; the previous NAMES.DAT is " +
                                       (Folder.Path() / Aside[0]).string() +
                                       ", which had no M_vs_EI_report_names.txt beside it: "
                                       "remove the new one when it goes back\n"))
        << r.Output;
    EXPECT_FALSE(Folder.Exists("NAMES.DAT"));
    EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Curve_Names_Text("second"));
  }
}

// What killed runs leave beside the name files
// ("NAMES.DAT.quarn-run-1234-0.tmp", ".old", and the same beside the curve
// names) goes with the next run that writes a pair, under the folder's lock;
// every other file stays, however like those names it looks: a user's
// backups, the names earlier versions gave those files, and a folder named
// as a step file. A run that fails keeps them (the previous pair may be
// among them).
TEST(NameFileSteps, LeftoversOfKilledRunsGoAndNoOtherFile) {
  const std::vector<std::string> kLeftovers = {
      "NAMES.DAT.quarn-run-1234-0.tmp", "NAMES.DAT.quarn-run-99999-12.old",
      "M_vs_EI_report_names.txt.quarn-run-7-0.tmp",
      "M_vs_EI_report_names.txt.quarn-run-4194304-99.old"};
  const std::vector<std::string> kKept = {
      "NAMES.DAT.2024-01.old",
      "M_vs_EI_report_names.txt.20240115-1.old",
      "NAMES.DAT.1234-0.tmp",
      "M_vs_EI_report_names.txt.7-0.old",
      "NAMES.DAT.old",
      "NAMES.DAT.quarn-run-1234-0.tmp~",
      "NAMES.DAT.quarn-run-x1-0.tmp",
      "NAMES.DAT.quarn-run-12-0.tmpx",
      "NAMES.DAT.quarn-run-1234-.old",
      "NAMES.DAT.quarn-run--0.old",
      "NAMES.DAT.quarn-run-1234-0",
      "NAMES.DAT.quarn-run1234-0.old",
      "NAMES.DATquarn-run-1234-0.old",
      "names.dat.quarn-run-1234-0.tmp",
      "pile.inp.quarn-run-1234-0.old",
      "NAMES.DAT.quarn-run-1234-0.tmp.old",
      "M_vs_EI_report_names.txt.quarn-run-1234-0.bak",
      "first.inp"};
  const std::string kFolder = "NAMES.DAT.quarn-run-5-0.old";  // an empty folder
  for (const bool b_Fails : {true, false}) {
    SCOPED_TRACE(b_Fails ? "a run that fails" : "a run that writes its pair");
    Temp_Run_Folder Folder;
    Folder.Write_File("first.inp", kMinimalInput);
    Folder.Write_File("second.inp", kMinimalInput);
    ASSERT_EQ(Run_Host_Arguments({(Folder.Path() / "first.inp").string()}).i_Exit, 0);
    for (const std::string& Name : kLeftovers) Folder.Write_File(Name, "left\n");
    for (const std::string& Name : kKept) {
      if (!Folder.Exists(Name)) Folder.Write_File(Name, "kept\n");
    }
    fs::create_directory(Folder.Path() / kFolder);
    const std::set<std::string> Before = Names_In(Folder.Path());

    const Host_Result r = Run_Process(Seams_Host_Options(
        {(Folder.Path() / "second.inp").string()},
        {b_Fails ? "QUARN_RUN_SEAM_FAIL=names" : "QUARN_RUN_SEAM_FAIL=none"}));
    EXPECT_EQ(r.i_Exit, b_Fails ? 4 : 0) << r.Output;
    const std::set<std::string> After = Names_In(Folder.Path());
    for (const std::string& Name : kKept) EXPECT_TRUE(After.count(Name)) << Name;
    EXPECT_TRUE(fs::is_directory(Folder.Path() / kFolder));
    for (const std::string& Name : kLeftovers) EXPECT_EQ(After.count(Name), b_Fails) << Name;
    if (b_Fails) {
      EXPECT_EQ(After, Before);
    }
  }
}

// A folder whose curve names had no NAMES.DAT beside them (removed by
// hand): the previous curve names go aside, and when neither the new
// NAMES.DAT can come in nor the previous curve names go back, the message
// names the file they were left in, which holds them whole.
TEST(NameFileSteps, CurveNamesWithoutNamesDatAreNamedWhenLeftAside) {
  struct Case {
    const char* Name;
    const char* Seams;
    bool b_Put_Back;  // the previous curve names are back, and nothing is aside
  };
  const Case kCases[] = {
      {"the new NAMES.DAT cannot come in", "QUARN_RUN_SEAM_FAIL=names", true},
      {"nor the previous curve names go back", "QUARN_RUN_SEAM_FAIL=names,undo-curves", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    for (const char* Input : {"first.inp", "second.inp"}) Folder.Write_File(Input, kMinimalInput);
    ASSERT_EQ(Run_Host_Arguments({(Folder.Path() / "first.inp").string()}).i_Exit, 0);
    fs::remove(Folder.Path() / "NAMES.DAT");
    const std::set<std::string> Before = Names_In(Folder.Path());

    const Host_Result r =
        Run_Process(Seams_Host_Options({(Folder.Path() / "second.inp").string()}, {c.Seams}));
    EXPECT_EQ(r.i_Exit, 4) << r.Output;
    EXPECT_FALSE(Folder.Exists("NAMES.DAT"));
    if (c.b_Put_Back) {
      EXPECT_EQ(Names_In(Folder.Path()), Before);
      EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Curve_Names_Text("first"));
      continue;
    }
    const std::vector<std::string> Aside = Step_Files_In(Folder.Path());
    ASSERT_EQ(Aside.size(), 1u);
    EXPECT_TRUE(Contains(r.Output, "; the previous M_vs_EI_report_names.txt is " +
                                       (Folder.Path() / Aside[0]).string() +
                                       ", which had no NAMES.DAT beside it\n"))
        << r.Output;
    EXPECT_EQ(Read_Whole_File(Folder.Path() / Aside[0]), Curve_Names_Text("first"));
    EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Curve_Names_Text("second"));
  }
}

// A name file goes aside by a rename that never replaces a file: a file
// that took the name chosen for it ("NAMES.DAT.quarn-run-PID-0.old", here
// made while the run is held just before that step) keeps its text, and the
// name file goes to the next free name. The step after fails, so that the
// pair is put back and nothing is cleaned away: the file that took the name
// is still there, whole, beside the previous pair.
TEST(NameFileSteps, AFileThatTookTheNameForAsideIsNeverReplaced) {
  struct Case {
    const char* Step;       // the step that moves the name file aside
    const char* Name_File;  // the name file it moves
  };
  const Case kCases[] = {{"names-aside", "NAMES.DAT"},
                         {"curves-aside", "M_vs_EI_report_names.txt"}};
  const std::string kTaken = "a file that took the name\n";
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Step);
    Temp_Run_Folder Folder;
    for (const char* Input : {"first.inp", "second.inp"}) Folder.Write_File(Input, kMinimalInput);
    ASSERT_EQ(Run_Host_Arguments({(Folder.Path() / "first.inp").string()}).i_Exit, 0);
    Test_Process Host(Seams_Host_Options(
        {(Folder.Path() / "second.inp").string()},
        {std::string("QUARN_RUN_SEAM_PAUSE=") + c.Step, "QUARN_RUN_SEAM_FAIL=curves"}));
    ASSERT_TRUE(Wait_Until_Stopped(Host)) << Host.Finish().Output;
    const std::string Taken =
        std::string(c.Name_File) + ".quarn-run-" + std::to_string(Host.Id()) + "-0.old";
    Folder.Write_File(Taken, kTaken);
    Host.Signal(SIGCONT);
    const Host_Result r = Host.Finish();
    EXPECT_EQ(r.i_Exit, 4) << r.Output;
    EXPECT_EQ(Folder.Read_File(Taken), kTaken);
    EXPECT_EQ(Folder.Read_File("NAMES.DAT"), Names_Text("first.inp"));
    EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Curve_Names_Text("first"));
    EXPECT_EQ(Step_Files_In(Folder.Path()), std::vector<std::string>{Taken});
  }
}

// A flush that the file system does not offer (EINVAL, ENOTSUP: it keeps no
// data to flush) is no failure: at each flush of the pair's steps the run
// goes on and writes the new pair.
TEST(NameFileSteps, AFlushTheFileSystemDoesNotOfferIsNoFailure) {
  for (const char* Step : {"flush-new-names", "flush-new-curves", "flush-names-aside",
                           "flush-curves-in", "flush-names-in"}) {
    for (const char* Error : {"EINVAL", "ENOTSUP"}) {
      SCOPED_TRACE(std::string(Step) + ":" + Error);
      Temp_Run_Folder Folder;
      for (const char* Input : {"first.inp", "second.inp"}) {
        Folder.Write_File(Input, kMinimalInput);
      }
      ASSERT_EQ(Run_Host_Arguments({(Folder.Path() / "first.inp").string()}).i_Exit, 0);
      const Host_Result r = Run_Process(Seams_Host_Options(
          {(Folder.Path() / "second.inp").string()},
          {std::string("QUARN_RUN_SEAM_FAIL=") + Step + ":" + Error}));
      EXPECT_EQ(r.i_Exit, 0) << r.Output;
      EXPECT_EQ(Folder.Read_File("NAMES.DAT"), Names_Text("second.inp"));
      EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Curve_Names_Text("second"));
      EXPECT_TRUE(Folder.Exists("second.out"));
      EXPECT_EQ(Step_Files_In(Folder.Path()), std::vector<std::string>{});
    }
  }
}

}  // namespace
