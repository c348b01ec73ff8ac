// Error numbers chosen by this engine (beyond the numbered errors of the run), with their texts.
#pragma once

#include <string_view>

class Output_Unit;

// Input errors of reading the input data file.
constexpr int ERROR_INPUT_BAD_VALUE = 132;         // a value cannot be read as its type
constexpr int ERROR_INPUT_PREMATURE_END = 133;     // the file ends inside a block or before END
constexpr int ERROR_INPUT_CAPACITY = 134;          // a count above the capacity of its array
constexpr int ERROR_INPUT_INVALID_CODE = 135;      // a code outside its table
constexpr int ERROR_INPUT_NOT_SUPPORTED = 136;     // a combination the engine does not analyse
constexpr int ERROR_INPUT_INCONSISTENT = 137;      // values that contradict each other
constexpr int ERROR_INPUT_NO_LRFD_COMBINATION = 138;  // UseLRFD YES without load combinations
// A friction angle of 90 degrees or more in a soil layer whose code reads one
// (the tangents and wedge terms of the sand criteria have no meaning there).
constexpr int ERROR_INPUT_FRICTION_ANGLE = 139;
// A ground slope angle or a pile batter angle of 90 degrees or more in size:
// a slope that steep has no ground in front of the pile, and a pile battered
// that far does not go down into the soil.
constexpr int ERROR_INPUT_SLOPE_OR_BATTER_ANGLE = 140;
// A section length that is not a finite number above 0, or one that takes
// the pile length to its bottom beyond the range of the arithmetic: the pile
// is a stack of sections, each adding its length below the one above.
constexpr int ERROR_INPUT_SECTION_LENGTH = 141;
// A pipe wall so thin beside its diameter that the inertia or area computed
// from them is not a positive finite number.
constexpr int ERROR_INPUT_PIPE_STIFFNESS = 191;
constexpr int ERROR_INPUT_OUT_OF_RANGE = 192;      // a value the section analysis cannot use
// A requested stiffness-matrix, pushover or buckling analysis has a code
// outside its range or a count above 101.
constexpr int ERROR_SUPPLEMENTARY_CONTROL = 193;

// Runtime errors of the run files. Numbers are error numbers as stored in
// i_Error_Number (200 + N for runtime error N, 100 + N for input error N).
// A run file cannot be opened or created, or is a named pipe or a socket.
constexpr int ERROR_RUN_FILE_NOT_OPENED = 260;
constexpr int ERROR_RUN_FILE_NOT_WRITTEN = 261;    // a run file could not be written completely
constexpr int ERROR_RUN_FILES_SAME_NAME = 262;     // NAMES.DAT names one file twice, or a name file as output
constexpr int ERROR_MPHI_NAMES_NOT_READ = 263;     // M_vs_EI_report_names.txt missing or unreadable
// Runtime errors of the pile solution.
constexpr int ERROR_SOLVER_NODE_COUNT = 264;       // node count or increment length unusable
constexpr int ERROR_SOLVER_HEAD_CONDITION = 265;   // pile-head condition type outside 1..5
constexpr int ERROR_TOO_MANY_CASES = 266;          // more load cases than the result tables hold
constexpr int ERROR_NO_AXIAL_THRUST = 267;         // nonlinear EI with no analysed axial thrust
// A load case or LRFD combination converged on an equilibrium the pile cannot
// hold: its secant system is not positive definite (thrust past buckling).
constexpr int ERROR_SOLUTION_PAST_BUCKLING = 268;
// Runtime errors of the p-y criteria.
constexpr int ERROR_PY_MODULUS_NOT_A_NUMBER = 279; // a stiff-clay soil modulus is not a number
// Runtime errors of the section analysis.
constexpr int ERROR_SECTION_DIMENSION = 282;       // a section value that cannot be sliced or stressed
constexpr int ERROR_MASSIVE_ROCK_CURVE = 284;      // massive rock: K_i or p_u not finite and positive
constexpr int ERROR_NONLINEAR_EI_TABLE = 286;      // a node's bending stiffness has no curve to come from
// A section's moment-curvature curve, moment capacity or axial capacity is not
// a finite number (values whose products leave the range of the arithmetic).
constexpr int ERROR_SECTION_NOT_FINITE = 287;
// A value that is not a finite number reached the results of a solved case
// (deflection, slope, moment, shear, stress, soil reaction, Es, EI or lateral
// load at a node), a printed p-y curve, the layering correction table, the
// results of a supplementary analysis (a stiffness term, the buckling fit) or
// the LRFD performance table; the block names where.
constexpr int ERROR_RESULT_NOT_FINITE = 288;
constexpr int ERROR_INTERNAL = 999;                // internal error

