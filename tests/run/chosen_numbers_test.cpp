// The engine's own error and warning numbers, pinned as literals with their texts.
//
// Front ends act on the result code QGO returns, so a renumbered error or
// warning breaks them even when every test that compares with the engine's
// constant still passes. Here each constant meets its number written out, and
// each registered text its wording as registered.
#include "base/error_registry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "base/warning_texts.hpp"
#include "run/reset_list.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// One row pins a number to its texts. The sign of i_Number decides how
// KeepTheirLiteralNumbersAndTexts treats it: a negative one is looked up as a warning and needs
// only Text, a positive one is looked up as a registered error and also raised into a report,
// where Heading and Code must appear. The texts are written out here and not taken from the
// engine, so a change on either side alone fails.
struct Chosen_Number {
  const char* Name;      // the engine's constant
  // Follows the engine's header when a constant is renumbered, while i_Number stays as written;
  // the test compares the two.
  int i_Constant;        // its value
  // An input error is stored as its printed number plus 100 and a runtime error as its printed
  // number plus 200: 132 prints as No. 32 and INP00032, 260 as No. 60 and RUN00060. The internal
  // error is 999 in all three places.
  int i_Number;          // the number written out: as stored in i_Error_Number, or the warning
  const char* Heading;   // error: its block heading between the asterisks; warning: ""
  // The first three letters also choose the word of the closing line: INP gives "input" and
  // anything else "runtime", so the internal error with RUN00999 closes as a runtime error.
  const char* Code;      // error: the code of its closing line; warning: ""
  // Line breaks count: each '\n' must stand where the engine breaks the text, and a warning whose
  // Text ends in '\n' has an empty last line.
  const char* Text;      // error: the Problem text; warning: its summary lines joined by '\n'
  const char* Solution;  // error: the Solution text; warning: ""
};

