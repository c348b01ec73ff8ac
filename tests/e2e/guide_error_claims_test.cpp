// Every error number the guides attach to a mistake, made through QGO: one row per claim.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "run/quarn.h"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

// A valid lateral run: a 60 ft steel pipe pile in one sand layer, one load case.
const std::string kPipeSection = "1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
// The first line holds the soil code, the top and the bottom of the layer in feet; the next two
// hold its values at top and bottom. The 70 ft bottom lies below the tip of the 60 ft pile,
// because soil that stops short of the tip is a mistake of its own (input error 18). The friction
// angle of 36 degrees is what the slope rows are measured against.
const std::string kSand = "6 0.0 70.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n";
// One load case: after the count come the case number, the load type and the values. Rows find the
// text "1 1 20000.0" to change the load type or the load, and "LOADING\n1\n" to change the count,
// so both must stay unique in the bases.
const std::string kLoading = "LOADING\n1\n1 1 20000.0 0.0 0.0 1\n";
// The section, soil and loading strings must be defined above this one, since constants in one
// source file are initialized in order of definition. The title takes five lines, here one with
// text and four empty; a row drops one of them to get input error 99. The three numeric options
// are all needed, as rows that remove one expect errors 55, 81 and 75.
const std::string kPipe =
    "QUARNP9\nTITLE\nguide claim\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n" + kPipeSection +
    "SOIL LAYERS\n1\n" + kSand + kLoading + "END\n";

// A valid lateral run of a 36 in drilled shaft with 12 bars on a circle
// (type 1) and its nonlinear bending stiffness, in the same sand.
const std::string kShaftHead = "1\n1\n60.0\n0.0\n36.0\n";
// Concrete data shared by the shaft and strand bases: the strength f'c, then two lines that are
// read as fixed phrases. A row that changes a word in either phrase expects input error 99, so the
// wording here must stay exact.
const std::string kConcrete =
    "4000.0\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";
// After the two steel values come 12 bundles of 1 bar, the bar diameter and, later, the 3.0 cover.
// Rows rely on this order: 101 bundles of 3 make 303 bars, past the limit of 300, and a cover of
// 20.0 in a 36 in shaft leaves no circle for the bars.
const std::string kRebarCircle =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
    "60000.0\n29000000.0\n12\n1\n1.128\n1.0\n3.0\n0.0\n";
// The line ComputeEIOnly NO is needed here although kPipe does without it: a concrete section
// without that option ends with input error 37, and one row removes the line to show it.
const std::string kShaft =
    "QUARNP9\nTITLE\nguide claim\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n" + kShaftHead + kConcrete + kRebarCircle +
    "SOIL LAYERS\n1\n" + kSand + kLoading + "END\n";

// Bending properties only of an 18 in square prestressed pile with 12
// autopositioned strands (type 7).
const std::string kStrandHead = "1\n7\n40.0\n0.0\n18.0\n0.75\n";
// Strand type 1, size index 3 and 12 strands lead the list, and the last two lines are 3.0 and the
// pattern code, 1 for a square and 0 for a circle. One row raises 3.0 to 9.0, half the 18 in
// width, which leaves the square pattern no room.
const std::string kAutoStrands = "Autoposition strands\n1\n3\n12\n347004.0\n0.2\n3.0\n1\n";
// Stands in for kAutoStrands in the rows that need placed strands; no base uses it. The last two
// lines begin with the strand number, which must run in order: a row that swaps 1 and 2 expects
// input error 95.
const std::string kManualStrands =
    "Manually-positioned strands\n1\n2\n100000.0\n0.2\n1 3 0.0 5.0\n2 3 0.0 -5.0\n";
// A bending-properties run has no load case to take a thrust from, so it lists its own: one
// thrust, of zero.
const std::string kThrusts = "AXIAL THRUST LOADS\n1\n1 0.0\n";
// With ComputeEIOnly YES there is no lateral analysis, so this base ends normally without soil,
// loading, increments, iteration limit or deflection limit.
const std::string kStrands =
    "QUARNP9\nTITLE\nguide claim\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
    "SECTIONS\n1\n" + kStrandHead + kConcrete + kAutoStrands + kThrusts + "END\n";

// The pipe pile of kPipe in an LRFD run of one load group and one combination.
const std::string kGroups = "LRFD LOADS\n1\n1 1 10000.0 0.0 100000.0 0\n";
// Only the first load factor is not zero, so changing 1.25 to 0.0 is enough to make the factors
// sum to 0 and give input error 72. The last two numbers are resistance factors, the final one for
// shear, which a row raises to 1.0E304.
const std::string kCombinations =
    "LRFD FACTORS AND CASES\n1\n1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 1.0\nStrength I\n";
// Differs from kPipe in the UseLRFD option and in having load groups and combinations where kPipe
// has LOADING. Removing kCombinations alone therefore gives a lateral LRFD run without
// combinations, input error 38.
const std::string kLRFD =
    "QUARNP9\nTITLE\nguide claim\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nUseLRFD YES\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n" + kPipeSection +
    "SOIL LAYERS\n1\n" + kSand + kGroups + kCombinations + "END\n";

// `Base` with its one occurrence of `Find` replaced by `Replace`. A `Find`
// that the base does not hold exactly once leaves a text that makes the row
// fail, so a changed base cannot pass a row that no longer makes its mistake.
std::string Edit(const std::string& Base, const std::string& Find, const std::string& Replace) {
  // Callers put line ends into `Find` so that it matches a whole line. In kShaft the bare text
  // 36.0 stands three times, once as the diameter and twice in the sand, while "\n36.0\n" stands
  // only once.
  const std::size_t i = Base.find(Find);
  // The second search starts one character after the first hit, not after its end, so an
  // occurrence that overlaps the first also counts as a second one.
  if (i == std::string::npos || Base.find(Find, i + 1) != std::string::npos) {
    // ADD_FAILURE records the failure and goes on; a fatal ASSERT cannot be used in a function
    // that returns a value. The table is built before a test sets its trace for a row, so the text
    // of `Find` in the message is what leads back to the row.
    ADD_FAILURE() << "the base does not hold exactly once: " << Find;
    return "edit not applicable: " + Find;
  }
  // The result keeps everything before and after the hit byte for byte, so edits can be nested:
  // the output of one Edit is a valid `Base` for the next as long as its `Find` is still unique.
  return Base.substr(0, i) + Replace + Base.substr(i + Find.size());
}

// kPipe (or `Base`) with option lines `Lines` added before END OPTIONS.
std::string Option(const std::string& Lines, const std::string& Base = kPipe) {
  // `Lines` must end with a line end, otherwise END OPTIONS would be joined to the last option
  // line. An option that takes a value carries it on the following line, as in
  // "ConvergenceTolerance\n0.0\n".
  return Edit(Base, "END OPTIONS\n", Lines + "END OPTIONS\n");
}

// kPipe (or `Base`) with the block `Lines` added before the closing END.
std::string Block(const std::string& Lines, const std::string& Base = kPipe) {
  // The leading line end makes the search match END only as a line of its own, and the replacement
  // puts that line end back. Block and Option touch different places, so Block(..., Option(...))
  // can switch an option on and add its block in one row.
  return Edit(Base, "\nEND\n", "\n" + Lines + "END\n");
}

// kPipe with its sand layer replaced by `Layers` (records of one or more layers).
std::string Soil(const std::string& Layers, int i_Count = 1) {
  // The count line is replaced together with the layer, so the two can be kept in step, but
  // nothing here compares them: `i_Count` must equal the number of layers in `Layers`. The loading
  // block and the pile stay those of kPipe.
  return Edit(kPipe, "SOIL LAYERS\n1\n" + kSand,
              "SOIL LAYERS\n" + std::to_string(i_Count) + "\n" + Layers);
}

