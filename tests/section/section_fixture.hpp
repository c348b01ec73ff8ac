// Test support for the section analysis: a fresh engine, open report, and sections filled as the driver would.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "run/reset_list.hpp"
#include "section/material_curves.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_state.hpp"
#include "tests/support/temp_run_folder.hpp"

// Unit factors from US customary section units to SI section units.
constexpr double kMetresPerInch = 0.0254;
constexpr double kKilonewtonsPerKip = 4.4482216152605;
constexpr double kKilonewtonMetresPerKipInch = kKilonewtonsPerKip * kMetresPerInch;
constexpr double kTestPi = 3.141592653589793;

// One bar of a section: centre (x, y) from the section centre, area, diameter; in, in2.
struct Test_Bar {
  double x, y, rd_Area, rd_Diameter;
};

// Materials of a concrete section in US customary units (ksi).
struct Test_Concrete {
  double rd_Fc = 4.0;
  double rd_Fy = 60.0;
  double rd_Es = 29000.0;
};

// Each test starts from a freshly loaded engine with the report and message
// files open, section 1 under analysis in a lateral run. The Fill_ helpers set
// Section_Analysis_State, the section record's first dimension and the thrust
// list the way the section driver does for section types 0, 1 and 4, given the
// dimensions in US customary units and converted for an SI run.
class SectionFixture : public testing::Test {
 public:
  void SetUp() override {
    Reset_Run_State();
    Run_Files.Report.Open((Folder.Path() / "report.out").string(), Decimal_Symbol::Point);
    Run_Files.Messages.Open((Folder.Path() / "run.msg").string(), Decimal_Symbol::Point);
    Use_Units(UNITS_US);
    Run_State.i_Section_Number = 1;
    Pile_Section.i_Number_of_Sections = 1;
    Analysis_Options.i_Analysis_Type = ANALYSIS_LATERAL;
  }
  void TearDown() override { Run_Files.Reset(); }

  void Use_Units(int i_Units) {
    i_Test_Units = i_Units;
    Analysis_Options.IUNITS = i_Units;
    Set_Unit_Labels(i_Units);
  }
  bool SI() const { return i_Test_Units == UNITS_SI; }
  double Length(double rd_In) const { return SI() ? rd_In * kMetresPerInch : rd_In; }
  double Area(double rd_In2) const { return Length(Length(rd_In2)); }
  double Stress(double rd_Ksi) const { return SI() ? rd_Ksi * KPA_PER_KSI : rd_Ksi; }
  double Force(double rd_Kips) const { return SI() ? rd_Kips * kKilonewtonsPerKip : rd_Kips; }

  // Sizes, codes and labels of every section (driver steps 1, 4 and 5).
  void Fill_Common(int i_Section_Type) {
    Section_Analysis_State_Record& S = Section_Analysis_State;
    S.NumSlices = 100;
    S.NumSlicesReal = 100.0;
    S.MaxCurvatureSteps = 150;
    S.Pi = 3.141592653589793;
    S.SectionUnits = SI() ? 2 : 1;
    S.LoadingAngle = 0.0;
    S.ConcreteModel = 2;
    S.b_PrestressBlockPrinted = false;
    const char* kUS[] = {"in", "ksi", "kips", "rad/in", "sq. in.", "in^4"};
    const char* kSI[] = {"m", "kPa", "kN", "rad/m", "sq. m", "m^4"};
    for (int i = 1; i <= SECTION_LABEL_COUNT; ++i)
      S.Section_Unit_Labels(i).Assign(SI() ? kSI[i - 1] : kUS[i - 1]);
    Unit_Labels.Unit_Moment_Wide.Assign(SI() ? "kN-m" : "in-kip");
    Pile_Section.Section(Run_State.i_Section_Number).i_Section_Type = i_Section_Type;
  }

  void Fill_Concrete(const Test_Concrete& m) {
    Section_Analysis_State_Record& S = Section_Analysis_State;
    S.Fc = Stress(m.rd_Fc);
    S.BarFy = Stress(m.rd_Fy);
    S.BarEs = Stress(m.rd_Es);
    S.CoreConcreteModel = 1;
    S.ReinforcementType = REINFORCEMENT_BARS;
    S.AggregateSize = Length(0.75);
    S.CasingE = S.CasingFy = S.CasingThickness = 0.0;
  }

