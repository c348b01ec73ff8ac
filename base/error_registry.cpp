// Error numbers chosen by this engine (beyond the numbered errors of the run), with their texts.
#include "base/error_registry.hpp"

#include <string>

#include "base/edit_descriptors.hpp"
#include "base/errors.hpp"
#include "base/output_unit.hpp"
#include "base/platform.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"

namespace {

// Table from error number to message texts. Find_Registered_Error looks an entry up,
// Raise_With_Solution picks its Solution or a substitute, Write_Block lays the block out on the
// units, and Report_Error is then called with the number. Each entry holds the number, the
// Problem, the Solution and what the run leaves written, in that order. The line ends inside the
// texts are the printed line breaks: Write_Paragraph splits there and indents the rest, so a text
// needs no indent of its own. A Problem that ends in a colon leads into the Detail, which is
// printed on the line below it.
constexpr Registered_Error kRegistry[] = {
    {ERROR_INPUT_BAD_VALUE,
     "A value of the input data file cannot be read as the number or text\n"
     "its record expects, or lies outside the values its record allows:",
     "Correct the value named above (integers without a decimal point, finite\n"
     "real numbers within the range of the record, lines of at most 256 characters).",
     "The report and the run-message file hold the blocks read before the record."},
    {ERROR_INPUT_PREMATURE_END,
     "The input data file ends before the data it announces is complete:",
     "Complete the block named above and close the input file with the line END.",
     "The report and the run-message file hold the blocks read before the end."},
    {ERROR_INPUT_CAPACITY,
     "A count in the input data file is larger than the engine can hold:",
     "Reduce the count to the limit named above.",
     "Nothing of the block is stored past the count line."},
    {ERROR_INPUT_INVALID_CODE,
     "A code in the input data file is not one of the codes of its record:",
     "Use one of the codes listed in the input description for this record.",
     "The record is not stored."},
    {ERROR_INPUT_NOT_SUPPORTED,
     "The input data asks for an analysis that this engine does not perform:",
     "Change the input as the text above says.",
     "Nothing is analysed."},
    {ERROR_INPUT_INCONSISTENT,
     "Values of the input data file contradict each other:",
     "Correct the input as the text above says.",
     "Nothing is analysed."},
    {ERROR_INPUT_NO_LRFD_COMBINATION,
     "UseLRFD YES asks for an analysis of LRFD load combinations, but the\n"
     "input data file gives no load combination:",
     "Add the LRFD FACTORS AND CASES block with at least one combination, or set\n"
     "UseLRFD NO and give the pile-head loads in a LOADING block.",
     "Nothing is analysed."},
    {ERROR_INPUT_FRICTION_ANGLE,
     "A friction angle of 90 degrees or more was given for a soil layer; the\n"
     "p-y criteria and the layering correction take angles below 90 degrees:",
     "Correct the friction angle (in degrees) of the layer named above.",
     "The report and the run-message file hold the blocks read before the record."},
    {ERROR_INPUT_SLOPE_OR_BATTER_ANGLE,
     "A ground slope angle or a pile batter angle of 90 degrees or more in\n"
     "size was given; the p-y criteria and the battered pile take angles\n"
     "above -90 and below 90 degrees:",
     "Correct the angle (in degrees) named above in the PILE BATTER AND SLOPE block.",
     "The report and the run-message file hold the blocks read before the record."},
    {ERROR_INPUT_SECTION_LENGTH,
     "A section length of 0 or less was given, or a section length that takes\n"
     "the pile length beyond the range of the arithmetic; the pile is a stack\n"
     "of sections, each of a finite length above 0:",
     "Correct the length (in ft or m) of the section named above in the SECTIONS block.",
     "The report and the run-message file hold the blocks read before the record."},
    {ERROR_INPUT_PIPE_STIFFNESS,
     "The wall of a pipe section is too thin beside its diameter: the moment of\n"
     "inertia or the area computed from them is not a positive finite number:",
     "Correct the diameter or the wall thickness named above.",
     "Nothing is analysed; the sections before it are read."},
    {ERROR_INPUT_OUT_OF_RANGE,
     "A value of a pile section lies outside the range the section analysis\n"
     "can use:",
     "Correct the value named above.",
     "Nothing is analysed; the sections before it are read."},
    {ERROR_SUPPLEMENTARY_CONTROL,
     "A control value of a requested supplementary analysis is outside its\n"
     "range (stiffness method 0-2 and distribution 0-1, pushover fixity and\n"
     "distribution 0-2, buckling condition 0-2, at most 101 points):",
     "Correct the value named above in the analysis-control block.",
     "The input echo; no load case is analysed."},
    {ERROR_RUN_FILE_NOT_OPENED,
     "A run file named in NAMES.DAT cannot be opened or created (its name\n"
     "and the system's reason follow):",
     "Remove the cause that the reason names: an input that is missing or\n"
     "may not be read, an output folder that is missing or may not be\n"
     "written, too many open files for the process; a named pipe or a\n"
     "socket is not taken as a run file.",
     "The run files that could be opened hold the start of the run and this block."},
    {ERROR_RUN_FILE_NOT_WRITTEN,
     "A run file could not be written completely (its name and the system's reason follow):",
     "Free disk space, raise the file-size limit or check the output folder, and\n"
     "leave the run files in place while the run writes them; then run the\n"
     "analysis again.",
     "The named file is incomplete, or gone when it was removed; the result code\n"
     "is never a success."},
    {ERROR_RUN_FILES_SAME_NAME,
     "NAMES.DAT names the same file for two run files, or names NAMES.DAT or\n"
     "M_vs_EI_report_names.txt as an output; a file would be overwritten\n"
     "before it is read:",
     "Give the input, report, plot and run-message files four different names,\n"
     "none of them NAMES.DAT or M_vs_EI_report_names.txt.",
     "No output file is created or changed."},
    {ERROR_MPHI_NAMES_NOT_READ,
     "The file of moment-curvature file names cannot be opened or read (its\n"
     "name and the system's reason follow):",
     "Provide M_vs_EI_report_names.txt in the working folder, one file name\n"
     "per line, readable by the run; remove the cause that the reason names.",
     "The report and plot files are empty; the run-message file holds this block."},
    {ERROR_SOLVER_NODE_COUNT,
     "The pile model has a node count or an increment length that the\n"
     "finite-difference solution cannot use (41 to 501 nodes, increment above 0):",
     "Divide the pile into 40 to 500 increments (NumberPileIncrements) and\n"
     "give it a positive length.",
     "The deflections of the previous solution pass are left in place."},
    {ERROR_SOLVER_HEAD_CONDITION,
     "The pile-head condition of the solution is not one of the types 1 to 5:",
     "Give every load case a pile-head condition type from 1 (shear and moment)\n"
     "to 5 (deflection and slope).",
     "The case is not solved; the deflections of the previous solution pass are\n"
     "left in place."},
    {ERROR_TOO_MANY_CASES,
     "There are more load cases than the per-case result tables hold (100):",
     "Split the load cases into several runs of at most 100 cases.",
     "No load case is analysed."},
    {ERROR_NO_AXIAL_THRUST,
     "No axial thrust could be analysed for the nonlinear bending stiffness, so\n"
     "the pile sections have no moment-curvature table to use:",
     "Check the axial thrusts of the load cases against the axial capacities of\n"
     "the pile sections printed in the report.",
     "No load case is analysed."},
    {ERROR_SOLUTION_PAST_BUCKLING,
     "The axial thrust of the case named below exceeds the buckling load\n"
     "of the pile in this soil at the computed deflections: the solution\n"
     "found is an equilibrium the pile cannot hold, so no response can be\n"
     "reported:",
     "Reduce the axial thrust, or stiffen the pile (a larger bending\n"
     "stiffness EI); a change of pile length does not raise the buckling\n"
     "load of every pile. The pile buckling analysis (ComputePileBuckling\n"
     "YES) estimates the thrust the pile can carry under a pile-head shear\n"
     "with a moment, a slope or a rotational restraint.",
     "The report holds the cases solved before; the named case has no results."},
    {ERROR_PY_MODULUS_NOT_A_NUMBER,
     "The soil modulus computed from a p-y curve is not a number:",
     "Check the soil properties of the layer and the y-multipliers at its depths.",
     "The moduli of the nodes above the named node are left in place."},
    {ERROR_SECTION_DIMENSION,
     "A pile section has a dimension or a material value that its section\n"
     "analysis cannot use:",
     "Correct the value named above in the SECTIONS block of the input file.",
     "The report holds the section's blocks written before the error; no curve\n"
     "of the section is computed."},
    {ERROR_MASSIVE_ROCK_CURVE,
     "The p-y curve of massive rock cannot be formed at a point: its initial\n"
     "modulus or its ultimate resistance is not a finite positive number:",
     "Check the rock properties of the layer (strength, moduli, GSI, Poisson's\n"
     "ratio) and the bending stiffness of the pile at the named depth.",
     "The moduli of the nodes above the named point are left in place."},
    {ERROR_NONLINEAR_EI_TABLE,
     "The bending stiffness of a pile node cannot be taken from the moment-curvature\n"
     "curves: the axial thrust index lies outside the list of analysed thrusts, or\n"
     "the curve of the node's section for that thrust has no point:",
     "Give every pile section moment-curvature curves for the axial thrusts of the\n"
     "load cases (type-13 sections: one curve per thrust, each with points).",
     "The report holds the section analysis and the cases solved before; the\n"
     "bending stiffness of the case is not changed."},
    {ERROR_SECTION_NOT_FINITE,
     "The analysis of a pile section gave a moment-curvature curve or a capacity\n"
     "that is not a finite number; values of the section are too large for the\n"
     "arithmetic:",
     "Correct the dimensions, areas and material values of the named section.",
     "The report holds the section's blocks written before the error; no load\n"
     "case is analysed."},
    {ERROR_RESULT_NOT_FINITE,
     "A value that is not a finite number reached the results of the analysis:",
     "Check the input values of the place named above (loads, soil properties,\n"
     "p-y and y-multipliers, section properties) for accuracy.",
     "The report holds the results written before the named place; the value is\n"
     "not written."},
    {ERROR_INTERNAL,
     "An internal error stopped the analysis.",
     "Please report this run with its input file.",
     "The run files hold what was written before the error and a dump line."},
};

// Runtime error 68 when what the pile cannot hold is a negative pile-head
// rotational restraint, not the axial thrust.
constexpr Registered_Error kRestraint_Not_Held{
    ERROR_SOLUTION_PAST_BUCKLING,
    "The negative pile-head rotational restraint of the case named\n"
    "below turns the pile head further than the pile in this soil can\n"
    "resist at the computed deflections: the solution found is an\n"
    "equilibrium the pile cannot hold, so no response can be reported:",
    "Check the sign of the rotational restraint: a negative restraint\n"
    "turns the pile head the way it already turns. Give a restraint of 0\n"
    "or more, or a negative one smaller in size than the rotational\n"
    "stiffness of the pile head in this soil.",
    "The report holds the cases solved before; the named case has no results."};

// Runtime error 68 when the case holds only without both its axial thrust
// and its negative pile-head rotational restraint.
constexpr Registered_Error kThrust_And_Restraint_Not_Held{
    ERROR_SOLUTION_PAST_BUCKLING,
    "The axial thrust and the negative pile-head rotational restraint of\n"
    "the case named below together exceed what the pile in this soil can\n"
    "hold at the computed deflections: the case holds without both, but\n"
    "not without either one alone, so the solution found is an\n"
    "equilibrium the pile cannot hold and no response can be reported:",
    "It takes both: reduce the axial thrust and give a rotational\n"
    "restraint of 0 or more (or a negative one smaller in size), or\n"
    "stiffen the pile (a larger bending stiffness EI). The pile buckling\n"
    "analysis (ComputePileBuckling YES) estimates the thrust the pile can\n"
    "carry under a rotational restraint.",
    "The report holds the cases solved before; the named case has no results."};

// Runtime error 68 when the case converged within its deflection limit on an
// equilibrium the pile cannot hold and holds without none of the loads that
// can make a pile unstable: its lateral load is more than the pile can
// carry. The Problem says which loads the case was solved without; the
// Solution is the same for each.
constexpr std::string_view LATERAL_LOAD_SOLUTION =
    "Check the pile-head loads and the soil properties for accuracy, and\n"
    "increase the diameter and/or length of the pile if necessary.";
// Shared by the four entries of kLateral_Load_Not_Held, so that they differ in their Problem
// alone. Both shared texts view string literals, which last for the whole run, so the entries may
// keep the views.
constexpr std::string_view LATERAL_LOAD_LEFT_WRITTEN =
    "The report holds the cases solved before; the named case has no results.";
// The position of an entry is its meaning: Lateral_Load_Not_Held_Error computes the index as 1 for
// the thrust plus 2 for the restraint. Entry 0 names neither load, entry 1 the axial thrust, entry
// 2 the negative restraint and entry 3 both. Reordering the entries or inserting one means
// changing that sum too.
constexpr Registered_Error kLateral_Load_Not_Held[] = {
    {ERROR_SOLUTION_PAST_BUCKLING,
     "The lateral load of the case named below is more than the pile in\n"
     "this soil can carry: the solution found is an equilibrium the pile\n"
     "cannot hold, so no response can be reported:",
     LATERAL_LOAD_SOLUTION, LATERAL_LOAD_LEFT_WRITTEN},
    {ERROR_SOLUTION_PAST_BUCKLING,
     "The lateral load of the case named below is more than the pile in\n"
     "this soil can carry: the solution found is an equilibrium the pile\n"
     "cannot hold, and the case does not hold without its axial thrust\n"
     "either, so no response can be reported:",
     LATERAL_LOAD_SOLUTION, LATERAL_LOAD_LEFT_WRITTEN},
    {ERROR_SOLUTION_PAST_BUCKLING,
     "The lateral load of the case named below is more than the pile in\n"
     "this soil can carry: the solution found is an equilibrium the pile\n"
     "cannot hold, and the case does not hold without its negative\n"
     "pile-head rotational restraint either, so no response can be\n"
     "reported:",
     LATERAL_LOAD_SOLUTION, LATERAL_LOAD_LEFT_WRITTEN},
    {ERROR_SOLUTION_PAST_BUCKLING,
     "The lateral load of the case named below is more than the pile in\n"
     "this soil can carry: the solution found is an equilibrium the pile\n"
     "cannot hold, and the case holds neither without its axial thrust,\n"
     "nor without its negative pile-head rotational restraint, nor\n"
     "without both, so no response can be reported:",
     LATERAL_LOAD_SOLUTION, LATERAL_LOAD_LEFT_WRITTEN},
};

// The Solution of runtime error 88 for a pile-head stiffness term
// (Error_Remedy::Stiffness_Series), in place of the registered one: the steps
// of its series are lost in the rounding.
constexpr std::string_view STIFFNESS_SERIES_SOLUTION =
    "Check the FOUNDATION STIFFNESS block: every case of a stiffness\n"
    "series must move the pile head (first series) or turn it (second\n"
    "series). Raise the largest pile-head displacement or rotation\n"
    "(method 2) or the loads of load case 1 (method 1), or use method 0.";

// Writes Text as a hanging paragraph: its first line follows Lead, and the later lines follow ten
// blanks, the width of both leads in use ("Problem:  " and "Solution: "). A new lead has to be ten
// characters wide as well, or the lines no longer align. Unit may be null; whether it is open is
// settled beforehand by Write_Block.
void Write_Paragraph(Output_Unit* Unit, bool b_Stderr, std::string_view Lead,
                     std::string_view Text) {
  // One string serves for all lines, so its storage is reused from one piece to the next.
  std::string Line;
  bool b_First = true;
  std::size_t i_Start = 0;
  // The loop has its exit in the middle because the last piece has no line end after it but must
  // still be written. An empty Text therefore gives one line with the lead alone, and a Text that
  // ends in a line end gives a last line of ten blanks.
  for (;;) {
    const std::size_t i_End = Text.find('\n', i_Start);
    // The piece excludes the line end itself. Without a further line end the count is npos, which
    // substr takes as the rest of the text; computing i_End - i_Start from npos would only give
    // the same by way of a huge count.
    const std::string_view Piece =
        Text.substr(i_Start, i_End == std::string_view::npos ? std::string_view::npos
                                                             : i_End - i_Start);
    Line.assign(b_First ? Lead : std::string_view("          "));
    Line.append(Piece);
    if (Unit != nullptr) Unit->Line_Of(Line);
    if (b_Stderr) Write_Standard_Error_Line(Line);
    b_First = false;
    if (i_End == std::string_view::npos) break;
    // Steps over the line end. When it was the last character, i_Start equals the size of Text,
    // which substr still accepts and answers with an empty piece.
    i_Start = i_End + 1;
  }
}

// Writes one complete block, framed by blank lines, to a unit, to standard error or to both.
// Solution is passed separately from Entry because a caller may replace the registered paragraph;
// the text in Entry.Solution is not consulted here, so an empty argument would print the lead with
// nothing after it.
void Write_Block(const Registered_Error& Entry, std::string_view Detail,
                 std::string_view Solution, Output_Unit* Unit, bool b_Stderr) {
  // A unit that is not open is treated like no unit at all. An error can be raised before the run
  // files are open, and the block must then still be able to reach standard error. Just the local
  // pointer is cleared.
  if (Unit != nullptr && !Unit->Is_Open()) Unit = nullptr;
  // With no destination left, the block is dropped here without any formatting. The caller goes on
  // to report the error number all the same.
  if (Unit == nullptr && !b_Stderr) return;
  const int n = Entry.i_Error_Number;
  std::string Heading;
  // The number carries its kind: below 200 it is an input error shown less 100, from 200 to 299 a
  // runtime error shown less 200, and from 300 an internal error shown in full. So 268 is headed
  // "Runtime Error No. 68", while 300 keeps all its digits. The limits and the subtracted offsets
  // belong together and must be changed together.
  if (n < 200) {
    Heading = "**** Input Data Error No. " + std::to_string(n - 100) + " ****";
  } else if (n < 300) {
    Heading = "**** Runtime Error No. " + std::to_string(n - 200) + " ****";
  } else {
    Heading = "**** Internal Error No. " + std::to_string(n) + " ****";
  }
  // Sends one finished line to the same destinations that Write_Paragraph serves, so the single
  // lines and the paragraphs stay in step on both outputs. It captures by reference and so sees
  // Unit as cleared above.
  auto Put = [&](std::string_view Text) {
    if (Unit != nullptr) Unit->Line_Of(Text);
    if (b_Stderr) Write_Standard_Error_Line(Text);
  };
  Put("");
  Put(Heading);
  Put("");
  Write_Paragraph(Unit, b_Stderr, "Problem:  ", Entry.Problem);
  // Without a Detail the line is left out altogether, so no line of bare blanks stands between the
  // Problem and the blank line before the Solution.
  if (!Detail.empty()) {
    // The ten blanks align the Detail with the text of the Problem. Unlike the paragraphs, the
    // Detail is not split at line ends: it goes out in a single call, so callers should pass it as
    // one line.
    std::string Line("          ");
    Line.append(Detail);
    Put(Line);
  }
  Put("");
  Write_Paragraph(Unit, b_Stderr, "Solution: ", Solution);
  Put("");
}

// Raise_Registered_Error with `Solution` in place of the registered paragraph
// when it is not empty.
void Raise_With_Solution(int n, std::string_view Detail, Output_Unit* Unit_1,
                         Output_Unit* Unit_2, bool b_To_Standard_Error,
                         std::string_view Solution, const Registered_Error* Entry = nullptr) {
  // A given Entry takes precedence over the lookup. This matters for the texts that share a number
  // with a registered error: a lookup of ERROR_SOLUTION_PAST_BUCKLING finds the axial thrust entry
  // of kRegistry and would print the wrong Problem and Solution for a restraint or a lateral load.
  if (Entry == nullptr) Entry = Find_Registered_Error(n);
  // A number that is not in the registry writes no block, but it still gets its code and is
  // reported below, so an unregistered error is not lost.
  if (Entry != nullptr) {
    // Settled once before the two calls, so both units get the same Solution.
    if (Solution.empty()) Solution = Entry->Solution;
    // Standard error is tied to the first call, and the second passes false, so the block appears
    // there at most once however many units take it. It also appears there when Unit_1 is null or
    // closed, since Write_Block drops just the unit.
    Write_Block(*Entry, Detail, Solution, Unit_1, b_To_Standard_Error);
    Write_Block(*Entry, Detail, Solution, Unit_2, false);
  }
  char Code[9];
  Make_Error_Code(n, Code);
  // Reported last, after both blocks have been handed to their units, and outside the test for an
  // entry, so that it happens for each number raised.
  Report_Error(Code, n);
}

}  // namespace