// `Base` with a ground slope of `Degrees` and no pile batter.
std::string Slope(const std::string& Base, const std::string& Degrees) {
  // `Base` has no default because the error depends on the soil: 40 degrees is steeper than the 36
  // of sand and gives input error 9, while 30 degrees on cemented silt of 20 gives runtime error
  // 23.
  return Block("PILE BATTER AND SLOPE\n" + Degrees + "\n0.0\n", Base);
}

// A bending-properties run of the type 13 section `Records` (after its diameter).
std::string User_Curves(const std::string& Records) {
  // Head, concrete and strands stand next to each other in kStrands, so together they form one
  // text to find; the thrust list after them stays. `Records` begins with the number of thrusts,
  // then for each its value, its number of points and the pairs of moment and bending stiffness.
  return Edit(kStrands, kStrandHead + kConcrete + kAutoStrands,
              "1\n13\n40.0\n0.0\n18.0\n" + Records);
}

// A user p-y layer (code 17) of the curve `Top` at its top and a valid
// curve at its bottom.
std::string User_PY(const std::string& Top) {
  // `Top` must bring its own first line, whose second number is the count of points, because rows
  // test that count as well. With the bottom curve valid, the expected error can come only from
  // `Top`.
  return Soil("17 0.0 70.0\n" + Top + "110 2\n0.0 0.0\n1.0 100.0\n");
}

// The order of the lines matters: input, report, plot and run messages. Run_Row writes the input
// as run.inp and reads back run.out and run.msg, so these names must agree with the ones used
// there.
const std::string kNames = "run.inp\nrun.out\nrun.plot\nrun.msg\n";

// The two members with defaults come last, so most rows give just three values in braces; only the
// rows about the name files go further.
struct Claim_Row {
  const char* Claim;  // the guide's claim, shortly
  std::string Input;  // the input file that makes the mistake
  // One integer carries three kinds of outcome, and the tests tell them apart by range: below 200
  // and above 0 an input error, 200 and up a runtime error, 0 or less a run that ends without an
  // error. Input error 99 is thus 199 and the warning is -511.
  int i_Expected;     // 100 + N for input error N, 200 + N for runtime error N, or a warning
  // An empty string means that no NAMES.DAT is written, which is a mistake of its own (runtime
  // error 2), not a file without content.
  std::string Names = kNames;  // NAMES.DAT
  // False only in the row for runtime error 63, which needs the file to be absent.
  bool b_Mphi_Names = true;    // M_vs_EI_report_names.txt is written
};