  // Bars and the axial capacities of a reinforced concrete section of gross area Ag (in2).
  void Fill_Bars(const std::vector<Test_Bar>& Bars, double rd_Gross_Area, const Test_Concrete& m) {
    Section_Analysis_State_Record& S = Section_Analysis_State;
    S.NumBars = static_cast<int>(Bars.size());
    double rd_Steel = 0.0;
    for (int b = 1; b <= S.NumBars; ++b) {
      const Test_Bar& Bar = Bars[b - 1];
      S.BarX(b) = Length(Bar.x);
      S.BarY(b) = Length(Bar.y);
      S.BarAreas(b) = Area(Bar.rd_Area);
      S.BarDiameter(b) = Length(Bar.rd_Diameter);
      rd_Steel += Bar.rd_Area;
    }
    S.SingleBarArea = Bars.empty() ? 0.0 : Area(Bars[0].rd_Area);
    S.TotalBarArea = Area(rd_Steel);
    // Capacities of the kind the axial capacity routine gives, in kips.
    S.Pn_Compression = Force(0.85 * m.rd_Fc * (rd_Gross_Area - rd_Steel) + m.rd_Fy * rd_Steel);
    S.Pn_Tension = Force(-m.rd_Fy * rd_Steel);
    // Tension that takes the concrete to its fracture strain, bars included.
    const double Ec = 57.0 * std::sqrt(1000.0 * m.rd_Fc);
    const double Fr = -0.0075 * std::sqrt(1000.0 * m.rd_Fc);
    const double e0 = 1.7 * m.rd_Fc / Ec;
    const double rd_Fracture = -e0 * (1.0 - std::sqrt(1.0 + Fr / m.rd_Fc));
    S.P_Cracking = Force((m.rd_Es * rd_Steel + Ec * (rd_Gross_Area - rd_Steel)) * rd_Fracture);
  }

  // Section type 0: rectangle of depth h (bending direction) and width b, in.
  void Fill_Rectangle(double h, double b, const std::vector<Test_Bar>& Bars,
                      const Test_Concrete& m = {}) {
    Section_Analysis_State_Record& S = Section_Analysis_State;
    Fill_Common(0);
    S.Section_Kind = KIND_RECTANGLE;
    S.Prestress_Shape_Code = 1;
    S.SectionDimension1 = Length(h);
    S.SectionDimension2 = Length(b);
    Pile_Section.Section(Run_State.i_Section_Number).SectionDiameter = Length(h);
    Fill_Concrete(m);
    Fill_Bars(Bars, h * b, m);
  }

  // Section type 1: drilled shaft of diameter D, in.
  void Fill_Circle(double D, const std::vector<Test_Bar>& Bars, const Test_Concrete& m = {}) {
    Section_Analysis_State_Record& S = Section_Analysis_State;
    Fill_Common(1);
    S.Section_Kind = KIND_CIRCLE;
    S.Prestress_Shape_Code = 2;
    S.SectionDimension1 = Length(D);
    Pile_Section.Section(Run_State.i_Section_Number).SectionDiameter = Length(D);
    Fill_Concrete(m);
    Fill_Bars(Bars, kTestPi * D * D / 4.0, m);
  }

  // Section type 4: steel pipe of outer diameter D and wall t (in), Fy and E in ksi.
  void Fill_Pipe(double D, double t, double rd_Fy, double rd_E) {
    Section_Analysis_State_Record& S = Section_Analysis_State;
    Fill_Common(4);
    S.Section_Kind = KIND_PIPE;
    S.Prestress_Shape_Code = 5;
    S.SectionDimension1 = Length(D);
    Pile_Section.Section(Run_State.i_Section_Number).SectionDiameter = Length(D);
    S.ConcreteModel = 1;
    S.CoreConcreteModel = 1;
    S.ReinforcementType = REINFORCEMENT_NONE;
    S.CasingThickness = Length(t);
    S.CasingFy = Stress(rd_Fy);
    S.CasingE = Stress(rd_E);
    // The record holds psi in US customary input; the analysis divides by 1000.
    S.PipeFy = SI() ? Stress(rd_Fy) : 1000.0 * rd_Fy;
    S.PipeE = SI() ? Stress(rd_E) : 1000.0 * rd_E;
    const double rd_Steel = kTestPi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t));
    S.PipeArea = Area(rd_Steel);
    S.PipeHalfDiameter = Length(D / 2.0);
    S.NumBars = 0;
    S.Pn_Compression = Force(rd_Fy * rd_Steel);
    S.Pn_Tension = Force(-rd_Fy * rd_Steel);
  }

  // The section's thrust list (kips, converted in SI runs).
  void Use_Thrusts(const std::vector<double>& Kips) {
    Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
    C.MC_NumThrusts = static_cast<int>(Kips.size());
    Axial_Thrust_List.i_Number_of_Axial_Thrusts = C.MC_NumThrusts;
    for (int t = 1; t <= MAX_SECTION_THRUSTS; ++t) {
      const double P = t <= C.MC_NumThrusts ? Force(Kips[t - 1]) : 0.0;
      C.MC_Thrust(t) = P;
      Axial_Thrust_List.rd_Axial_Thrust_List(t) = P;
    }
  }

  static void Run_Moment_Curvature() {
    int i_Mode = 1;
    Compute_Moment_Curvature(i_Mode);
  }

  std::string Report_Text() {
    Run_Files.Close_All();
    return Folder.Read_File("report.out");
  }

  int i_Test_Units = UNITS_US;
  Temp_Run_Folder Folder;
};
