// Test support: a lateral-analysis input file written from a pile description, in US or SI units.
#include "tests/support/pile_input.hpp"

#include <cmath>
#include <cstdio>

#include "run/quarn.h"
#include "tests/support/temp_run_folder.hpp"

namespace {

// Turns one pile description, held in US units, into input text for either unit system, so that
// both runs describe the same pile. Unit_Writer converts each number on its way out and prints it
// with full precision, and the helpers for layers and load cases build their records through it.
// Run_Pile writes that text into a temporary folder, calls QGO and reads the resulting files back
// into one structure.
constexpr double kPsi = kPoundToKilonewton / (kInchToMetre * kInchToMetre);                 // kPa
constexpr double kPsf = kPoundToKilonewton / (kFootToMetre * kFootToMetre);                 // kPa
constexpr double kPcf = kPoundToKilonewton / (kFootToMetre * kFootToMetre * kFootToMetre);  // kN/m3
constexpr double kPci = kPsi / kInchToMetre;                                                // kN/m3
constexpr double kPoundPerInch = kPoundToKilonewton / kInchToMetre;                         // kN/m

// Writes values in the units of one run.
struct Unit_Writer {
  bool b_SI;
  std::string Feet(double v) const { return Exact_Number(b_SI ? v * kFootToMetre : v); }
  std::string Inches(double v) const { return Exact_Number(b_SI ? v * kInchToMetre : v); }
  // Takes inches, as the description holds them, and gives millimetres only in SI: 24 becomes
  // 609.6, while a US run keeps 24.
  std::string Millimetres(double in) const {
    return Exact_Number(b_SI ? in * kInchToMetre * 1000.0 : in);
  }
  std::string Pounds(double v) const { return Exact_Number(b_SI ? v * kPoundToKilonewton : v); }
  std::string Inch_Pounds(double v) const {
    return Exact_Number(b_SI ? v * kPoundToKilonewton * kInchToMetre : v);
  }
  std::string Psi(double v) const { return Exact_Number(b_SI ? v * kPsi : v); }
  std::string Psf(double v) const { return Exact_Number(b_SI ? v * kPsf : v); }
  std::string Pcf(double v) const { return Exact_Number(b_SI ? v * kPcf : v); }
  std::string Pci(double v) const { return Exact_Number(b_SI ? v * kPci : v); }
  std::string Pound_Per_Inch(double v) const {
    return Exact_Number(b_SI ? v * kPoundPerInch : v);
  }
};

// Writes the layer's code and depths, then one set of properties for index 0 and one for index 1.
// The code decides which fields are written and in what order, and fields a code does not use are
// ignored.
std::string Layer_Records(const Soil_Layer_Spec& L, const Unit_Writer& U) {
  std::string s = std::to_string(L.i_Code) + " " + U.Feet(L.rd_Top) + " " + U.Feet(L.rd_Bottom) +
                  "\n";
  auto N = [](double v) { return Exact_Number(v); };
  for (int j = 0; j < 2; ++j) {
    const std::string Gamma = U.Pcf(L.rd_Gamma[j]);
    // The common beginning of the records for codes 1 to 5; codes 2, 3 and 5 append one more
    // value.
    const std::string Clay = Gamma + " " + U.Psf(L.rd_Strength[j]) + " " + N(L.rd_Eps50[j]);
    switch (L.i_Code) {
      case 1:
      case 4:
        s += Clay + "\n";
        break;
      case 2:
        s += Clay + " " + N(L.rd_J[j]) + "\n";
        break;
      case 3:
      case 5:
        s += Clay + " " + U.Pci(L.rd_k[j]) + "\n";
        break;
      case 6:
      case 7:
        // For these codes rd_Strength is written as it stands, the same number in both unit
        // systems, unlike the stress it is for the clay codes.
        s += Gamma + " " + N(L.rd_Strength[j]) + " " + U.Pci(L.rd_k[j]) + "\n";
        break;
      case 8:
        s += Gamma + "\n";
        break;
      case 9:
        s += Gamma + " " + N(L.rd_SPT_N[j]) + " " + U.Psf(L.rd_Residual[j]) + " " +
             N(L.rd_Eps50[j]) + "\n";
        break;
      case 10:
        s += Gamma + " " + U.Psi(L.rd_qu[j]) + " " + U.Psi(L.rd_Eir[j]) + " " + N(L.rd_RQD[j]) +
             " " + N(L.rd_k_rm[j]) + "\n";
        break;
      case 11:
        s += Gamma + " " + U.Psi(L.rd_qu[j]) + "\n";
        break;
      case 12:
        // All four test values are written whatever i_Field_Test says, so the record keeps a fixed
        // number of fields.
        s += Gamma + " " + std::to_string(L.i_Field_Test[j]) + " " + N(L.rd_SPT_N[j]) + " " +
             U.Psi(L.rd_qc[j]) + " " + U.Psi(L.rd_E_DMT[j]) + " " + U.Psi(L.rd_E_PMT[j]) + "\n";
        break;
      case 13:
        s += Gamma + " " + U.Psi(L.rd_qu[j]) + " " + std::to_string(L.i_Rock_Type[j]) + " " +
             N(L.rd_Poisson[j]) + " " + N(L.rd_GSI[j]) + " " + U.Psi(L.rd_Ei[j]) + " " +
             U.Psi(L.rd_Em[j]) + "\n";
        break;
      case 14:
        s += Gamma + " " + U.Psi(L.rd_qc[j]) + "\n";
        break;
      case 15:
        s += Gamma + " " + U.Psf(L.rd_Strength[j]) + " " + N(L.rd_Phi[j]) + " " +
             N(L.rd_Eps50[j]) + " " + U.Pci(L.rd_k[j]) + "\n";
        break;
      case 16:
        s += Gamma + " " + U.Pci(L.rd_k[j]) + "\n";
        break;
      case 17:
        // The point count comes first and is taken from the curve itself, so the two curves of a
        // layer may differ in length.
        s += Gamma + " " + std::to_string(L.Curve[j].size()) + "\n";
        for (const auto& [y, p] : L.Curve[j]) s += U.Inches(y) + " " + U.Pound_Per_Inch(p) + "\n";
        break;
      // An unknown code leaves only the line with code and depths, without property records.
      default:
        break;
    }
  }
  return s;
}

// Head values by type: shear or deflection, then moment, slope or stiffness.
std::string Case_Record(int c, const Load_Case_Spec& C, const Unit_Writer& U) {
  // Types from 4 on prescribe a deflection as the first value, the lower ones a shear. The second
  // value is chosen separately: type 4 pairs a deflection with a moment, type 2 a shear with a
  // slope.
  const bool b_Deflection = C.i_Type >= 4;
  std::string s = std::to_string(c) + " " + std::to_string(C.i_Type) + " " +
                  (b_Deflection ? U.Inches(C.rd_Value_1) : U.Pounds(C.rd_Value_1)) + " ";
  if (C.i_Type == 1 || C.i_Type == 4 || C.i_Type == 3) {
    // Radians have no unit of their own, so a stiffness converts with the same factor as a moment.
    s += U.Inch_Pounds(C.rd_Value_2);  // moment, or moment per radian
  } else {
    // A slope is a ratio of lengths and is the same number in both systems.
    s += Exact_Number(C.rd_Value_2);  // slope
  }
  return s + " " + U.Pounds(C.rd_Thrust) + " 1\n";
}

}  // namespace