// Every registered error and every warning text from -500 to -599 needs a row, and the checks at
// the end of the first test fail without it. The order of the rows is free, since they are found
// by number. Literals standing next to each other join into one string, so a line of the text ends
// only at a written '\n', not at the end of a source line. A reserved warning keeps its row for as
// long as the engine keeps its text.
const Chosen_Number kChosenNumbers[] = {
    // Input errors.
    {"ERROR_INPUT_BAD_VALUE", ERROR_INPUT_BAD_VALUE, 132, "Input Data Error No. 32", "INP00032",
     "A value of the input data file cannot be read as the number or text\n"
     "its record expects, or lies outside the values its record allows:",
     "Correct the value named above (integers without a decimal point, finite\n"
     "real numbers within the range of the record, lines of at most 256 characters)."},
    {"ERROR_INPUT_PREMATURE_END", ERROR_INPUT_PREMATURE_END, 133, "Input Data Error No. 33",
     "INP00033", "The input data file ends before the data it announces is complete:",
     "Complete the block named above and close the input file with the line END."},
    {"ERROR_INPUT_CAPACITY", ERROR_INPUT_CAPACITY, 134, "Input Data Error No. 34", "INP00034",
     "A count in the input data file is larger than the engine can hold:",
     "Reduce the count to the limit named above."},
    {"ERROR_INPUT_INVALID_CODE", ERROR_INPUT_INVALID_CODE, 135, "Input Data Error No. 35",
     "INP00035", "A code in the input data file is not one of the codes of its record:",
     "Use one of the codes listed in the input description for this record."},
    {"ERROR_INPUT_NOT_SUPPORTED", ERROR_INPUT_NOT_SUPPORTED, 136, "Input Data Error No. 36",
     "INP00036", "The input data asks for an analysis that this engine does not perform:",
     "Change the input as the text above says."},
    {"ERROR_INPUT_INCONSISTENT", ERROR_INPUT_INCONSISTENT, 137, "Input Data Error No. 37",
     "INP00037", "Values of the input data file contradict each other:",
     "Correct the input as the text above says."},
    {"ERROR_INPUT_NO_LRFD_COMBINATION", ERROR_INPUT_NO_LRFD_COMBINATION, 138,
     "Input Data Error No. 38", "INP00038",
     "UseLRFD YES asks for an analysis of LRFD load combinations, but the\n"
     "input data file gives no load combination:",
     "Add the LRFD FACTORS AND CASES block with at least one combination, or set\n"
     "UseLRFD NO and give the pile-head loads in a LOADING block."},
    {"ERROR_INPUT_FRICTION_ANGLE", ERROR_INPUT_FRICTION_ANGLE, 139, "Input Data Error No. 39",
     "INP00039",
     "A friction angle of 90 degrees or more was given for a soil layer; the\n"
     "p-y criteria and the layering correction take angles below 90 degrees:",
     "Correct the friction angle (in degrees) of the layer named above."},
    {"ERROR_INPUT_SLOPE_OR_BATTER_ANGLE", ERROR_INPUT_SLOPE_OR_BATTER_ANGLE, 140,
     "Input Data Error No. 40", "INP00040",
     "A ground slope angle or a pile batter angle of 90 degrees or more in\n"
     "size was given; the p-y criteria and the battered pile take angles\n"
     "above -90 and below 90 degrees:",
     "Correct the angle (in degrees) named above in the PILE BATTER AND SLOPE block."},
    {"ERROR_INPUT_SECTION_LENGTH", ERROR_INPUT_SECTION_LENGTH, 141, "Input Data Error No. 41",
     "INP00041",
     "A section length of 0 or less was given, or a section length that takes\n"
     "the pile length beyond the range of the arithmetic; the pile is a stack\n"
     "of sections, each of a finite length above 0:",
     "Correct the length (in ft or m) of the section named above in the SECTIONS block."},
    {"ERROR_INPUT_PIPE_STIFFNESS", ERROR_INPUT_PIPE_STIFFNESS, 191, "Input Data Error No. 91",
     "INP00091",
     "The wall of a pipe section is too thin beside its diameter: the moment of\n"
     "inertia or the area computed from them is not a positive finite number:",
     "Correct the diameter or the wall thickness named above."},
    {"ERROR_INPUT_OUT_OF_RANGE", ERROR_INPUT_OUT_OF_RANGE, 192, "Input Data Error No. 92",
     "INP00092",
     "A value of a pile section lies outside the range the section analysis\n"
     "can use:",
     "Correct the value named above."},
    {"ERROR_SUPPLEMENTARY_CONTROL", ERROR_SUPPLEMENTARY_CONTROL, 193, "Input Data Error No. 93",
     "INP00093",
     "A control value of a requested supplementary analysis is outside its\n"
     "range (stiffness method 0-2 and distribution 0-1, pushover fixity and\n"
     "distribution 0-2, buckling condition 0-2, at most 101 points):",
     "Correct the value named above in the analysis-control block."},
    // Runtime errors.
    {"ERROR_RUN_FILE_NOT_OPENED", ERROR_RUN_FILE_NOT_OPENED, 260, "Runtime Error No. 60",
     "RUN00060",
     "A run file named in NAMES.DAT cannot be opened or created (its name\n"
     "and the system's reason follow):",
     "Remove the cause that the reason names: an input that is missing or\n"
     "may not be read, an output folder that is missing or may not be\n"
     "written, too many open files for the process; a named pipe or a\n"
     "socket is not taken as a run file."},
    {"ERROR_RUN_FILE_NOT_WRITTEN", ERROR_RUN_FILE_NOT_WRITTEN, 261, "Runtime Error No. 61",
     "RUN00061", "A run file could not be written completely (its name and the system's reason follow):",
     "Free disk space, raise the file-size limit or check the output folder, and\n"
     "leave the run files in place while the run writes them; then run the\n"
     "analysis again."},
    {"ERROR_RUN_FILES_SAME_NAME", ERROR_RUN_FILES_SAME_NAME, 262, "Runtime Error No. 62",
     "RUN00062",
     "NAMES.DAT names the same file for two run files, or names NAMES.DAT or\n"
     "M_vs_EI_report_names.txt as an output; a file would be overwritten\n"
     "before it is read:",
     "Give the input, report, plot and run-message files four different names,\n"
     "none of them NAMES.DAT or M_vs_EI_report_names.txt."},
    {"ERROR_MPHI_NAMES_NOT_READ", ERROR_MPHI_NAMES_NOT_READ, 263, "Runtime Error No. 63",
     "RUN00063",
     "The file of moment-curvature file names cannot be opened or read (its\n"
     "name and the system's reason follow):",
     "Provide M_vs_EI_report_names.txt in the working folder, one file name\n"
     "per line, readable by the run; remove the cause that the reason names."},
    {"ERROR_SOLVER_NODE_COUNT", ERROR_SOLVER_NODE_COUNT, 264, "Runtime Error No. 64", "RUN00064",
     "The pile model has a node count or an increment length that the\n"
     "finite-difference solution cannot use (41 to 501 nodes, increment above 0):",
     "Divide the pile into 40 to 500 increments (NumberPileIncrements) and\n"
     "give it a positive length."},
    {"ERROR_SOLVER_HEAD_CONDITION", ERROR_SOLVER_HEAD_CONDITION, 265, "Runtime Error No. 65",
     "RUN00065", "The pile-head condition of the solution is not one of the types 1 to 5:",
     "Give every load case a pile-head condition type from 1 (shear and moment)\n"
     "to 5 (deflection and slope)."},
    {"ERROR_TOO_MANY_CASES", ERROR_TOO_MANY_CASES, 266, "Runtime Error No. 66", "RUN00066",
     "There are more load cases than the per-case result tables hold (100):",
     "Split the load cases into several runs of at most 100 cases."},
    {"ERROR_NO_AXIAL_THRUST", ERROR_NO_AXIAL_THRUST, 267, "Runtime Error No. 67", "RUN00067",
     "No axial thrust could be analysed for the nonlinear bending stiffness, so\n"
     "the pile sections have no moment-curvature table to use:",
     "Check the axial thrusts of the load cases against the axial capacities of\n"
     "the pile sections printed in the report."},
    {"ERROR_SOLUTION_PAST_BUCKLING", ERROR_SOLUTION_PAST_BUCKLING, 268, "Runtime Error No. 68",
     "RUN00068",
     "The axial thrust of the case named below exceeds the buckling load\n"
     "of the pile in this soil at the computed deflections: the solution\n"
     "found is an equilibrium the pile cannot hold, so no response can be\n"
     "reported:",
     "Reduce the axial thrust, or stiffen the pile (a larger bending\n"
     "stiffness EI); a change of pile length does not raise the buckling\n"
     "load of every pile. The pile buckling analysis (ComputePileBuckling\n"
     "YES) estimates the thrust the pile can carry under a pile-head shear\n"
     "with a moment, a slope or a rotational restraint."},
    {"ERROR_PY_MODULUS_NOT_A_NUMBER", ERROR_PY_MODULUS_NOT_A_NUMBER, 279, "Runtime Error No. 79",
     "RUN00079", "The soil modulus computed from a p-y curve is not a number:",
     "Check the soil properties of the layer and the y-multipliers at its depths."},
    {"ERROR_SECTION_DIMENSION", ERROR_SECTION_DIMENSION, 282, "Runtime Error No. 82", "RUN00082",
     "A pile section has a dimension or a material value that its section\n"
     "analysis cannot use:",
     "Correct the value named above in the SECTIONS block of the input file."},
    {"ERROR_MASSIVE_ROCK_CURVE", ERROR_MASSIVE_ROCK_CURVE, 284, "Runtime Error No. 84",
     "RUN00084",
     "The p-y curve of massive rock cannot be formed at a point: its initial\n"
     "modulus or its ultimate resistance is not a finite positive number:",
     "Check the rock properties of the layer (strength, moduli, GSI, Poisson's\n"
     "ratio) and the bending stiffness of the pile at the named depth."},
    {"ERROR_NONLINEAR_EI_TABLE", ERROR_NONLINEAR_EI_TABLE, 286, "Runtime Error No. 86",
     "RUN00086",
     "The bending stiffness of a pile node cannot be taken from the moment-curvature\n"
     "curves: the axial thrust index lies outside the list of analysed thrusts, or\n"
     "the curve of the node's section for that thrust has no point:",
     "Give every pile section moment-curvature curves for the axial thrusts of the\n"
     "load cases (type-13 sections: one curve per thrust, each with points)."},
    {"ERROR_SECTION_NOT_FINITE", ERROR_SECTION_NOT_FINITE, 287, "Runtime Error No. 87",
     "RUN00087",
     "The analysis of a pile section gave a moment-curvature curve or a capacity\n"
     "that is not a finite number; values of the section are too large for the\n"
     "arithmetic:",
     "Correct the dimensions, areas and material values of the named section."},
    {"ERROR_RESULT_NOT_FINITE", ERROR_RESULT_NOT_FINITE, 288, "Runtime Error No. 88", "RUN00088",
     "A value that is not a finite number reached the results of the analysis:",
     "Check the input values of the place named above (loads, soil properties,\n"
     "p-y and y-multipliers, section properties) for accuracy."},
    // The internal error keeps the run's own number; it is registered for its text.
    {"ERROR_INTERNAL", ERROR_INTERNAL, 999, "Internal Error No. 999", "RUN00999",
     "An internal error stopped the analysis.", "Please report this run with its input file."},
    // Warnings.
    // Reserved: no run records -501 (a load case that converges beyond
    // MaxDeflectionLimit ends with runtime error 9), but the number keeps its
    // text so that it never comes back with another meaning.
    {"WARNING_DEFLECTION_BEYOND_LIMIT", WARNING_DEFLECTION_BEYOND_LIMIT, -501, "", "",
     "\n"
     "**** Warning ****\n"
     "\n"
     "A load case converged with a computed deflection larger than the specified\n"
     "excess deflection limit. The results of the case are reported; the block\n"
     "after its results names the case and the deflection. Please check the pile\n"
     "loading and soil properties, and the excess deflection limit, for accuracy.\n",
     ""},
    {"WARNING_STIFFNESS_SERIES_INCOMPLETE", WARNING_STIFFNESS_SERIES_INCOMPLETE, -504, "", "",
     "\n"
     "**** Warning ****\n"
     "\n"
     "The pile-head stiffness computations stopped before the last case was\n"
     "solved. The stiffness report and the Line 15 plot records list only the\n"
     "cases that were solved. Please check the pile-head loading or displacements\n"
     "used for the stiffness matrix, and the excess deflection limit.\n",
     ""},
    // Reserved: no run records -505 (a stiffness series whose largest value
    // is 0 is not computed, -511; a term of another series that is not a
    // finite number ends the run with runtime error 88), but the number keeps
    // its text so that it never comes back with another meaning.
    {"WARNING_STIFFNESS_TERM_NOT_FINITE", WARNING_STIFFNESS_TERM_NOT_FINITE, -505, "", "",
     "\n"
     "**** Warning ****\n"
     "\n"
     "A computed pile-head stiffness term is not a finite number, because the\n"
     "pile-head deflection or rotation of its case is zero or not a number.\n"
     "Please check the pile-head displacements used for the stiffness matrix.\n",
     ""},
    {"WARNING_CEMENTED_SILT_NEGATIVE_MODULUS", WARNING_CEMENTED_SILT_NEGATIVE_MODULUS, -507, "",
     "",
     "\n"
     "**** Warning ****\n"
     "\n"
     "A p-y curve of cemented c-phi soil gave a negative soil modulus at one or\n"
     "more nodes. The modulus was taken as zero there. Please check the soil\n"
     "properties of the cemented c-phi soil layers for accuracy.\n",
     ""},
    {"WARNING_MPHI_FILE_NOT_WRITTEN", WARNING_MPHI_FILE_NOT_WRITTEN, -508, "", "",
     "\n"
     "**** Warning ****\n"
     "\n"
     "A moment-curvature file was not written: its name in M_vs_EI_report_names.txt\n"
     "is missing, blank, longer than 256 characters, names a run file, a file-name\n"
     "list or a file already written in this run, or the file could not be opened\n"
     "or written. The report and the run-message file name the section, the axial\n"
     "thrust, the entry and the reason; the report and the plot file hold the curve.\n",
     ""},
    {"WARNING_LRFD_CHECK_INCOMPLETE", WARNING_LRFD_CHECK_INCOMPLETE, -509, "", "",
     "\n"
     "**** Warning ****\n"
     "\n"
     "The LRFD check is incomplete: the moment capacity of one or more pile\n"
     "sections was not computed, or a section has a shear capacity while pile\n"
     "section 1 has none (the table then has no shear columns), so those moments\n"
     "or shears were not checked. The LRFD performance table shows such a moment\n"
     "capacity as Not Computed, and the lines after the table name the sections.\n"
     "Add ComputeEIOnly NO to the OPTIONS block to compute the moment capacities,\n"
     "and give pile section 1 a shear capacity to check shears.\n",
     ""},
    {"WARNING_OPTION_LINE_IGNORED", WARNING_OPTION_LINE_IGNORED, -510, "", "",
     "\n"
     "**** Warning ****\n"
     "\n"
     "A line of the OPTIONS block is not one of the option lines this engine\n"
     "knows and was ignored: the option it was meant to set keeps its default\n"
     "or earlier value. An option line must match exactly (letter case, single\n"
     "blanks), and an option's value goes on the next line. The ignored lines\n"
     "follow, with their line numbers in the input file:\n",
     ""},
    {"WARNING_STIFFNESS_SERIES_NOT_COMPUTED", WARNING_STIFFNESS_SERIES_NOT_COMPUTED, -511, "", "",
     "\n"
     "**** Warning ****\n"
     "\n"
     "A series of the pile-head stiffness matrix was not computed because its\n"
     "largest pile-head deflection or rotation is zero (method 1 on a load case 1\n"
     "that does not move or turn the pile head, or method 2 with a largest\n"
     "displacement or rotation of 0). Its table in the report lists no case, and\n"
     "its terms in the Line 15 plot records are 0. The other series and the\n"
     "analyses after the stiffness matrix are computed.\n",
     ""},
};