// Gives the entry of kRegistry with the number n, or null when there is none, which callers must
// check. The pointer is into a constant table and stays valid for the whole run. Special texts
// kept outside the table, such as kRestraint_Not_Held, are not found here.
const Registered_Error* Find_Registered_Error(int n) {
  // The scan stops at the first match, so a second entry with the same number would never be
  // reached. That is why further texts for one number stand in objects of their own.
  for (const Registered_Error& Entry : kRegistry)
    if (Entry.i_Error_Number == n) return &Entry;
  return nullptr;
}

// With Registered_Errors_End this gives the half-open range of the table for a caller that walks
// through all entries: the end pointer is one past the last entry and must not be read. The range
// follows the size of kRegistry, so a new entry is covered without a change here.
const Registered_Error* Registered_Errors_Begin() { return std::begin(kRegistry); }
const Registered_Error* Registered_Errors_End() { return std::end(kRegistry); }

// Raises an error with its registered texts: the empty Solution passed on selects the one of the
// entry. Either unit may be null, and the order of the units decides which block is written first.
void Raise_Registered_Error(int n, std::string_view Detail, Output_Unit* Unit_1,
                            Output_Unit* Unit_2, bool b_To_Standard_Error) {
  Raise_With_Solution(n, Detail, Unit_1, Unit_2, b_To_Standard_Error, {});
}