std::string Exact_Number(double v) {
  char Text[40];
  // 17 significant digits are enough for a double to be read back unchanged, so 0.1 is written as
  // 0.10000000000000001. The longest result has 24 characters and fits the buffer.
  std::snprintf(Text, sizeof Text, "%.17g", v);
  return Text;
}

// Builds the blocks in a fixed order: options, sections, tip shear, soil layers, loading. Tip
// shear and distributed load each appear in two places, a switch among the options and the data
// further down, and both places test the same vector so that they agree.
std::string Pile_Input_Text(const Pile_Spec& Pile, bool b_SI) {
  const Unit_Writer U{b_SI};
  std::string s = "QUARNP9\nTITLE\n" + Pile.Title + "\n\n\n\n\nOPTIONS\n";
  s += b_SI ? "Units SI\n" : "Units USCS\n";
  s += Pile.b_Layering ? "UseLayeringCorrection YES\n" : "UseLayeringCorrection NO\n";
  // The line with the number of cycles belongs to cyclic loading only.
  s += Pile.b_Cyclic ? "Loading CYCLIC\n" + std::to_string(Pile.i_Cycles) + "\n" : "Loading STATIC\n";
  if (Pile.b_Print_Nodes) s += "PrintSummaryOnly NO\n1\n";
  if (Pile.b_Nonlinear_EI) s += "ComputeEIOnly NO\n";
  if (!Pile.Tip_Shear.empty()) s += "UseTipShear YES\n";
  if (!Pile.Distributed_Load.empty()) s += "UseDistributedLoading ONE\n";
  // The deflection limit and the tolerance are lengths and are converted too: 200 in is written as
  // 5.08 m, so both runs stop at the same physical size.
  s += "NumberPileIncrements\n" + std::to_string(Pile.i_Increments) +
       "\nIterationsLimit\n500\nMaxDeflectionLimit\n" + U.Inches(200.0) +
       "\nConvergenceTolerance\n" + U.Inches(Pile.rd_Convergence_Tolerance) + "\nEND OPTIONS\n";
  s += "SECTIONS\n" + std::to_string(Pile.Sections.size()) + "\n";
  for (std::size_t k = 0; k < Pile.Sections.size(); ++k) {
    const Pipe_Section_Spec& S = Pile.Sections[k];
    // Sections are numbered from 1 in the file, though the vector counts from 0; lengths go out in
    // feet or metres, diameter and wall in inches or millimetres.
    s += std::to_string(k + 1) + "\n4\n" + U.Feet(S.rd_Length) + "\n0.0\n" +
         U.Millimetres(S.rd_Diameter) + "\n" + U.Millimetres(S.rd_Wall) + "\n" + U.Psi(S.rd_Yield) +
         "\n" + U.Psi(S.rd_Modulus) + "\n";
  }
  if (!Pile.Tip_Shear.empty()) {
    s += "TIP SHEAR\n" + std::to_string(Pile.Tip_Shear.size()) + "\n";
    int k = 0;
    for (const auto& [y, V] : Pile.Tip_Shear) {
      s += std::to_string(++k) + " " + U.Inches(y) + " " + U.Pounds(V) + "\n";
    }
  }
  s += "SOIL LAYERS\n" + std::to_string(Pile.Layers.size()) + "\n";
  for (const Soil_Layer_Spec& L : Pile.Layers) s += Layer_Records(L, U);
  s += "LOADING\n" + std::to_string(Pile.Cases.size()) + "\n";
  for (std::size_t c = 0; c < Pile.Cases.size(); ++c) s += Case_Record(int(c) + 1, Pile.Cases[c], U);
  // The distributed load has no heading of its own: its count and points follow directly after the
  // load cases.
  if (!Pile.Distributed_Load.empty()) {
    s += std::to_string(Pile.Distributed_Load.size()) + "\n";
    int k = 0;
    for (const auto& [x, q] : Pile.Distributed_Load) {
      s += std::to_string(++k) + " " + U.Feet(x) + " " + U.Pound_Per_Inch(q) + "\n";
    }
  }
  return s + "END\n";
}

double Head_Deflection(const Pile_Run& Run) {
  // Looks at load case 1 only and takes its first node. Without nodes the result is NaN, which
  // fails any comparison for equality or closeness instead of passing as a zero deflection.
  const auto Nodes = Run.Plot.Nodes_Of_Case(1);
  return Nodes.empty() ? std::nan("") : Nodes[0]->Values[1];
}

Pile_Run Run_Pile(const Pile_Spec& Pile, bool b_SI) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Pile_Input_Text(Pile, b_SI));
  Pile_Run Run;
  // The files are read whatever QGO returns, so a test can examine the messages of a failed run as
  // well; checking i_Result is left to the caller.
  Run.i_Result = QGO(0, 0);
  Run.Plot = Read_Plot_File(Folder.Path() / "run.plot");
  Run.Messages = Folder.Read_File("run.msg");
  Run.Report = Folder.Read_File("run.out");
  Run.Plot_Text = Folder.Read_File("run.plot");
  return Run;
}
