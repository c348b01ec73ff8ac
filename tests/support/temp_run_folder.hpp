// Test support: a temporary run folder with NAMES.DAT, and helpers to read run files back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A fresh temporary folder that becomes the working directory for the life of
// the object (QGO reads NAMES.DAT from the working directory); the previous
// working directory is restored and the folder removed at the end. Folders
// made one after another in a process get the same name; folders alive at
// the same time get different ones.
class Temp_Run_Folder {
 public:
  Temp_Run_Folder();
  ~Temp_Run_Folder();
  Temp_Run_Folder(const Temp_Run_Folder&) = delete;
  Temp_Run_Folder& operator=(const Temp_Run_Folder&) = delete;

  const std::filesystem::path& Path() const { return Folder; }

  // Writes `Text` to the file `Name` inside the folder, byte for byte. An
  // input file (.inp) is also copied into the folder that the environment
  // variable QUARN_KEEP_TEST_INPUTS names, when it is set.
  void Write_File(const std::string& Name, const std::string& Text) const;
  // Writes NAMES.DAT naming run.inp, run.out, run.plot, run.msg and an
  // M_vs_EI_report_names.txt of `Mphi_Names` numbered names; then the input file.
  void Prepare_Run(const std::string& Input_Text, int Mphi_Names = 100) const;
  // Whole contents of a file in the folder ("" when missing).
  std::string Read_File(const std::string& Name) const;
  std::vector<std::string> Read_Lines(const std::string& Name) const;
  bool Exists(const std::string& Name) const;

 private:
  std::filesystem::path Folder;
  std::filesystem::path Previous;
  std::size_t Serial;  // among the folders alive in this process
};

// The same text with the two run-time lines of a message file removed, so two
// runs can be compared byte for byte.
std::string Without_Run_Times(const std::string& Message_Text);

// The leads of the two run-time lines that close a message file.
inline const std::string kMPhiTimeLead = "Runtime in moment-curvature computations = ";
inline const std::string kTotalTimeLead = "Total runtime for analysis               = ";

// True when `Line` is `Lead` followed by a run time of any value (run times
// vary with the machine and its load): one or more digits, a decimal point,
// three decimals, and " seconds".
bool Is_Run_Time_Line(const std::string& Line, const std::string& Lead);
