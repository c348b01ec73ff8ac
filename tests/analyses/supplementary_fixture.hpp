// Test support of the supplementary analyses: an elastic pile on an elastic subgrade, run through QGO.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "run/quarn.h"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/temp_run_folder.hpp"

// A steel pipe of constant EI in one soil layer from the ground surface to
// below the tip. Lengths in ft (US) or m (SI), EI in lb-in^2 or kN-m^2, the
// subgrade modulus k in pci or kN/m^3 (Es = k b, b the pipe diameter).
struct Supplementary_Pile {
  bool b_SI = false;
  double rd_Length = 100.0;
  double rd_EI = 1.0e10;
  double rd_k_Top = 100.0;     // at the ground surface
  double rd_k_Bottom = 100.0;  // at the bottom of the layer
  double rd_Ground = 0.0;      // depth of the ground surface below the head
  double rd_Deflection_Limit = 100.0;  // in or m
  std::string Tolerance = "1.0E-6";
  int i_Iterations = 100;
  std::string Options;   // lines added to OPTIONS
  int i_Increments = 400;
  std::string Section;   // a whole SECTIONS block instead of the pipe (rd_EI unused)
  std::string Soil;      // a whole SOIL LAYERS block instead of the elastic layer
  std::string Loading = "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n";
  std::string Blocks;    // blocks after LOADING
};

inline std::string Num(double v) {
  char s[40];
  std::snprintf(s, sizeof s, "%.17g", v);
  return s;
}

constexpr double kPi = 3.141592653589793;

// Pipe diameter b and inertia I in the internal units (in or m).
inline double Pipe_Diameter(const Supplementary_Pile& p) { return p.b_SI ? 0.6 : 24.0; }
inline double Pipe_Inertia(const Supplementary_Pile& p) {
  const double D = Pipe_Diameter(p);
  const double d = D - 2.0 * (p.b_SI ? 0.012 : 0.5);
  return kPi / 64.0 * (std::pow(D, 4) - std::pow(d, 4));
}
// Es = k b at the ground surface, lb/in^2 or kN/m^2.
inline double Subgrade_Es(const Supplementary_Pile& p) { return p.rd_k_Top * Pipe_Diameter(p); }
// beta = (Es / 4 EI)^(1/4), 1/in or 1/m.
inline double Beta(const Supplementary_Pile& p) {
  return std::pow(Subgrade_Es(p) / (4.0 * p.rd_EI), 0.25);
}
// The length in internal units.
inline double Internal_Length(const Supplementary_Pile& p) {
  return p.b_SI ? p.rd_Length : 12.0 * p.rd_Length;
}

inline std::string Supplementary_Input(const Supplementary_Pile& p) {
  std::string s = "QUARNP9\nTITLE\nSupplementary analyses test\n\n\n\n\nOPTIONS\n";
  s += p.b_SI ? "Units SI\n" : "Units USCS\n";
  s += p.Options;
  s += "NumberPileIncrements\n" + std::to_string(p.i_Increments) + "\nIterationsLimit\n" +
       std::to_string(p.i_Iterations) +
       "\nMaxDeflectionLimit\n" + Num(p.rd_Deflection_Limit) + "\nConvergenceTolerance\n" +
       p.Tolerance + "\nEND OPTIONS\n";
  const double rd_Modulus = p.rd_EI / Pipe_Inertia(p);
  if (p.Section.empty()) {
    s += "SECTIONS\n1\n1\n4\n" + Num(p.rd_Length) + "\n0.0\n" +
         (p.b_SI ? "600.0\n12.0\n" : "24.0\n0.5\n") + (p.b_SI ? "248000.0\n" : "36000.0\n") +
         Num(rd_Modulus) + "\n";
  } else {
    s += p.Section;
  }
  if (p.Soil.empty()) {
    const double rd_Bottom = p.rd_Length + (p.b_SI ? 3.0 : 10.0);
    const char* Gamma = p.b_SI ? "18.0" : "110.0";
    s += "SOIL LAYERS\n1\n16 " + Num(p.rd_Ground) + " " + Num(rd_Bottom) + "\n" + Gamma + " " +
         Num(p.rd_k_Top) + "\n" + Gamma + " " + Num(p.rd_k_Bottom) + "\n";
  } else {
    s += p.Soil;
  }
  s += p.Loading + p.Blocks + "END\n";
  return s;
}

// One run of an input: the result, the files and the plot records.
struct Supplementary_Run {
  int i_Result = 0;
  std::string Report;
  std::string Messages;
  Plot_File_Contents Plot;
};

// i_Decimal: the second argument of QGO (2 for the decimal comma).
inline Supplementary_Run Run_Supplementary(const Supplementary_Pile& p, int i_Decimal = 0) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Supplementary_Input(p));
  Supplementary_Run Run;
  Run.i_Result = QGO(0, i_Decimal);
  Run.Report = Folder.Read_File("run.out");
  Run.Messages = Folder.Read_File("run.msg");
  Run.Plot = Read_Plot_File(Folder.Path() / "run.plot");
  return Run;
}