// Builds the table anew for each of the three tests that call it. The edits are made during the
// build, so a base that no longer fits an edit is reported in each of these tests, even in the one
// that makes no run.
std::vector<Claim_Row> Claim_Rows() {
  // One record of a massive-rock layer with sound values, used for both top and bottom. The third
  // value is the rock type, the fourth Poisson's ratio and the last two are Ei and Em; the row
  // that uses it differs from a plain layer by the gap above the rock.
  const std::string kMassRockRecord = "150 5000 10 0.25 50 1000000 0\n";
  // One thrust of 0.0 with three points, moments rising and stiffness falling. The curve is kept
  // valid so that the missing ComputeEIOnly line is the only mistake in its row.
  const std::string kUserCurve = "1\n0.0\n3\n100000.0\n1.0E9\n1000000.0\n5.0E8\n2000000.0\n2.0E8\n";
  // Parentheses matter here: with braces the string would hold two characters instead of 300
  // blanks. The value then starts at character 301, so the first 256 characters of the line hold
  // nothing to read.
  std::string Long_Line(300, ' ');
  Long_Line += "60.0\n";
  // The count says 51 and 51 points follow, from "0.0 0.0" to "50.0 50.0". They start at 0 and
  // ascend, so none of the other rules for user curves is broken and the count alone is at fault.
  std::string Many_Points = "110 51\n";
  for (int i = 0; i < 51; ++i) Many_Points += std::to_string(i) + ".0 " + std::to_string(i) + ".0\n";
  // A claim's text ends in the number as the guide prints it, and the last value is its stored
  // form: 32 becomes 132 and runtime 9 becomes 209. Extreme values are deliberate: 4.9E-324 is the
  // smallest positive double, so dividing that pile length into 100 increments rounds to 0, while
  // 1.0E308 is close to the largest and overflows in later arithmetic. A number must not stand
  // both here and in kUnreached.
  return {
      // How the file is read, and the errors every block can give.
      {"an integer written with a decimal point: 32", Edit(kPipe, "LOADING\n1\n", "LOADING\n1.0\n"), 132},
      {"a value on a line longer than 256 characters: 32", Edit(kPipe, "\n60.0\n", "\n" + Long_Line), 132},
      {"a negative count: 32", Edit(kPipe, "LOADING\n1\n", "LOADING\n-1\n"), 132},
      {"a value that cannot be read: 32", Edit(kPipe, "\n24.0\n", "\nabc\n"), 132},
      {"the file ends before END: 33", Edit(kPipe, "\nEND\n", "\n"), 133},
      {"the file ends inside a block: 33", Edit(kPipe, "1 1 20000.0 0.0 0.0 1\nEND\n", ""), 133},
      {"a count larger than the engine holds: 34", Edit(kPipe, "LOADING\n1\n", "LOADING\n101\n"), 134},
      {"a code outside its record's codes: 35", Edit(kPipe, "1 1 20000.0", "1 6 20000.0"), 135},
      {"a misspelt keyword: 99", Edit(kPipe, "SOIL LAYERS", "SOIL LAYER"), 199},
      {"an empty line between blocks: 99", Edit(kPipe, "\nLOADING", "\n\nLOADING"), 199},
      {"records of a block whose option is off: 99", Block("DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\n"), 199},
      {"GROUPEFF points without UsePYModifiers YES: 99", Block("GROUPEFF\n1\n1 0.0 0.8 1.0\n"), 199},
      {"a file without the tag: 17", Edit(kPipe, "QUARNP9\n", "QUARN\n"), 117},
      {"four title lines: 99", Edit(kPipe, "guide claim\n\n\n\n\n", "guide claim\n\n\n\n"), 199},
      {"a deflection beyond MaxDeflectionLimit: runtime 9",
       Edit(Soil("1 0.0 70.0\n110 200 0.02\n110 200 0.02\n"), "\n100.0\n", "\n1.0\n") ,209},
      {"the empty input file: 25", "", 125},
      // OPTIONS.
      {"no END OPTIONS: 33", Edit(kPipe, "END OPTIONS\n", ""), 133},
      {"no Units line: 37", Edit(kPipe, "Units USCS\n", ""), 137},
      {"a Units line in lower case: 37", Edit(kPipe, "Units USCS", "units USCS"), 137},
      {"a concrete section without ComputeEIOnly: 37", Edit(kShaft, "ComputeEIOnly NO\n", ""), 137},
      {"a user-curve section without ComputeEIOnly: 37",
       Edit(kPipe, kPipeSection, "1\n13\n60.0\n0.0\n24.0\n" + kUserCurve), 137},
      {"more than 5000 cycles: 28", Option("Loading CYCLIC\n5001\n"), 128},
      {"fewer than 2 cycles: 22", Option("Loading CYCLIC\n1\n"), 122},
      {"Loading CYCLIC without its value: 32", Option("Loading CYCLIC\n"), 132},
      {"loess with more than 10 cycles: 70",
       Edit(Soil("14 0.0 70.0\n100 500\n100 500\n"), "END OPTIONS", "Loading CYCLIC\n11\nEND OPTIONS"), 170},
      {"ComputeInteraction YES with another code: 99", Option("ComputeInteraction YES\naci318\n"), 199},
      {"ComputeInteraction YES with ComputeEIOnly: 36",
       Option("ComputeInteraction YES\nACI318\n", kShaft), 136},
      {"NumberPileIncrements below 40: 55", Edit(kPipe, "Increments\n100\n", "Increments\n39\n"), 155},
      {"NumberPileIncrements missing: 55", Edit(kPipe, "NumberPileIncrements\n100\n", ""), 155},
      {"NumberPileIncrements above 500: 56", Edit(kPipe, "Increments\n100\n", "Increments\n501\n"), 156},
      {"IterationsLimit below 30: 81", Edit(kPipe, "IterationsLimit\n100\n", "IterationsLimit\n29\n"), 181},
      {"IterationsLimit above 1000: 81", Edit(kPipe, "IterationsLimit\n100\n", "IterationsLimit\n1001\n"), 181},
      {"IterationsLimit missing: 81", Edit(kPipe, "IterationsLimit\n100\n", ""), 181},
      {"MaxDeflectionLimit of 0: 75", Edit(kPipe, "Limit\n100.0\n", "Limit\n0.0\n"), 175},
      {"MaxDeflectionLimit missing: 75", Edit(kPipe, "MaxDeflectionLimit\n100.0\n", ""), 175},
      {"US tolerance below 1e-20: 65", Option("ConvergenceTolerance\n1.0E-21\n"), 165},
      {"US tolerance of 0: 65", Option("ConvergenceTolerance\n0.0\n"), 165},
      {"US tolerance above 0.1: 66", Option("ConvergenceTolerance\n0.11\n"), 166},
      {"SI tolerance below 2.54e-22: 67", Edit(kPipe, "Units USCS\n", "Units SI\nConvergenceTolerance\n1.0E-23\n"), 167},
      {"SI tolerance of 0: 67", Edit(kPipe, "Units USCS\n", "Units SI\nConvergenceTolerance\n0.0\n"), 167},
      {"SI tolerance above 0.00254: 68", Edit(kPipe, "Units USCS\n", "Units SI\nConvergenceTolerance\n0.003\n"), 168},
      {"a case not converged within IterationsLimit: runtime 10",
       Edit(Soil("1 0.0 70.0\n110 200 0.02\n110 200 0.02\n"), "IterationsLimit\n100\n",
            "IterationsLimit\n30\nConvergenceTolerance\n1.0E-20\n"), 210},
      {"ground surface more than 10 pile lengths above the head: 37", Soil("6 -700.0 70.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n"), 137},
      {"a lateral LRFD run without load combinations: 38", Edit(kLRFD, kCombinations, ""), 138},
      // SECTIONS.
      {"more than 20 sections: 34", Edit(kPipe, "SECTIONS\n1\n", "SECTIONS\n21\n"), 134},
      {"no pile section: 17", Edit(kPipe, "SECTIONS\n1\n" + kPipeSection, "SECTIONS\n0\n"), 117},
      {"a section number out of order: 99", Edit(kPipe, "SECTIONS\n1\n1\n", "SECTIONS\n1\n2\n"), 199},
      {"section type 14: 36", Edit(kPipe, "SECTIONS\n1\n1\n4\n", "SECTIONS\n1\n1\n14\n"), 136},
      {"section type 15: 35", Edit(kPipe, "SECTIONS\n1\n1\n4\n", "SECTIONS\n1\n1\n15\n"), 135},
      {"a pipe modulus of 0: 32", Edit(kPipe, "29000000.0\n", "0.0\n"), 132},
      {"a casing modulus of 0: 32",
       Edit(kShaft, kShaftHead, "1\n2\n60.0\n0.0\n36.0\n0.5\n36000.0\n0.0\n"), 132},
      {"an elastic-section modulus of 0: 32",
       Edit(kPipe, kPipeSection, "1\n11\n60.0\n2\n0.0\n24.0\n24.0\n452.4\n452.4\n16286.0\n16286.0\n"), 132},
      {"an elastic-section inertia of 0: 32",
       Edit(kPipe, kPipeSection, "1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n452.4\n452.4\n0.0\n16286.0\n"), 132},
      {"a pipe wall of 0: 32", Edit(kPipe, "\n0.5\n", "\n0.0\n"), 132},
      {"a pipe wall of half its diameter: 37", Edit(kPipe, "\n0.5\n", "\n12.0\n"), 137},
      {"a pipe wall lost in the rounding: 91", Edit(kPipe, "\n0.5\n", "\n1.0E-300\n"), 191},
      {"a pipe diameter of 0: 27", Edit(kPipe, "\n24.0\n", "\n0.0\n"), 127},
      {"a rectangular width of 0: 27",
       Edit(kShaft, kShaftHead + kConcrete + kRebarCircle, "1\n0\n60.0\n0.0\n36.0\n0.0\n" + kConcrete + "No rebar\n"), 127},
      {"a shaft with bars and a diameter of 0: runtime 39", Edit(kShaft, "\n36.0\n", "\n0.0\n"), 239},
      {"a shaft with bars and a negative diameter: runtime 39", Edit(kShaft, "\n36.0\n", "\n-36.0\n"), 239},
      {"an elastic section of width 0: 27",
       Edit(kPipe, kPipeSection, "1\n11\n60.0\n2\n29000000.0\n0.0\n0.0\n452.4\n452.4\n16286.0\n16286.0\n"), 127},
      {"a pipe of negative diameter: 27", Edit(kPipe, "\n24.0\n", "\n-24.0\n"), 127},
      {"a shaft without bars and a diameter of 0: 27", Edit(Edit(kShaft, kRebarCircle, "No rebar\n"), "\n36.0\n", "\n0.0\n"), 127},
      {"a cased shaft with bars and a diameter of 0: runtime 39",
       Edit(kShaft, kShaftHead, "1\n2\n60.0\n0.0\n0.0\n0.5\n36000.0\n29000000.0\n"), 239},
      {"a bar of diameter 0 in a shaft of diameter 0: runtime 40",
       Edit(Edit(kShaft, "\n36.0\n", "\n0.0\n"), "\n1.128\n", "\n0.0\n"), 240},
      {"strands on a circle in a pile of width 0: runtime 39",
       Edit(Edit(kStrands, "\n18.0\n", "\n0.0\n"), "\n3.0\n1\n", "\n3.0\n0\n"), 239},
      {"strands on a square in a pile of width 0: 92", Edit(kStrands, "\n18.0\n", "\n0.0\n"), 192},
      {"manually positioned strands in a pile of width 0: 27",
       Edit(Edit(kStrands, kAutoStrands, kManualStrands), "\n18.0\n", "\n0.0\n"), 127},
      {"a rectangular section of depth 0: runtime 82",
       Edit(kShaft, kShaftHead + kConcrete + kRebarCircle, "1\n0\n60.0\n0.0\n0.0\n36.0\n" + kConcrete + "No rebar\n"), 282},
      {"an elastic shape code of 7: 35",
       Edit(kPipe, kPipeSection, "1\n11\n60.0\n7\n29000000.0\n24.0\n24.0\n452.4\n452.4\n16286.0\n16286.0\n"), 135},
      {"user-curve thrusts not ascending: 37",
       User_Curves("2\n100.0\n1\n100000.0\n1.0E9\n0.0\n1\n100000.0\n1.0E9\n"), 137},
      {"a user curve without a point: 37", User_Curves("1\n0.0\n0\n"), 137},
      {"a user-curve bending stiffness of 0: 37", User_Curves("1\n0.0\n2\n100000.0\n0.0\n200000.0\n1.0E9\n"), 137},
      {"a one-point user curve of moment 0: 37", User_Curves("1\n0.0\n1\n0.0\n1.0E9\n"), 137},
      // Concrete, rebar and strand sub-blocks.
      {"f'c below 56.25 psi with bars: 92", Edit(kShaft, "4000.0\n", "50.0\n"), 192},
      {"f'c below 16 psi with strands: 92", Edit(kStrands, "4000.0\n", "10.0\n"), 192},
      {"another tensile-strength line: 99",
       Edit(kShaft, "Use default concrete tensile strength", "Use default tensile strength"), 199},
      {"another stress-strain line: 99",
       Edit(kShaft, "Use internal stress-strain curve for concrete", "Use internal curve"), 199},
      {"a concrete point number out of order: 99",
       Edit(kShaft, "Use internal stress-strain curve for concrete\n",
            "Input stress-strain curve for concrete\n2\n2 0.0 0.0\n1 0.002 4000.0\n"), 199},
      {"another first rebar line: 95", Edit(kShaft, "Rebar Arrangement Not Same", "Rebar Arrangement Not The Same"), 195},
      {"more than 3 bars per bundle: runtime 43", Edit(kShaft, "\n12\n1\n1.128\n", "\n12\n4\n1.128\n"), 243},
      {"more than 300 bars: 34", Edit(kShaft, "\n12\n1\n1.128\n", "\n101\n3\n1.128\n"), 134},
      {"a rectangular section with Rebar in circle: 92",
       Edit(kShaft, kShaftHead, "1\n0\n60.0\n0.0\n36.0\n36.0\n"), 192},
      {"another arrangement line: 99", Edit(kShaft, "Rebar in circle", "Rebar in a circle"), 199},
      {"another first strand line: 95", Edit(kStrands, "Autoposition strands", "Autoposition"), 195},
      {"a square pattern of 2 strands: 92", Edit(kStrands, "\n12\n347004.0\n", "\n2\n347004.0\n"), 192},
      {"a square pattern without room: 92", Edit(kStrands, "\n3.0\n1\n", "\n9.0\n1\n"), 192},
      {"a strand pattern of 3: 35", Edit(kStrands, "\n3.0\n1\n", "\n3.0\n3\n"), 135},
      {"a strand type of 6: 35", Edit(kStrands, "strands\n1\n3\n", "strands\n6\n3\n"), 135},
      {"a strand size index outside its type's row: 35", Edit(kStrands, "strands\n1\n3\n", "strands\n1\n8\n"), 135},
      {"a strand number out of order: 95",
       Edit(kStrands, kAutoStrands, Edit(kManualStrands, "1 3 0.0 5.0\n2 3", "2 3 0.0 5.0\n1 3")), 195},
      // SOIL LAYERS.
      {"more than 40 layers: 34", Edit(kPipe, "SOIL LAYERS\n1\n", "SOIL LAYERS\n41\n"), 134},
      {"a first layer ending at the pile head: 61", Soil("6 -5.0 0.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n"), 161},
      {"a layer bottom above its top: 37", Soil("6 30.0 20.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n"), 137},
      {"a layer bottom above the bottom before: 37",
       Soil(kSand + "6 70.0 50.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n", 2), 137},
      {"a gap between two layers: no error", Soil("6 0.0 20.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n"
                                                 "6 30.0 70.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n", 2), 0},
      {"soil ending above the pile tip: 18", Soil("6 0.0 50.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n"), 118},
      {"a negative unit weight: 32", Soil("6 0.0 70.0\n-62.6 36.0 0.0\n62.6 36.0 0.0\n"), 132},
      {"a friction angle of 90 degrees or more: 39", Soil("6 0.0 70.0\n62.6 91.0 0.0\n62.6 36.0 0.0\n"), 139},
      {"soil code 19: 35", Soil("19 0.0 70.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n"), 135},
      {"a negative subgrade modulus: 37", Soil("16 0.0 70.0\n110 -100\n110 -100\n"), 137},
      {"a negative residual strength: 37", Soil("9 0.0 70.0\n110 10 -100 0\n110 10 -100 0\n"), 137},
      {"a weak-rock Eir of 0: 37", Soil("10 0.0 70.0\n140 1000 0 50 0.0005\n140 1000 0 50 0.0005\n"), 137},
      {"an RQD above 100: 49", Soil("10 0.0 70.0\n140 1000 100000 150 0.0005\n140 1000 100000 150 0.0005\n"), 149},
      {"a k_rm above 0.01: 63", Soil("10 0.0 70.0\n140 1000 100000 50 0.02\n140 1000 100000 50 0.02\n"), 163},
      {"a k_rm of 0: 63", Soil("10 0.0 70.0\n140 1000 100000 50 0\n140 1000 100000 50 0\n"), 163},
      {"a Piedmont test of 5: 35", Soil("12 0.0 70.0\n110 5 20 0 0 0\n110 5 20 0 0 0\n"), 135},
      {"a rock type of 72: 35", Soil("13 0.0 70.0\n150 5000 72 0.25 50 1000000 0\n150 5000 72 0.25 50 1000000 0\n"), 135},
      {"massive rock below a gap, Poisson's ratio above its data: 83",
       Soil("6 0.0 20.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n13 30.0 70.0\n" + kMassRockRecord + kMassRockRecord, 2), 183},
      {"a Poisson's ratio of 0: 85", Soil("13 0.0 70.0\n150 5000 10 0 50 1000000 0\n150 5000 10 0 50 1000000 0\n"), 185},
      {"a Poisson's ratio above 0.5: 86", Soil("13 0.0 70.0\n150 5000 10 0.6 50 1000000 0\n150 5000 10 0.6 50 1000000 0\n"), 186},
      {"Ei and Em both 0: 82", Soil("13 0.0 70.0\n150 5000 10 0.25 50 0 0\n150 5000 10 0.25 50 0 0\n"), 182},
      {"a negative Em: 89", Soil("13 0.0 70.0\n150 5000 10 0.25 50 1000000 -1\n150 5000 10 0.25 50 1000000 -1\n"), 189},
      {"soft clay, c of 0: 12", Soil("1 0.0 70.0\n110 0 0.02\n110 0 0.02\n"), 112},
      {"soft clay with J, c of 0: 71", Soil("2 0.0 70.0\n110 0 0.02 0.5\n110 0 0.02 0.5\n"), 171},
      {"stiff clay with free water, c of 0: 14", Soil("3 0.0 70.0\n110 0 0.005 0\n110 0 0.005 0\n"), 114},
      {"stiff clay without free water, c of 0: 13", Soil("4 0.0 70.0\n110 0 0.005\n110 0 0.005\n"), 113},
      {"stiff clay with k, c of 0: 13", Soil("5 0.0 70.0\n110 0 0.005 0\n110 0 0.005 0\n"), 113},
      {"sand, phi of 0: 8", Soil("6 0.0 70.0\n62.6 0 0\n62.6 0 0\n"), 108},
      {"sand, slope steeper than phi: 9", Slope(kPipe, "40.0"), 109},
      {"API sand, phi of 0: 1", Soil("7 0.0 70.0\n62.6 0 0\n62.6 0 0\n"), 101},
      {"API sand, slope steeper than phi: 2", Slope(Soil("7 0.0 70.0\n62.6 36.0 0\n62.6 36.0 0\n"), "40.0"), 102},
      {"clay on a slope of 45 degrees: 37", Slope(Soil("1 0.0 70.0\n110 500 0.02\n110 500 0.02\n"), "45.0"), 137},
      {"a ground slope of 90 degrees or more in size: 40", Slope(kPipe, "180.0"), 140},
      {"a section length of 0 or less: 41", Edit(kPipe, "\n60.0\n", "\n0.0\n"), 141},
      {"sections adding up beyond the arithmetic: 41", Edit(kPipe, "\n60.0\n", "\n1.0E308\n"), 141},
      {"weak rock, qu above 0 but below 1e-10 psi: 16",
       Soil("10 0.0 70.0\n140 1.0E-11 100000 50 0.0005\n140 1.0E-11 100000 50 0.0005\n"), 116},
      {"sand ending 1e-7 ft above the tip: 4", Soil("6 0.0 59.9999999\n62.6 36.0 0.0\n62.6 36.0 0.0\n"), 104},
      {"clay ending 1e-7 ft above the tip: 5", Soil("4 0.0 59.9999999\n110 1000 0.005\n110 1000 0.005\n"), 105},
      {"liquefied sand ending 8e-7 ft above the tip: 15", Soil("8 0.0 59.9999992\n62.6\n62.6\n"), 115},
      {"weak rock, qu of 0: 62", Soil("10 0.0 70.0\n140 0 100000 50 0.0005\n140 0 100000 50 0.0005\n"), 162},
      {"vuggy limestone, qu of 0: 37", Soil("11 0.0 70.0\n140 0\n140 0\n"), 137},
      {"massive rock, qu of 0: 37", Soil("13 0.0 70.0\n150 0 10 0.25 50 1000000 0\n150 0 10 0.25 50 1000000 0\n"), 137},
      {"cemented silt, c of 0: 48", Soil("15 0.0 70.0\n110 0 30 0 0\n110 0 30 0 0\n"), 148},
      {"cemented silt, phi of 0: 10", Soil("15 0.0 70.0\n110 500 0 0 0\n110 500 0 0 0\n"), 110},
      {"cemented silt, slope steeper than phi: runtime 23",
       Slope(Soil("15 0.0 70.0\n110 500 20 0 0\n110 500 20 0 0\n"), "30.0"), 223},
      {"cemented silt on a slope of 45 degrees: 37",
       Slope(Soil("15 0.0 70.0\n110 500 50 0 0\n110 500 50 0 0\n"), "45.0"), 137},
      {"Piedmont values giving a negative modulus: 37", Soil("12 0.0 70.0\n110 1 -20 0 0 0\n110 1 -20 0 0 0\n"), 137},
      {"a user p-y curve not starting at 0: 37", User_PY("110 2\n0.1 0.0\n1.0 100.0\n"), 137},
      {"user p-y deflections not ascending: 37", User_PY("110 3\n0.0 0.0\n1.0 100.0\n0.5 120.0\n"), 137},
      {"a user p-y curve of one point: 37", User_PY("110 1\n0.0 0.0\n"), 137},
      {"a user p-y curve of 51 points: 34", User_PY(Many_Points), 134},
      // LOADING and LRFD.
      {"a load type of 6: 35", Edit(kPipe, "1 1 20000.0", "1 6 20000.0"), 135},
      {"no load group: 98", Edit(kLRFD, kGroups, "LRFD LOADS\n0\n"), 198},
      {"101 load groups: 98", Edit(kLRFD, kGroups, "LRFD LOADS\n101\n"), 198},
      {"a group number out of order: 97", Edit(kLRFD, "\n1 1 10000.0", "\n2 1 10000.0"), 197},
      {"a load type of 14: 35", Edit(kLRFD, "\n1 1 10000.0", "\n1 14 10000.0"), 135},
      {"one distributed-load point: 95", Edit(kLRFD, "100000.0 0\n", "100000.0 1\n1 0.0 20.0\n"), 195},
      {"a distributed-load point out of order: 96",
       Edit(kLRFD, "100000.0 0\n", "100000.0 2\n2 0.0 20.0\n1 108.0 20.0\n"), 196},
      {"no load combination: 94", Edit(kLRFD, kCombinations, "LRFD FACTORS AND CASES\n0\n"), 194},
      {"101 load combinations: 94", Edit(kLRFD, kCombinations, "LRFD FACTORS AND CASES\n101\n"), 194},
      {"load factors summing to 0: 72", Edit(kLRFD, "1 1.25 0", "1 0.0 0"), 172},
      // The optional blocks.
      {"a first tip displacement other than 0: 50",
       Block("TIP SHEAR\n2\n1 0.1 0.0\n2 1.0 1000.0\n", Option("UseTipShear YES\n")), 150},
      {"tip displacements not ascending: 50",
       Block("TIP SHEAR\n3\n1 0.0 0.0\n2 1.0 1000.0\n3 0.5 1200.0\n", Option("UseTipShear YES\n")), 150},
      {"p-multipliers above the ground surface: 21",
       Block("GROUPEFF\n1\n1 -1.0 0.8 1.0\n", Option("UsePYModifiers YES\n")), 121},
      {"a soil movement of one point: 53",
       Block("SOIL MOVEMENTS\n1\n1 0.0 1.0\n", Option("UseSoilMovement ONE\n")), 153},
      {"a soil movement of 101 points: 53",
       Block("SOIL MOVEMENTS\n101\n", Option("UseSoilMovement ONE\n")), 153},
      {"a p-y depth above the ground surface: 29",
       Block("DEPTHS OF PRINTED P-Y CURVES\n1\n1 -1.0\n", Option("PrintPYCurves YES\n")), 129},
      {"a p-y depth below the pile tip: 30",
       Block("DEPTHS OF PRINTED P-Y CURVES\n1\n1 61.0\n", Option("PrintPYCurves YES\n")), 130},
      {"a stiffness method of 3: 93", Block("FOUNDATION STIFFNESS\n3\n5\n0\n", Option("ComputeKmatrix YES\n")), 193},
      {"a stiffness distribution of 2: 93", Block("FOUNDATION STIFFNESS\n0\n5\n2\n", Option("ComputeKmatrix YES\n")), 193},
      {"102 stiffness points: 34", Block("FOUNDATION STIFFNESS\n0\n102\n0\n", Option("ComputeKmatrix YES\n")), 134},
      {"a pushover fixity of 3: 93",
       Block("PILE PUSHOVER ANALYSIS DATA\n3\n0\n4\n2.0\n0.1\n0.0\n", Option("ComputePushover YES\n")), 193},
      {"a pushover distribution of 3: 93",
       Block("PILE PUSHOVER ANALYSIS DATA\n0\n3\n4\n0.0\n", Option("ComputePushover YES\n")), 193},
      {"102 pushover steps: 34",
       Block("PILE PUSHOVER ANALYSIS DATA\n0\n0\n102\n2.0\n0.1\n0.0\n", Option("ComputePushover YES\n")), 134},
      {"a buckling condition of 3: 93",
       Block("PILE BUCKLING ANALYSIS DATA\n3\n6\n20000.0\n0.0\n0.0\n0.0\n2000000.0\n",
             Option("ComputePileBuckling YES\n")), 193},
      {"102 buckling loads: 34",
       Block("PILE BUCKLING ANALYSIS DATA\n0\n102\n20000.0\n0.0\n0.0\n0.0\n2000000.0\n",
             Option("ComputePileBuckling YES\n")), 134},
      // Failures of the analyses.
      {"a case converging beyond MaxDeflectionLimit: runtime 9", Edit(kPipe, "\n100.0\n", "\n0.001\n"), 209},
      {"a thrust past the buckling load of the pile: runtime 68",
       Edit(Edit(kPipe, kSand, "16 0.0 70.0\n110 100\n110 100\n"), kLoading,
            "LOADING\n1\n1 1 20000.0 0.0 3.0E7 1\n"), 268},
      {"a value that is not finite reaching a result: runtime 88",
       Edit(Edit(kPipe, kPipeSection,
                 "1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n1.0E-306\n1.0E-306\n2500.0\n2500.0\n"),
            kLoading, "LOADING\n1\n1 1 20000.0 0.0 1000.0 1\n"), 288},
      {"a stiffness series of no rotation: warning -511",
       Block("FOUNDATION STIFFNESS\n2\n2\n1\n0.5\n0.0\n", Option("ComputeKmatrix YES\n")), -511},
      {"a stiffness case whose rotation rounds to 0: runtime 88",
       Block("FOUNDATION STIFFNESS\n2\n2\n0\n0.5\n4.9E-324\n", Option("ComputeKmatrix YES\n")), 288},
      {"a resistance factor for shear of 1E304: runtime 88",
       Edit(Edit(kLRFD, kPipeSection, "1\n4\n60.0\n398000.0\n24.0\n0.5\n36000.0\n29000000.0\n"),
            "0.9 1.0\n", "0.9 1.0E304\n"), 288},
      {"a sand modulus not a number: runtime 31",
       Block("GROUPEFF\n2\n1 0.0 1.0 0.0\n2 70.0 1.0 0.0\n", Option("UsePYModifiers YES\n")), 231},
      {"a soft-clay modulus not a number: runtime 34",
       Block("GROUPEFF\n2\n1 0.0 1.0 0.0\n2 70.0 1.0 0.0\n",
             Option("UsePYModifiers YES\n", Soil("1 0.0 70.0\n110 500 0.02\n110 500 0.02\n"))), 234},
      {"a soft-clay-with-J modulus not a number: runtime 36",
       Block("GROUPEFF\n2\n1 0.0 1.0 0.0\n2 70.0 1.0 0.0\n",
             Option("UsePYModifiers YES\n", Soil("2 0.0 70.0\n110 500 0.02 0.5\n110 500 0.02 0.5\n"))), 236},
      {"a bar cover of 0: runtime 41", Edit(kShaft, "\n1.0\n3.0\n", "\n1.0\n0.0\n"), 241},
      {"no bar bundle: runtime 42", Edit(kShaft, "\n12\n1\n1.128\n", "\n0\n1\n1.128\n"), 242},
      {"a bar circle of no diameter: runtime 44", Edit(kShaft, "\n1.0\n3.0\n", "\n1.0\n20.0\n"), 244},
      {"deflections not a number: runtime 28", Edit(kPipe, "1 1 20000.0", "1 1 1.0E308"), 228},
      {"no buckling trial converged: runtime 47",
       Block("PILE BUCKLING ANALYSIS DATA\n0\n1\n100.0\n0.0\n0.0\n0.0\n1000000.0\n",
             Option("ComputePileBuckling YES\n")), 247},
      {"a pushover step not converged: runtime 48",
       Edit(Block("PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n4.0\n4.0\n0.0\n", Option("ComputePushover YES\n")),
            "Limit\n100.0\n", "Limit\n1.0\nConvergenceTolerance\n1.0E-10\n"), 248},
      {"nonlinear bending stiffness without an axial thrust: runtime 67",
       Block("PILE PUSHOVER ANALYSIS DATA\n0\n0\n2\n1.0\n0.1\n0.0\n",
             Option("ComputePushover YES\n", Edit(kShaft, kLoading, "LOADING\n0\n"))), 267},
      {"a pile whose increment length rounds to 0: runtime 64", Edit(kPipe, "\n60.0\n", "\n4.9E-324\n"), 264},
      {"a stiff-clay modulus not a number: runtime 79",
       Block("GROUPEFF\n2\n1 0.0 1.0 0.0\n2 70.0 1.0 0.0\n",
             Option("UsePYModifiers YES\n", Soil("4 0.0 70.0\n110 1000 0.005\n110 1000 0.005\n"))), 279},
      {"a massive-rock curve that cannot be formed: runtime 84",
       Soil("13 0.0 70.0\n150 5000 10 0.25 50 1000000 1.0E308\n150 5000 10 0.25 50 1000000 1.0E308\n"), 284},
      {"a section capacity not a finite number: runtime 87",
       Edit(kStrands, kStrandHead + kConcrete + kAutoStrands,
            "1\n0\n40.0\n0.0\n36.0\n24.0\n" + kConcrete + "Rebar Arrangement Not Same As Section Above\n"
            "Rebar in noncircular pattern\n60000.0\n29000000.0\n2\n1 1 1.128 1.0 -9.0 -15.0\n"
            "2 2 1.128 1.0E305 9.0 15.0\n"), 287},
      // The name files.
      {"no NAMES.DAT: runtime 2", kPipe, 202, ""},
      {"line 1 of NAMES.DAT longer than 256 characters: runtime 3", kPipe, 203,
       std::string(257, 'a') + "\nrun.out\nrun.plot\nrun.msg\n"},
      {"line 2 of NAMES.DAT longer than 256 characters: runtime 4", kPipe, 204,
       "run.inp\n" + std::string(257, 'a') + "\nrun.plot\nrun.msg\n"},
      {"line 3 of NAMES.DAT longer than 256 characters: runtime 5", kPipe, 205,
       "run.inp\nrun.out\n" + std::string(257, 'a') + "\nrun.msg\n"},
      {"line 4 of NAMES.DAT longer than 256 characters: runtime 6", kPipe, 206,
       "run.inp\nrun.out\nrun.plot\n" + std::string(257, 'a') + "\n"},
      {"a blank name in NAMES.DAT: runtime 17", kPipe, 217, "run.inp\n\nrun.plot\nrun.msg\n"},
      {"a NAMES.DAT without its fourth line: runtime 17", kPipe, 217, "run.inp\nrun.out\nrun.plot\n"},
      {"an output in a folder that does not exist: runtime 60", kPipe, 260,
       "run.inp\nrun.out\nmissing/run.plot\nrun.msg\n"},
      {"one file named twice: runtime 62", kPipe, 262, "run.inp\nrun.out\nrun.out\nrun.msg\n"},
      {"a name file named as an output: runtime 62", kPipe, 262, "run.inp\nNAMES.DAT\nrun.plot\nrun.msg\n"},
      {"no M_vs_EI_report_names.txt: runtime 63", kPipe, 263, kNames, false},
      {"a run file that cannot be written completely: runtime 61", kPipe, 261,
       "run.inp\n/dev/full\nrun.plot\nrun.msg\n"},
  };
}