// The entry carries the same number as the axial thrust error, so it has to be raised through
// Raise_Error_Texts. Passing its number to Raise_Registered_Error would print the registered
// thrust texts instead.
const Registered_Error& Restraint_Not_Held_Error() { return kRestraint_Not_Held; }

const Registered_Error& Thrust_And_Restraint_Not_Held_Error() {
  return kThrust_And_Restraint_Not_Held;
}

// The flags name the destabilising loads that the case was also solved without and still did not
// hold: b_Thrust the axial thrust, b_Restraint the negative pile-head rotational restraint. With
// both set, the text also says that the case fails without the two together.
const Registered_Error& Lateral_Load_Not_Held_Error(bool b_Thrust, bool b_Restraint) {
  // Each flag adds its own weight, so the four combinations give four different indices within the
  // array: thrust alone is 1 + 0 = 1, restraint alone 0 + 2 = 2, and both 1 + 2 = 3.
  return kLateral_Load_Not_Held[(b_Thrust ? 1 : 0) + (b_Restraint ? 2 : 0)];
}

// Raises an error with the texts of Entry itself instead of those registered under its number. The
// number still comes from Entry, so the heading and the reported code agree with it. Nothing goes
// to standard error: with both units null or closed, the error leaves just its code.
void Raise_Error_Texts(const Registered_Error& Entry, std::string_view Detail,
                       Output_Unit* Unit_1, Output_Unit* Unit_2) {
  Raise_With_Solution(Entry.i_Error_Number, Detail, Unit_1, Unit_2, false, {}, &Entry);
}

