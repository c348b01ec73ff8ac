// Test support: a lateral-analysis input file written from a pile description, in US or SI units.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/plot_file_reader.hpp"

// Exact factors from the US customary values to SI.
constexpr double kFootToMetre = 0.3048;
constexpr double kInchToMetre = 0.0254;
constexpr double kPoundToKilonewton = 4.4482216152605e-3;

// One steel-pipe section; US values.
struct Pipe_Section_Spec {
  double rd_Length;    // ft
  double rd_Diameter;  // in
  double rd_Wall;      // in
  double rd_Modulus = 29.0e6;  // psi
  double rd_Yield = 36000.0;   // psi
};

// One soil layer; US values, top and bottom points of the layer. Each code
// writes the values its records hold (see Layer_Records in pile_input.cpp).
struct Soil_Layer_Spec {
  int i_Code = 16;          // soil code 1 .. 17
  double rd_Top = 0.0;      // ft below the pile head
  double rd_Bottom = 0.0;   // ft
  double rd_Gamma[2] = {};     // effective unit weight, pcf
  // c, psf (clays, cemented c-phi soil); friction angle, degrees (sands)
  double rd_Strength[2] = {};
  double rd_Phi[2] = {};       // friction angle of cemented c-phi soil, degrees
  double rd_Eps50[2] = {};     // clays, hybrid liquefied sand, cemented c-phi soil
  double rd_J[2] = {};         // soft clay with J
  // p-y modulus (sands, stiff clays with k, cemented c-phi soil) or subgrade
  // modulus (Elast SG), pci
  double rd_k[2] = {};
  double rd_SPT_N[2] = {};     // blow count (hybrid liquefied sand, Piedmont)
  double rd_Residual[2] = {};  // residual strength of hybrid liquefied sand, psf
  // Rock: qu, psi (weak rock, vuggy limestone, massive rock)
  double rd_qu[2] = {};
  double rd_Eir[2] = {};       // initial modulus of weak rock, psi
  double rd_RQD[2] = {};       // weak rock, percent
  double rd_k_rm[2] = {};      // weak rock
  int i_Rock_Type[2] = {};     // massive rock
  double rd_Poisson[2] = {};   // massive rock
  double rd_GSI[2] = {};       // massive rock
  double rd_Ei[2] = {};        // intact modulus of massive rock, psi
  double rd_Em[2] = {};        // rock mass modulus of massive rock, psi
  int i_Field_Test[2] = {};    // Piedmont: 1 SPT, 2 CPT, 3 DMT, 4 PMT
  double rd_qc[2] = {};        // cone tip resistance, psi (Piedmont, loess)
  double rd_E_DMT[2] = {};     // Piedmont, psi
  double rd_E_PMT[2] = {};     // Piedmont, psi
  // User p-y: the curves at the top and the bottom, points (y in, p lb/in).
  std::vector<std::pair<double, double>> Curve[2];
};

// A layer of `i_Code` from `rd_Top` to `rd_Bottom` (ft) with the unit weight
// `rd_Gamma` (pcf) at both ends; the criterion's values are set by the caller.
inline Soil_Layer_Spec Make_Layer(int i_Code, double rd_Top, double rd_Bottom, double rd_Gamma) {
  Soil_Layer_Spec L;
  L.i_Code = i_Code;
  L.rd_Top = rd_Top;
  L.rd_Bottom = rd_Bottom;
  L.rd_Gamma[0] = L.rd_Gamma[1] = rd_Gamma;
  return L;
}

// One pile-head load case; US values.
struct Load_Case_Spec {
  int i_Type;         // 1 .. 5
  double rd_Value_1;  // shear lbs (types 1-3) or deflection in (types 4, 5)
  double rd_Value_2;  // moment in-lbs (1, 4), slope (2, 5), rotational stiffness in-lbs/rad (3)
  double rd_Thrust;   // lbs
};

struct Pile_Spec {
  std::string Title = "pile";
  int i_Increments = 100;
  bool b_Cyclic = false;
  int i_Cycles = 100;  // number of load cycles when cyclic
  // A change of deflections below this ends the iterations (in; the same
  // length in SI), so both unit systems stop after the same pass.
  double rd_Convergence_Tolerance = 1.0e-9;
  bool b_Layering = false;
  bool b_Print_Nodes = false;  // the full node table in the report
  // ComputeEIOnly NO: the bending stiffness of the nodes follows the
  // sections' moment-curvature curves.
  bool b_Nonlinear_EI = false;
  std::vector<Pipe_Section_Spec> Sections;
  std::vector<Soil_Layer_Spec> Layers;
  std::vector<Load_Case_Spec> Cases;
  // Tip shear curve, points (tip deflection in, shear lbs); none when empty.
  std::vector<std::pair<double, double>> Tip_Shear;
  // One distributed-load profile for all cases, points (depth ft, load lb/in).
  std::vector<std::pair<double, double>> Distributed_Load;
};

// The input file of `Pile` with every value in US customary units, or in SI
// units converted exactly (m, mm, kN, kPa, kN/m3).
std::string Pile_Input_Text(const Pile_Spec& Pile, bool b_SI);

// The shortest text that reads back as exactly `v`.
std::string Exact_Number(double v);

// What one run of a pile left: the result of QGO, its plot file read back
// and as written, its run-message file and its report.
struct Pile_Run {
  int i_Result;
  Plot_File_Contents Plot;
  std::string Messages;
  std::string Report;
  std::string Plot_Text;
};

// Writes the input file of `Pile` (US or SI) into a fresh run folder, calls
// QGO with a decimal point and reads the files back; the folder is gone.
Pile_Run Run_Pile(const Pile_Spec& Pile, bool b_SI);

// The head deflection of load case 1 in the plot file of `Run`, in or m; not
// a number when the run wrote no node of the case.
double Head_Deflection(const Pile_Run& Run);