// Solution paragraphs that runtime error 88 gives in place of its own for a
// cause with a remedy of its own.
struct Chosen_Remedy {
  // A remedy changes the Solution paragraph alone. The number, and with it the result code of the
  // run, stays that of the registered error.
  const char* Name;    // the remedy
  int i_Number;        // as stored in i_Error_Number
  // Passed to Raise_Result_Not_Finite to select the paragraph; Error_Remedy::Registered selects
  // the error's own.
  Error_Remedy Remedy;
  // Must differ from the registered Solution of the same number, otherwise finding it in the
  // report would prove nothing.
  const char* Solution;
};

// A new remedy is covered by adding a row here; the test loops over the table and needs no change.
const Chosen_Remedy kChosenRemedies[] = {
    {"Error_Remedy::Stiffness_Series", 288, Error_Remedy::Stiffness_Series,
     "Check the FOUNDATION STIFFNESS block: every case of a stiffness\n"
     "series must move the pile head (first series) or turn it (second\n"
     "series). Raise the largest pile-head displacement or rotation\n"
     "(method 2) or the loads of load case 1 (method 1), or use method 0."},
};

// Returns the first row with the number, or null when there is none, which the completeness checks
// use to report a number without a row. The pointer leads into the constant table and stays valid.
const Chosen_Number* Find_Row(int i_Number) {
  for (const Chosen_Number& Row : kChosenNumbers)
    if (Row.i_Number == i_Number) return &Row;
  return nullptr;
}