// Numbers the guides name that no input file reaches, each with the check
// that comes first; the scan below accepts them without a row.
struct Unreached_Number {
  // Uses the stored form, so input error 31 (131) and runtime error 31 (231) are different
  // entries: the first is listed below, the second has a row.
  int i_Number;     // 100 + N or 200 + N
  // Shown as the trace if a row does reach the number, so the reader sees which reason no longer
  // holds.
  const char* Why;  // what an input that aims at it meets instead
};
// These reasons are not proved by a run. The last test only checks that no row expects a listed
// number; once a row does, its entry here has to be removed.
const Unreached_Number kUnreached[] = {
    {103, "the strength of the same depth below the soil data is input error 5 first"},
    {131, "the strength of the same depth below the soil data is input error 5 first"},
    {119, "the ground surface is the first layer's top, where the unit weights begin"},
    {120, "the ground surface is the first layer's top, where the unit weights begin"},
    {265, "a pile-head condition type outside 1 to 5 is input error 35 when read"},
    {266, "more than 100 load cases is input error 34 when read"},
    {286, "the section analysis gives every section a curve for every thrust of the list"},
    {184, "a massive-rock layer of no thickness holds no node"},
    {188, "a massive-rock layer of no thickness holds no node"},
    {187, "the Poisson's ratio of the same node is out of range first: input error 83"},
    {232, "none found: a zero y-multiplier in sand gives runtime error 31 first"},
    {233, "none found: a zero y-multiplier in soft clay gives runtime error 34 first"},
    {235, "none found: a zero y-multiplier in soft clay with J gives runtime error 36 first"},
    {237, "every soft-clay strength that is a number has a default epsilon-50"},
    {238, "every soft-clay strength that is a number has a default epsilon-50"},
};