// Warning numbers chosen by this engine; their summary texts are in
// base/warning_texts.cpp.
// Reserved, never recorded: a load case that converges with a deflection
// at or beyond MaxDeflectionLimit ends the run with runtime error 9. The
// number keeps its summary text so that it is never given another meaning.
constexpr int WARNING_DEFLECTION_BEYOND_LIMIT = -501;
// The pile-head stiffness series ended before its last case was solved: the
// report lists only the solved cases.
constexpr int WARNING_STIFFNESS_SERIES_INCOMPLETE = -504;
// Reserved, never recorded: a stiffness series whose largest deflection or
// rotation is 0 is not solved (warning -511), and a case of another series
// with a head deflection or rotation of exactly 0 ends the run with runtime
// error 88. The number keeps its summary text so that it is never given
// another meaning.
constexpr int WARNING_STIFFNESS_TERM_NOT_FINITE = -505;
// A cemented c-phi soil curve gave a negative secant modulus at a node: the
// modulus is taken as 0 there.
constexpr int WARNING_CEMENTED_SILT_NEGATIVE_MODULUS = -507;
// A moment-curvature file was not written (its name entry is missing, blank,
// cut, names a run or name file or a file already written in the call, or the
// file cannot be opened, being a folder, a named pipe or a socket, or cannot
// be written); a block names section, thrust, entry and reason, and the run
// goes on: the report and the plot file hold the curve.
constexpr int WARNING_MPHI_FILE_NOT_WRITTEN = -508;
// An LRFD check of a pile section was not made: the run did not compute its
// moment capacity (no ComputeEIOnly line), or the section has a shear
// capacity that no table checks (pile section 1 has none, so the tables have
// no shear columns). Recorded once per check of a section not made; the lines
// after the performance table name the sections.
constexpr int WARNING_LRFD_CHECK_INCOMPLETE = -509;
// An option line of the OPTIONS block matches none of the engine's option
// lines and was passed over; recorded once per line, with the line number and
// the line as a detail of the warning summary.
constexpr int WARNING_OPTION_LINE_IGNORED = -510;
// A series of the pile-head stiffness matrix has a largest deflection or
// rotation of exactly 0: none of its cases is solved, its table says so, its
// fields of the Line 15 records are 0, and the other series and the analyses
// after it go on. Recorded once per series not computed.
constexpr int WARNING_STIFFNESS_SERIES_NOT_COMPUTED = -511;

// Lines chosen by this engine that report no error and no warning.
// An input file whose first record is not the tag is not read, and the run
// goes on with an empty model, whose checks then fail far from the cause: this
// line comes first in the run-message file and in the report.
constexpr std::string_view NOTICE_INPUT_TAG_MISSING =
    "The input file does not begin with the tag \"QUARNP9\" and was not read.";

// Which Solution paragraph the block of runtime error 88 gives.
enum class Error_Remedy {
  Registered,        // the Solution of its registry entry
  // A pile-head stiffness term: a case of a series whose largest value is
  // not 0 left the pile head where it was, and the FOUNDATION STIFFNESS block
  // is what to change.
  Stiffness_Series,
};

struct Registered_Error {
  int i_Error_Number;                  // as stored in i_Error_Number
  std::string_view Problem;            // may hold '\n' for continuation lines
  std::string_view Solution;
  std::string_view Left_Written;       // what the run files hold when it fires
};

// The entry of error number n, or nullptr when n is not one of ours.
const Registered_Error* Find_Registered_Error(int n);

// Every registered error, for tests and documentation.
const Registered_Error* Registered_Errors_Begin();
const Registered_Error* Registered_Errors_End();

// Writes the message block of registered error n to `Unit` (skipped when the
// unit is not open) and, when `b_To_Standard_Error`, to standard error: the
// heading, "Problem:" with the registered text and `Detail` (for example the
// file name) on its own continuation line, and "Solution:" with the
// registered paragraph. Then calls Report_Error with the usual code of n.
void Raise_Registered_Error(int n, std::string_view Detail, Output_Unit* Unit_1,
                            Output_Unit* Unit_2, bool b_To_Standard_Error);

// The texts of runtime error 68 (ERROR_SOLUTION_PAST_BUCKLING) when what the
// pile cannot hold is a negative pile-head rotational restraint rather than
// the axial thrust: the same number with its own Problem and Solution.
const Registered_Error& Restraint_Not_Held_Error();

// The texts of runtime error 68 when the case holds without its axial thrust
// and its negative rotational restraint together, but not without either one.
const Registered_Error& Thrust_And_Restraint_Not_Held_Error();

// The texts of runtime error 68 when the case converged within its
// deflection limit on an equilibrium the pile cannot hold and does not hold
// without its axial thrust (b_Thrust: it has a compression) or its negative
// rotational restraint (b_Restraint) either: the lateral load is more than
// the pile can carry. The Problem names the loads the case had to remove.
const Registered_Error& Lateral_Load_Not_Held_Error(bool b_Thrust, bool b_Restraint);

// Raise_Registered_Error with the texts of `Entry` in place of those its
// number has in the registry, to the two units only.
void Raise_Error_Texts(const Registered_Error& Entry, std::string_view Detail,
                       Output_Unit* Unit_1, Output_Unit* Unit_2);

// Runtime error 88 (ERROR_RESULT_NOT_FINITE) for a value that is not a finite
// number reaching a result. `Where` names the case, curve or analysis,
// `Quantity` the value ("bending moment"), `Place` where along the pile or the
// curve (may be empty), rd_Value the value. The block's detail line reads
// "<Where>, <Place>: the <Quantity> is <value>." It goes to the run-message
// file and the report, then Report_Error; its Solution is that of `Remedy`.
// Raises nothing when an error is already set: the first error stays the one
// the run ends with.
void Raise_Result_Not_Finite(std::string_view Where, std::string_view Quantity,
                             std::string_view Place, double rd_Value,
                             Error_Remedy Remedy = Error_Remedy::Registered);
