// Test support: a long steel pipe pile in one elastic-subgrade layer, written as an input file.
#pragma once

#include <string>

struct Pile_Problem {
  const char* Name;
  bool b_SI;
  double rd_Length;    // ft or m
  double rd_Diameter;  // in or mm (as read)
  double rd_Wall;      // in or mm (as read)
  double rd_Modulus;   // psi or kPa
  double rd_k;         // subgrade modulus, pci or kN/m3
  int i_Type;          // pile-head condition type: 1 free head, 2 fixed head (zero slope)
  double rd_Value_1;   // shear, lbs or kN
  double rd_Value_2;   // moment, in-lb or kN-m (type 1)
};

// The pile at 400 increments with one load case; `Options` are lines added to
// the OPTIONS block right after the Units line.
inline std::string Elastic_Pile_Input(const Pile_Problem& p, const std::string& Options = "") {
  const double rd_Limit = p.b_SI ? 2.54 : 100.0;
  std::string s = "QUARNP9\nTITLE\n" + std::string(p.Name) + "\n\n\n\n\nOPTIONS\n";
  s += p.b_SI ? "Units SI\n" : "Units USCS\n";
  s += Options;
  s += "NumberPileIncrements\n400\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
       std::to_string(rd_Limit) + "\nConvergenceTolerance\n" + (p.b_SI ? "2.54E-8" : "1.0E-6") +
       "\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n4\n" + std::to_string(p.rd_Length) + "\n0.0\n" +
       std::to_string(p.rd_Diameter) + "\n" + std::to_string(p.rd_Wall) + "\n" +
       (p.b_SI ? "248000.0" : "36000.0") + "\n" + std::to_string(p.rd_Modulus) + "\n";
  const double rd_Bottom = p.rd_Length + (p.b_SI ? 3.0 : 10.0);
  const double rd_Gamma = p.b_SI ? 18.0 : 110.0;
  s += "SOIL LAYERS\n1\n16 0.0 " + std::to_string(rd_Bottom) + "\n" + std::to_string(rd_Gamma) +
       " " + std::to_string(p.rd_k) + "\n" + std::to_string(rd_Gamma) + " " +
       std::to_string(p.rd_k) + "\n";
  s += "LOADING\n1\n1 " + std::to_string(p.i_Type) + " " + std::to_string(p.rd_Value_1) + " " +
       std::to_string(p.rd_Value_2) + " 0.0 1\nEND\n";
  return s;
}

// Five long piles (beta L >= 8): free head with and without moment, fixed head; US and SI.
inline const Pile_Problem kElasticPileProblems[] = {
    {"US free head, shear only", false, 100.0, 24.0, 0.5, 29.0e6, 100.0, 1, 10000.0, 0.0},
    {"US free head, shear and moment", false, 100.0, 24.0, 0.5, 29.0e6, 100.0, 1, 10000.0, 1.0e6},
    {"US fixed head", false, 100.0, 24.0, 0.5, 29.0e6, 100.0, 2, 10000.0, 0.0},
    {"SI free head, shear only", true, 30.0, 600.0, 12.0, 2.0e8, 27000.0, 1, 45.0, 0.0},
    {"SI fixed head", true, 30.0, 600.0, 12.0, 2.0e8, 27000.0, 2, 45.0, 0.0},
};