// Errors that store their number without the report line "Quarn ended
// prematurely due to ...": the massive-rock values (input errors 82 to 89),
// the non-finite results of a case and of the supplementary analyses (runtime
// error 28), the p-y modulus checks of sand and soft clay (31 to 38), the
// placement of bars and strands (39 to 44), buckling (47) and pushover (48).
bool Ends_Without_Premature_Line(int i_Number) {
  // Works on stored numbers. The range 231 to 244 covers two neighbouring groups at once, the
  // modulus checks (31 to 38) and the placement of bars and strands (39 to 44). Runtime error 82
  // is stored as 282 and so does not fall in with input error 82, which is 182.
  return (i_Number >= 182 && i_Number <= 189) || i_Number == 228 ||
         (i_Number >= 231 && i_Number <= 244) || i_Number == 247 || i_Number == 248;
}

// What one row's run left.
struct Claim_Run {
  // The return value of QGO: positive for an error, negative for a warning, 0 for neither.
  int i_Result;
  // Empty when the run stopped before its report was open; the tests use that to skip checks on
  // the report text.
  std::string Report;
  std::string Messages;
};

// Makes one complete run in a folder of its own, so rows do not see each other's files and may
// stand in any order. QGO is handed no path, so the name files and the input must be in place
// before the call.
Claim_Run Run_Row(const Claim_Row& Row) {
  Temp_Run_Folder Folder;
  // For an empty `Names` the file is left out altogether, which is what the row for runtime error
  // 2 needs.
  if (!Row.Names.empty()) Folder.Write_File("NAMES.DAT", Row.Names);
  if (Row.b_Mphi_Names) {
    // Gives a hundred lines, from run_mphi_1.txt to run_mphi_100.txt.
    std::string Names;
    for (int i = 1; i <= 100; ++i) Names += "run_mphi_" + std::to_string(i) + ".txt\n";
    Folder.Write_File("M_vs_EI_report_names.txt", Names);
  }
  // Written under this name in every row, also in those whose NAMES.DAT is damaged; the first line
  // of kNames points to it.
  Folder.Write_File("run.inp", Row.Input);
  Claim_Run Run;
  Run.i_Result = QGO(0, 0);
  // The fixed names of kNames are read even when a row names other outputs. Both files are copied
  // into strings while `Folder` is still in scope, so the result does not depend on the folder
  // afterwards.
  Run.Report = Folder.Read_File("run.out");
  Run.Messages = Folder.Read_File("run.msg");
  return Run;
}

