// Sections whose values overflow the arithmetic end the run with runtime error 87 through QGO.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// A bending-properties-only run of one section at one axial thrust of 0.
std::string Section_Only_Input(const std::string& Units, const std::string& Section) {
  return "QUARNP9\nTITLE\nsection overflow\n\n\n\n\nOPTIONS\nUnits " + Units +
         "\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n" + Section +
         "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
}

struct Overflow_Case {
  const char* Name;
  const char* Units;
  const char* Section;
};

// Each value is finite as written; its squares or its products with the
// stresses are not, and the section's capacities came out infinite or
// not a number in runs that ended with result 0.
const Overflow_Case kCases[] = {
    {"cased shaft of diameter 1E300 mm", "SI",
     "-3\n20\n0\n1E300\n12\n250000\n2e+08\n300\n10\n250000\n2e+08\n30000\n20\n"
     "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "No rebar\n"},
    {"rectangular section with a bar of 1E305 sq. in", "USCS",
     "0\n40\n0\n36\n24\n4000\n0.75\nUse default concrete tensile strength\n"
     "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
     "Rebar in noncircular pattern\n60000\n2.9e+07\n4\n1 1 1.128 1 -9 -15\n2 2 1.128 1 9 -15\n"
     "3 5 1 0.79 -9 15\n4 7 1 1E305 9 15\n"},
};

TEST(SectionOverflow, NonFiniteCapacityIsRuntimeError87) {
  for (const Overflow_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO(Section_Only_Input(c.Units, c.Section));
    EXPECT_EQ(Run.i_Result, 287);
    Expect_In_Both_Files(Run, "Section 1: an axial capacity is not a finite number.");
    EXPECT_FALSE(Contains(Run.Report, "The analysis ended normally."));
  }
}

}  // namespace