// The summary lines of warning w joined by '\n' ("" when it has no text).
std::string Warning_Text_Of(int w) {
  // A number without a text gives an empty string. Since each warning row has a Text, a warning
  // that lost its text fails the comparison.
  const Warning_Text* Entry = Find_Warning_Text(w);
  if (Entry == nullptr) return "";
  std::string Text;
  for (int i = 0; i < Entry->i_Line_Count; ++i) {
    // The break goes between lines and not after each one, so the result ends in '\n' only if the
    // last line is empty. The lines "", "A" and "" give "\nA\n".
    if (i > 0) Text += '\n';
    Text.append(Entry->Lines[i]);
  }
  return Text;
}

bool Ends_With(const std::string& Text, const std::string& End) {
  // The length is tested first because the subtraction is unsigned: with a Text shorter than End
  // it would wrap round to a huge position.
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

// The report after `Raise_Registered_Error` of n, and the run's result code then.
struct Raised {
  std::string Report;
  // Read after the error was raised and before anything resets the run state.
  int i_Result;
};
// Each call has its own folder and a fresh run state, so neither the text nor the result code of
// the row before can make the current row pass.
Raised Raise_Into_Report(int n) {
  // Has to exist before the report is opened, because the file is opened by its bare name and read
  // back through the folder.
  Temp_Run_Folder Folder;
  // Clears the error of an earlier call, so that the result code below can come only from n.
  Reset_Run_State();
  EXPECT_TRUE(Run_Files.Report.Open("run.out", Decimal_Symbol::Point));
  Raise_Registered_Error(n, "", &Run_Files.Report, nullptr, false);
  // The file is read back from disk, so it has to be closed first for the whole text to be there.
  Run_Files.Report.Close();
  return {Folder.Read_File("run.out"), Run_Result_Code()};
}

// Checks in both directions. The first loop goes from the table to the engine and finds changed
// numbers or texts; the later loops go from the engine to the table and find numbers added without
// a row. The comparison of counts at the end rules out a number with two rows.
TEST(ChosenNumbers, KeepTheirLiteralNumbersAndTexts) {
  for (const Chosen_Number& Row : kChosenNumbers) {
    SCOPED_TRACE(Row.Name);
    // Fails on a renumbered constant even when the texts moved along with it.
    EXPECT_EQ(Row.i_Constant, Row.i_Number);
    // Warnings are negative. They have no block, heading or closing line to look for, so their
    // branch ends with the text and the result code.
    if (Row.i_Number < 0) {
      EXPECT_EQ(Warning_Text_Of(Row.i_Number), Row.Text);
      // A run whose one warning is this one returns its number.
      Reset_Run_State();
      // Follows a reset, so this is the one warning of the run; one left over from the row before
      // could otherwise decide the result code.
      Record_Warning(Row.i_Number);
      EXPECT_EQ(Run_Result_Code(), Row.i_Number);
      continue;
    }
    const Registered_Error* Entry = Find_Registered_Error(Row.i_Number);
    // Reports the row and goes on with the next one, so a single missing error does not hide
    // faults in the rows after it, and Entry is not used while null.
    if (Entry == nullptr) {
      ADD_FAILURE() << "no registered error has this number";
      continue;
    }
    EXPECT_EQ(Entry->Problem, Row.Text);
    EXPECT_EQ(Entry->Solution, Row.Solution);
    // The number reaches the report's heading and closing line and the result code.
    const Raised R = Raise_Into_Report(Row.i_Number);
    // The asterisks and line breaks on both sides make the heading match as a whole line, so "No.
    // 6" could not pass for "No. 60".
    EXPECT_NE(R.Report.find(std::string("\n**** ") + Row.Heading + " ****\n"), std::string::npos)
        << R.Report;
    const std::string_view Code(Row.Code);
    // Row 132 with INP00032 gives "Quarn ended prematurely due to input error number INP00032",
    // and row 260 gives "runtime error number RUN00060".
    const std::string Closing = std::string("Quarn ended prematurely due to ") +
                                (Code.substr(0, 3) == "INP" ? "input" : "runtime") +
                                " error number " + Row.Code + "\n";
    // The closing line has to be the very last text of the report; any line printed after it fails
    // the test.
    EXPECT_TRUE(Ends_With(R.Report, Closing)) << R.Report;
    // The result code is the stored number, 132, and not the 32 shown in the heading.
    EXPECT_EQ(R.i_Result, Row.i_Number);
  }
  // The last rows are warnings, and the one recorded last would otherwise remain in the run state
  // for the tests that follow.
  Reset_Run_State();

  // Every registered error and every warning in the engine's 500 range has a
  // row, each registered number once: a number added without a row fails here.
  for (const Registered_Error* e = Registered_Errors_Begin(); e != Registered_Errors_End(); ++e) {
    SCOPED_TRACE(e->i_Error_Number);
    EXPECT_NE(Find_Row(e->i_Error_Number), nullptr);
    // The count includes the entry itself, so 1 means that no other entry shares its number. With
    // two entries, a lookup by number could return only one of them.
    EXPECT_EQ(std::count_if(Registered_Errors_Begin(), Registered_Errors_End(),
                            [&](const Registered_Error& f) {
                              return f.i_Error_Number == e->i_Error_Number;
                            }),
              1);
  }
  // Runs downwards through both ends of the range. Numbers without a text are gaps and are passed
  // over, so a new warning needs a row as soon as it has a text.
  for (int w = -500; w >= -599; --w) {
    if (Find_Warning_Text(w) == nullptr) continue;
    SCOPED_TRACE(w);
    EXPECT_NE(Find_Row(w), nullptr);
  }
  // Counts the error rows only, as warnings have negative numbers.
  const auto i_Errors = std::count_if(std::begin(kChosenNumbers), std::end(kChosenNumbers),
                                      [](const Chosen_Number& Row) { return Row.i_Number > 0; });
  // Every registered number has a row and is registered once, so equal counts mean that no error
  // has two rows. Here that is 13 input errors, 15 runtime errors and the internal one, 29 on each
  // side.
  EXPECT_EQ(i_Errors, Registered_Errors_End() - Registered_Errors_Begin());
}

// The report after Raise_Result_Not_Finite with `Remedy`.
std::string Report_Of_Result_Not_Finite(Error_Remedy Remedy) {
  // Takes the same steps as Raise_Into_Report, but through the function that accepts a remedy. The
  // run state is left as the error set it, and the caller reads the result code from there.
  Temp_Run_Folder Folder;
  Reset_Run_State();
  EXPECT_TRUE(Run_Files.Report.Open("run.out", Decimal_Symbol::Point));
  // The value handed over is not a number, the condition that runtime error 88 reports. The place
  // and the name are the same in every call, so two reports can differ only through the remedy.
  Raise_Result_Not_Finite("Case 1", "value", "", std::nan(""), Remedy);
  Run_Files.Report.Close();
  return Folder.Read_File("run.out");
}

// "Solution: " and the paragraph as a block writes it, continuation lines indented.
std::string Solution_Lines(std::string_view Solution) {
  // The label is ten characters long, and the ten blanks put in below bring continuation lines
  // under the first word: "a\nb" becomes "Solution: a", then "b" after ten blanks.
  std::string Block = "Solution: " + std::string(Solution);
  // The next search starts just behind the break found. The blanks inserted there contain no
  // break, so each one is handled once and the loop ends.
  for (std::size_t i = Block.find('\n'); i != std::string::npos; i = Block.find('\n', i + 1))
    Block.insert(i + 1, "          ");
  // The closing line break makes the last line match to its end, so a block with more words on
  // that line is not accepted.
  return Block + "\n";
}

// Raises the error twice for each row, once with the remedy and once without, to show that the
// remedy's paragraph appears when asked for and does not leak into the other causes.
TEST(ChosenNumbers, RemediesKeepTheirTextsAndReachTheBlock) {
  for (const Chosen_Remedy& Row : kChosenRemedies) {
    SCOPED_TRACE(Row.Name);
    const Registered_Error* Entry = Find_Registered_Error(Row.i_Number);
    // Ends the test instead of going on, because Entry is used in every later step.
    ASSERT_NE(Entry, nullptr);
    // With equal texts the searches below could not tell which of the two paragraphs was printed.
    EXPECT_NE(Entry->Solution, Row.Solution);
    const std::string Report = Report_Of_Result_Not_Finite(Row.Remedy);
    EXPECT_NE(Report.find(Solution_Lines(Row.Solution)), std::string::npos) << Report;
    // Belongs to the report with the remedy, so it is read before the next call resets the run
    // state and raises the error again.
    EXPECT_EQ(Run_Result_Code(), Row.i_Number);
    // The registered Solution stays the one of every other cause.
    const std::string Registered = Report_Of_Result_Not_Finite(Error_Remedy::Registered);
    EXPECT_NE(Registered.find(Solution_Lines(Entry->Solution)), std::string::npos) << Registered;
    // The text is searched without label and indents. Its first line break is followed directly by
    // a word here, but by ten blanks in a block, so what this line excludes is the paragraph in
    // its unindented form.
    EXPECT_EQ(Registered.find(Row.Solution), std::string::npos);
  }
  // Leaves no error 288 behind for the tests that run after this one.
  Reset_Run_State();
}

// Runtime error 68 has its own Problem and Solution when the pile cannot
// hold a negative rotational restraint: the same number, the same heading
// and closing line, the restraint's texts in place of the thrust's.
TEST(ChosenNumbers, TheRestraintTextsOfRuntimeErrorSixtyEightKeepTheirWording) {
  // These texts are kept apart from the registered list, which already has 268 with the texts of
  // the axial thrust; a second 268 there would fail the check that each number is registered once.
  const Registered_Error& Entry = Restraint_Not_Held_Error();
  EXPECT_EQ(Entry.i_Error_Number, 268);
  // The table above cannot pin this wording, because looking up 268 finds the thrust's entry, so
  // both paragraphs are written out here.
  EXPECT_EQ(Entry.Problem,
            "The negative pile-head rotational restraint of the case named\n"
            "below turns the pile head further than the pile in this soil can\n"
            "resist at the computed deflections: the solution found is an\n"
            "equilibrium the pile cannot hold, so no response can be reported:");
  EXPECT_EQ(Entry.Solution,
            "Check the sign of the rotational restraint: a negative restraint\n"
            "turns the pile head the way it already turns. Give a restraint of 0\n"
            "or more, or a negative one smaller in size than the rotational\n"
            "stiffness of the pile head in this soil.");
  Temp_Run_Folder Folder;
  Reset_Run_State();
  ASSERT_TRUE(Run_Files.Report.Open("run.out", Decimal_Symbol::Point));
  // Takes the entry itself instead of its number: raising by number 268 would print the texts of
  // the axial thrust.
  Raise_Error_Texts(Entry, "Load case 1.", &Run_Files.Report, nullptr);
  Run_Files.Report.Close();
  const std::string Report = Folder.Read_File("run.out");
  // Heading, empty line and the start of the Problem paragraph are matched in one piece, which
  // also fixes their order. The search stops at the first line break, since the following lines
  // are indented in the block.
  EXPECT_NE(Report.find("\n**** Runtime Error No. 68 ****\n\nProblem:  The negative pile-head "
                        "rotational restraint of the case named\n"),
            std::string::npos)
      << Report;
  // The whole Solution is compared here, with the indents that the block adds.
  EXPECT_NE(Report.find(Solution_Lines(Entry.Solution)), std::string::npos) << Report;
  EXPECT_TRUE(Ends_With(Report, "Quarn ended prematurely due to runtime error number RUN00068\n"));
  // The number is the same as for the axial thrust, so a front end that acts on the result code
  // needs no new case; only the text tells the two causes apart.
  EXPECT_EQ(Run_Result_Code(), 268);
  Reset_Run_State();
}

// Input and runtime errors that the run's own numbered errors use. A number
// the engine chooses must take none of them, or a front end could not tell
// the two errors apart by the result code.
constexpr int kNumberedInputErrors[] = {1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15,
                                        16, 17, 18, 19, 20, 21, 22, 25, 27, 28, 29, 30, 31,
                                        48, 49, 50, 53, 55, 56, 60, 61, 62, 63, 65, 66, 67,
                                        68, 70, 71, 72, 75, 81, 82, 83, 84, 85, 86, 87, 88,
                                        89, 94, 95, 96, 97, 98, 99};
// Stored without the 200 that the run adds: 22 here stands for 222 in i_Error_Number. The input
// list above leaves out its 100 in the same way.
constexpr int kNumberedRuntimeErrors[] = {2,  3,  4,  5,  6,  9,  10, 11, 13, 14, 15,
                                          16, 17, 20, 22, 23, 24, 25, 26, 27, 28, 30,
                                          31, 33, 35, 39, 40, 41, 42, 43, 44, 45, 46,
                                          47, 48};

// Goes through the registered errors themselves and not through the table, so a newly added number
// is checked even before it has a row.
TEST(ChosenNumbers, TakeNoNumberOfTheRunsNumberedErrors) {
  for (const Registered_Error* e = Registered_Errors_Begin(); e != Registered_Errors_End(); ++e) {
    const int n = e->i_Error_Number;
    SCOPED_TRACE(n);
    // Outside both ranges, so without this line it would end in the failure branch below.
    if (n == 999) continue;  // the internal error, registered for its text
    // The bounds themselves are left out, so 100 and 200 belong to no range and fail. Number 132
    // is looked up as 32, which the input list does not contain.
    if (n > 100 && n < 200) {
      EXPECT_EQ(std::count(std::begin(kNumberedInputErrors), std::end(kNumberedInputErrors),
                           n - 100),
                0);
    } else if (n > 200 && n < 300) {
      // Runtime numbers are looked up without their 200, so 260 is compared as 60. A count of 0
      // means the number is free.
      EXPECT_EQ(std::count(std::begin(kNumberedRuntimeErrors), std::end(kNumberedRuntimeErrors),
                           n - 200),
                0);
    } else {
      // Catches a number registered outside the two ranges, which neither list could be compared
      // with.
      ADD_FAILURE() << "neither an input error (101-199) nor a runtime error (201-299)";
    }
  }
}

}  // namespace