// The last part of a report, enough to show the error block of a failing row.
std::string Report_End(const std::string& Report) {
  constexpr std::size_t kShown = 2000;
  // The size is compared first because it is unsigned: for a report of 500 characters, 500 - 2000
  // would wrap to a huge start position and substr would throw. A report of 2500 characters is
  // shown from position 500.
  return Report.size() > kShown ? Report.substr(Report.size() - kShown) : Report;
}

// Each base runs to a normal end, so a row's error comes from its edit alone.
TEST(GuideErrorClaims, BaseInputsEndNormally) {
  // The list holds pointers, so the long base texts are not copied. A base added above should be
  // added here too, or a fault in it would look like the fault of its rows.
  for (const std::string* Base : {&kPipe, &kShaft, &kStrands, &kLRFD}) {
    SCOPED_TRACE(Base->substr(Base->find("SECTIONS"), 40));
    const Claim_Run Run = Run_Row({"base", *Base, 0});
    // Accepts 0 and negative results, so a base may end with a warning; the line about the normal
    // end is checked separately.
    EXPECT_LE(Run.i_Result, 0) << Report_End(Run.Report);
    EXPECT_TRUE(Contains(Run.Report, "The analysis ended normally.")) << Report_End(Run.Report);
  }
}

// Uses EXPECT throughout, so a row that fails does not keep the rows after it from running, and
// one pass shows all mismatches.
TEST(GuideErrorClaims, EveryClaimedMistakeEndsWithItsNumber) {
  for (const Claim_Row& Row : Claim_Rows()) {
    SCOPED_TRACE(Row.Claim);
    const Claim_Run Run = Run_Row(Row);
    // The return value alone proves the number. The report check below looks only at the kind of
    // error, since its lead text stops before the digits.
    EXPECT_EQ(Run.i_Result, Row.i_Expected) << Report_End(Run.Report);
    // Errors found before the report is open write the line to standard error;
    // a warning has no such line.
    if (Run.Report.empty() || Row.i_Expected <= 0) continue;
    // The stored forms make 200 a clean border: input errors end at 199 and runtime errors start
    // above it.
    const std::string kLead = Row.i_Expected < 200
                                  ? "Quarn ended prematurely due to input error number INP"
                                  : "Quarn ended prematurely due to runtime error number RUN";
    // Comparing two booleans tests both directions: for 209 the line must be there, while for 239,
    // which Ends_Without_Premature_Line names, it must be absent. An error that gains or loses the
    // line therefore fails until that function is changed with it.
    EXPECT_EQ(Contains(Run.Report, kLead), !Ends_Without_Premature_Line(Row.i_Expected))
        << Report_End(Run.Report);
  }
}