// Builds a one-line Detail that says where a value stopped being finite, then raises
// ERROR_RESULT_NOT_FINITE with it. For example, Where "Load case 2", Place "node 5", Quantity
// "moment" and a NaN give "Load case 2, node 5: the moment is NaN." The value is not tested here;
// deciding that it is not finite is up to the caller.
void Raise_Result_Not_Finite(std::string_view Where, std::string_view Quantity,
                             std::string_view Place, double rd_Value, Error_Remedy Remedy) {
  // An error number already set takes precedence. A value that is not finite tends to spread to
  // the values computed from it, and without this return each of them could add a block of its own
  // after the first.
  if (i_Error_Number > 0) return;
  std::string Detail(Where);
  // Place is optional: when it is empty its comma is left out too, and the Detail runs straight
  // from Where to the colon.
  if (!Place.empty()) {
    Detail += ", ";
    Detail += Place;
  }
  Detail += ": the ";
  Detail += Quantity;
  Detail += " is ";
  // Infinities and NaN come out as words, and a finite value as the shortest text that reads back
  // the same. The decimal symbol is that of the run, so the number matches the report and the
  // run-message file in which it is printed.
  Detail += Format_Shortest(rd_Value, Run_Decimal_Symbol());
  Detail += '.';
  // The block goes to the run-message file first and then to the report, whichever of them is
  // open. For a stiffness series the special Solution replaces the registered one; any other
  // remedy passes an empty view, which Raise_With_Solution takes as the request for the registered
  // text.
  Raise_With_Solution(ERROR_RESULT_NOT_FINITE, Detail, &Run_Files.Messages, &Run_Files.Report,
                      false,
                      Remedy == Error_Remedy::Stiffness_Series ? STIFFNESS_SERIES_SOLUTION
                                                               : std::string_view());
}
