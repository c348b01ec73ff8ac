// Test support of the section tests: bending-properties-only inputs and report lines built from
// their layouts.
#pragma once

#include <string>
#include <vector>

#include "base/edit_descriptors.hpp"

// A bending-properties-only run of the given sections and thrusts (lbs or kN).
inline std::string EI_Only_Input(const std::string& Units, const std::string& Sections,
                                 const std::vector<double>& Thrusts = {}) {
  std::string Text = "QUARNP9\nTITLE\nSection driver\n\n\n\n\nOPTIONS\nUnits " + Units +
                     "\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n" + Sections;
  if (!Thrusts.empty()) {
    Text += "AXIAL THRUST LOADS\n" + std::to_string(Thrusts.size()) + "\n";
    for (std::size_t i = 0; i < Thrusts.size(); ++i)
      Text += std::to_string(i + 1) + " " + std::to_string(Thrusts[i]) + "\n";
  }
  return Text + "END\n";
}

// A report value line: label from column 1, "= " at column 56, the value as
// given, one blank and the unit.
inline std::string V(const std::string& Label, const std::string& Value, const std::string& Unit) {
  return Label + std::string(55 - Label.size(), ' ') + "= " + Value + " " + Unit + "\n";
}
// The same with the suffix glued to the value.
inline std::string Glued(const std::string& Label, const std::string& Value,
                         const std::string& Suffix) {
  return Label + std::string(55 - Label.size(), ' ') + "= " + Value + Suffix + "\n";
}
// A blank line, the title, dashes as long as the title, a blank line.
inline std::string Heading(const std::string& Title) {
  return "\n" + Title + "\n" + std::string(Title.size(), '-') + "\n\n";
}
// A capacity line: the force label in its full eight characters.
inline std::string Capacity(const std::string& Label, const std::string& Value,
                            const std::string& Unit) {
  return V(Label, Value, Unit + std::string(8 - Unit.size(), ' '));
}

// The report's real field of width 12, by the magnitude rules of the report
// module: 0 in F11.4, above 999999999 E11.4, above 1000 F11.0, above 0.001
// F11.6, from 0.00001 F11.7, below that E11.4 (values below 1e-12 are 0).
inline std::string Real12(double v) {
  const double a = v < 0 ? -v : v;
  if (a < 1e-12) return " " + Format_F(0.0, 11, 4);
  if (a > 999999999.0) return " " + Format_E(v, 11, 4);
  if (a > 1000.0) return " " + Format_F(v, 11, 0);
  if (a > 0.001) return " " + Format_F(v, 11, 6);
  if (a >= 0.00001) return " " + Format_F(v, 11, 7);
  return " " + Format_E(v, 11, 4);
}