// Removes blanks but not tabs, and only at the end. It is needed because the report pads the shown
// line to a fixed width, while the input line has its own length.
std::string Without_Trailing_Blanks(std::string Line) {
  while (!Line.empty() && Line.back() == ' ') Line.pop_back();
  return Line;
}

// The guide says that an input error 99 block gives the number of its line in
// the input file and says when that line is blank. For every row that ends
// with error 99 the number is checked against the row's own input: the line
// it names is the line the block shows (or, for a section number out of
// order, the number the report says was found), and "the line is blank"
// stands exactly when that line holds only blanks and tabs. The block stands
// the same in the run-message file.
TEST(GuideErrorClaims, EveryError99BlockNamesTheLineItIsAbout) {
  // Group 1 is the line number and group 2 the optional note on a blank line. The pattern is
  // matched against the whole report line, so any extra text before or after makes it fail.
  const std::regex Place(R"(Line (\d+) of the input file(; the line is blank)?\.)");
  // The two counters keep the test from passing without having checked anything, for instance if
  // the table lost its rows for error 99.
  int i_Rows = 0;
  int i_Blank_Rows = 0;
  for (const Claim_Row& Row : Claim_Rows()) {
    if (Row.i_Expected != 199) continue;
    SCOPED_TRACE(Row.Claim);
    ++i_Rows;
    const Claim_Run Run = Run_Row(Row);
    const std::vector<std::string> Lines = Lines_Of(Run.Report);
    // `h` is the index of the block's heading, and the rest of the block is read at fixed
    // distances from it.
    const std::size_t h = Find_Line(Lines, "***** Input Error No. 99 *****");
    // Covers the reads at h + 2 and h + 3. A failed ASSERT leaves the whole test, not just this
    // row, which is needed because the indexing below does no bounds check.
    ASSERT_LT(h + 3, Lines.size()) << Report_End(Run.Report);
    // The block has two forms. This one shows the input line at h + 4 and its place at h + 5; the
    // other shows no line and has the place at h + 3.
    const bool b_Shows_Line =
        Lines[h + 2] == "The following line is unrecognized or is out-of-order";
    if (!b_Shows_Line) {
      // Without the first wording only this one is accepted, so a changed message cannot slip
      // through as the second form.
      ASSERT_EQ(Lines[h + 2], "The input line was unrecognized or is out-of-order");
    }
    const std::size_t i_Place = h + (b_Shows_Line ? 5 : 3);
    // Needed again because in the longer form the place stands at h + 5, beyond what the first
    // check covered.
    ASSERT_LT(i_Place, Lines.size());
    std::smatch Match;
    // `Match` keeps iterators into this element of `Lines`, so `Lines` must stay alive and
    // unchanged while its groups are read.
    ASSERT_TRUE(std::regex_match(Lines[i_Place], Match, Place)) << Lines[i_Place];
    const std::vector<std::string> Input_Lines = Lines_Of(Row.Input);
    const int i_Line = std::stoi(Match[1]);
    // Line numbers in the report count from 1. Both bounds are checked before i_Line - 1 is used
    // as an index, so a wrong number in the report fails cleanly instead of reading outside the
    // input.
    ASSERT_GE(i_Line, 1);
    ASSERT_LE(i_Line, static_cast<int>(Input_Lines.size()));
    const std::string Source = Without_Trailing_Blanks(Input_Lines[i_Line - 1]);
    if (b_Shows_Line) {
      // The shown line has a fixed width of 256 characters, so trailing blanks carry no meaning
      // and are removed on both sides before the two are compared.
      EXPECT_EQ(Lines[h + 4].size(), 256u);
      EXPECT_EQ(Without_Trailing_Blanks(Lines[h + 4]), Source);
    } else {
      // In this form the named input line is the section number itself. The row that turns section
      // 1 into 2 has the line "2", so the report must say "but section number 2 was found".
      EXPECT_TRUE(Contains(Run.Report, "but section number " + Source + " was found"));
    }
    // An empty line gives npos and counts as blank. A line of tabs does too, though
    // Without_Trailing_Blanks leaves the tabs in `Source`.
    const bool b_Blank = Source.find_first_not_of(" \t") == std::string::npos;
    // Checked both ways: the note must stand for a blank line and must be missing for any other.
    EXPECT_EQ(Match[2].matched, b_Blank);
    if (b_Blank) ++i_Blank_Rows;
    // Rebuilds the block from heading to place line as one text, so the message file must hold the
    // same lines in the same order with nothing between them.
    std::string Block;
    for (std::size_t i = h; i <= i_Place; ++i) Block += Lines[i] + "\n";
    EXPECT_TRUE(Contains(Run.Messages, Block)) << Run.Messages;
  }
  EXPECT_GT(i_Rows, 0);
  EXPECT_GT(i_Blank_Rows, 0) << "no row shows a blank line";
}

// Every error number in the text: after "input error(s)" or "runtime
// error(s)", lists such as "28 and 22", "55 or 56" and ranges "3 to 6"; and
// the first cells of the tables headed "| error |", which list input errors.
// Numbers are returned as stored: 100 + N or 200 + N.
std::set<int> Claimed_Numbers(const std::string& Guide) {
  // A set, because guides may name an error more than once. The text is scanned twice: first as
  // running prose, then line by line for the tables.
  std::set<int> Numbers;
  // A claim may run over a line end and the indent of a list item.
  const std::string Text = std::regex_replace(Guide, std::regex(R"(\s+)"), " ");
  // The second group takes the whole list after the words, so "input errors 28 and 22" yields "28
  // and 22". A number that does not follow directly, as in "error number 28", is not seen.
  const std::regex Claim(R"(\b(input|runtime) errors? (\d+(?:(?:, | and | or | to )\d+)*))");
  for (auto it = std::sregex_iterator(Text.begin(), Text.end(), Claim); it != std::sregex_iterator();
       ++it) {
    const int i_Base = (*it)[1] == "input" ? 100 : 200;
    // Has to be a named string, because the iterator below keeps pointing into it; a temporary
    // would be gone after the first step.
    const std::string List = (*it)[2];
    // A range is taken as one item with two groups, while numbers joined by a comma, "and" or "or"
    // become separate items.
    const std::regex Item(R"((\d+)(?: to (\d+))?)");
    for (auto n = std::sregex_iterator(List.begin(), List.end(), Item); n != std::sregex_iterator();
         ++n) {
      const int i_First = std::stoi((*n)[1]);
      const int i_Last = (*n)[2].matched ? std::stoi((*n)[2]) : i_First;
      // A single number runs the loop once, since first and last are equal. "runtime errors 3 to
      // 6" inserts 203, 204, 205 and 206.
      for (int k = i_First; k <= i_Last; ++k) Numbers.insert(i_Base + k);
    }
  }
  // Remembers across lines whether the current table is one of errors; the heading sets it and the
  // first line outside a table clears it.
  bool b_Error_Table = false;
  // Goes back to `Guide`, because in `Text` the line ends have been turned into blanks and no
  // table rows are left to find.
  for (const std::string& Line : Lines_Of(Guide)) {
    // rfind with position 0 can match only at the start of the line, so this is a prefix test. The
    // heading must read exactly "| error |" in lower case.
    if (Line.rfind("| error |", 0) == 0) {
      b_Error_Table = true;
      continue;
    }
    if (Line.rfind("|", 0) != 0) {
      b_Error_Table = false;
      continue;
    }
    // Passes over rows of other tables and the dashed line under the heading.
    if (!b_Error_Table || Line.rfind("|---", 0) == 0) continue;
    // Takes what stands between the first bar and the second, so from "| 82 to 89 | ..." it gets "
    // 82 to 89 ". Numbers in later cells are left out and cannot be mistaken for errors.
    const std::string Cell = Line.substr(1, Line.find('|', 1) - 1);
    const std::regex Item(R"((\d+)(?: to (\d+))?)");
    for (auto n = std::sregex_iterator(Cell.begin(), Cell.end(), Item); n != std::sregex_iterator();
         ++n) {
      const int i_First = std::stoi((*n)[1]);
      const int i_Last = (*n)[2].matched ? std::stoi((*n)[2]) : i_First;
      // Adds 100 without a choice, since these tables list input errors; a table of runtime errors
      // under the same heading would be counted wrongly.
      for (int k = i_First; k <= i_Last; ++k) Numbers.insert(100 + k);
    }
  }
  return Numbers;
}

// A claim added to a guide without a row here fails, so the table keeps up.
TEST(GuideErrorClaims, EveryNumberTheGuidesClaimHasARow) {
  // Only the expected numbers are used here, so this test makes no runs. The values 0 and -511
  // also enter the set but do no harm, as the scan returns numbers from 100 up.
  std::set<int> Rows;
  for (const Claim_Row& Row : Claim_Rows()) Rows.insert(Row.i_Expected);
  std::set<int> Unreached;
  for (const Unreached_Number& u : kUnreached) {
    SCOPED_TRACE(u.Why);
    // Keeps the two lists apart: a number with a row is reached, so its reason in kUnreached would
    // be untrue.
    EXPECT_EQ(Rows.count(u.i_Number), 0u) << u.i_Number << " has a row; it is reached";
    Unreached.insert(u.i_Number);
  }
  std::set<int> Claimed;
  for (const char* Name :
       {"docs/input-file.md", "docs/outputs.md", "docs/quarn-run.md", "README.md"}) {
    // QUARN_SOURCE_DIR has to be defined by the build as the root of the source tree, because the
    // guides are read from there and not from a run folder.
    const std::string Guide = Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / Name);
    // An empty guide holds no claims and would pass the check below without a word, so it stops
    // the test.
    ASSERT_FALSE(Guide.empty()) << Name;
    for (int n : Claimed_Numbers(Guide)) {
      // Collected over the four guides for the final loop, which shows that the patterns still
      // find known claims; without it a scan that found nothing would pass.
      Claimed.insert(n);
      // Either list is enough. For a new number in a guide, add a row that makes the mistake, or
      // an entry in kUnreached if no input can reach it.
      EXPECT_TRUE(Rows.count(n) == 1 || Unreached.count(n) == 1)
          << Name << " claims error number " << n << ", which no row of the table makes";
    }
  }
  // The scan finds the claims: a few it must see.
  for (int n : {101, 127, 137, 193, 203, 206, 209, 239}) EXPECT_EQ(Claimed.count(n), 1u) << n;
}

}  // namespace
