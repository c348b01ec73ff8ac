// Pile properties echo: sections, diameter profile, elastic properties and user curves.
#include <string>
#include <string_view>

#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/section_type_table.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"

namespace {

// Unit texts of the section blocks, built once per echo from the labels.
struct Section_Units {
  std::string Input_Length;    // ft / m: section lengths
  std::string Length;          // in / m: dimensions
  std::string Force;           // lbs / kN
  std::string Stress;          // psi / kPa
  std::string Moment;          // in-lb / kN-m
  std::string Area;            // sq. in / sq. m
  std::string Inertia;         // in^4 / m^4
  std::string Stiffness;       // lbs-in^2 / kN-m^2
  std::string Force_Per_Area;  // lbs/in^2 / kN/m^2: elastic modulus of a type-11 pole
};

// The texts are returned as strings that own their characters. The blocks pass them on as string
// views, so the returned object must outlive the printing; Print_Pile_Properties keeps it for its
// whole run.
Section_Units Units_Of_Labels() {
  const Unit_Labels_Record& U = Unit_Labels;
  Section_Units S;
  S.Input_Length = Trimmed(U.Unit_Input_Length);
  S.Length = Trimmed(U.Unit_Length);
  S.Force = Trimmed(U.Unit_Force);
  S.Stress = Trimmed(U.Unit_Stress);
  S.Moment = Trimmed(U.Unit_Moment);
  // The compound texts from here on are built from S.Length and S.Force, so both must be set
  // before this point. With in as length this gives sq. in, in^4 and, with lbs and a dash,
  // lbs-in^2.
  S.Area = "sq. " + S.Length;
  S.Inertia = S.Length + "^4";
  S.Stiffness = S.Force + std::string(Trimmed(U.Unit_Dash)) + S.Length + "^2";
  S.Force_Per_Area = S.Force + std::string(Trimmed(U.Unit_Slash)) + S.Length + "^2";
  return S;
}

// A value line of a section block: three blanks before the label.
void Section_Line(std::string_view Label, double rd_Value, std::string_view Unit) {
  Report().X(3);
  Write_Value_Line(Label, rd_Value, Unit);
}

// No blank is written between the section number and Text, so Text has to bring its own separator.
void Identification(int k, std::string_view Text) {
  Report().A("   Section ").I(k, 0).A(Text).End_Line();
}

// Zero, a negative value and NaN show as 0, since NaN > 0.0 is false. The stored capacity is not
// changed.
double Shear_Capacity_Shown(double rd_Shear) { return rd_Shear > 0.0 ? rd_Shear : 0.0; }

// Ends with the heading of the diameter table, so Write_Diameter_Rows has to follow directly.
void Write_Opening_Lines() {
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  Output_Unit& Out = Report();
  const std::string_view Feet = Trimmed(Unit_Labels.Unit_Input_Length);
  Print_Section_Heading("Pile Structural Properties and Geometry");
  Write_Integer_Value_Line("Number of pile sections defined ", Pile_Section.i_Number_of_Sections,
                           12);
  Out.A("Total length of pile ")
      .T(VALUE_COLUMN)
      .A("= ")
      .F(P.PileLength, 12, 3)
      .X(1)
      .A(Feet)
      .End_Line();
  Out.A("Depth of ground surface below top of pile")
      .T(VALUE_COLUMN)
      .A("= ")
      .F(Soil_Layer.XGroundSurface, 12, 4)
      .X(1)
      .A(Feet)
      .End_Line();
  Out.Blank_Line();
  Out.A("Pile diameters used for p-y curve computations are defined using ")
      .I(P.i_Number_of_Profile_Points, 0)
      .A(" points.")
      .End_Line();
  Out.Blank_Line();
  Out.Line_Of("p-y curves are computed using pile diameter values interpolated with depth over ");
  Out.Line_Of("the length of the pile. A summary of values of pile diameter vs. depth follows.");
  Out.Blank_Line();
  Out.Line_Of("            Depth Below           Pile    ");
  Out.Line_Of("Point        Pile Head          Diameter  ");
  if (Unit_System.b_Known) {
    Out.Line_Of(Unit_System.Pick(" No.            feet             inches   ",
                                 "               meters         millimeters "));
  }
  Out.Line_Of("-----      -------------     -------------");
}

// The loop does not check the storage itself: the caller must pass an n already limited to
// 0..MAX_PROFILE_POINTS. With n = 0 the table has a heading and no rows.
void Write_Diameter_Rows(int n) {
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  Output_Unit& Out = Report();
  for (int i = 1; i <= n; ++i) {
    Write_Integer_Field(i, 3);
    Out.X(8).F(P.Profile_Depth(i), 10, 3).X(5);
    if (Unit_System.b_Known) {
      // The factor turns the stored width into the small unit of the heading, inches or
      // millimeters: a width of 0.9 m shows as 900.00. Inches get four decimals, millimeters two.
      Out.F(P.Profile_Width(i) * Unit_System.rd_Small_Length_Per_Length, 13, Unit_System.Pick(4, 2));
    }
    // Without a unit system the row holds no diameter, but it still ends here.
    Out.End_Line();
  }
}

// The dimension lines of the concrete, steel, user-curve and micropile types.
void Write_Dimension_Lines(const Pile_Section_Data& S, const Section_Type_Traits& Type,
                           const Section_Units& U) {
  // The table of the section type pairs a label with a pointer to a member of Pile_Section_Data,
  // and S.*Line.Field reads that member from this section. An entry with a null pointer is unused
  // and is skipped, so a new dimension line belongs in the table and not here.
  for (const Section_Echo_Line& Line : Type.Echo_Lines)
    if (Line.Field != nullptr) Section_Line(Line.Label, S.*Line.Field, U.Length);
}

// Completes one user curve: the curvature from moment and bending stiffness,
// or the bending stiffness from moment and curvature. A zero divisor gives 0.
void Complete_Curve_From_EI(Pile_Section_Data& S, int t, int j) {
  const double rd_EI = S.CurveEI(t)(j);
  // Curvature is M / EI: 1.0e6 in-lb with 2.0e10 lb-in^2 gives 5.0e-5 rad/in. The result is stored
  // in the section, and a point of zero moment gets zero curvature.
  S.CurveCurvature(t)(j) = rd_EI == 0.0 ? 0.0 : S.CurveMoment(t)(j) / rd_EI;
}

// Works on the whole curve in one call, unlike the EI form above, because the first point may
// borrow the stiffness of the second, which must be computed before.
void Complete_Curve_From_Curvature(Pile_Section_Data& S, int t, int n) {
  for (int j = 1; j <= n; ++j) {
    const double rd_Curvature = S.CurveCurvature(t)(j);
    S.CurveEI(t)(j) = rd_Curvature == 0.0 ? 0.0 : S.CurveMoment(t)(j) / rd_Curvature;
  }
  // A curve that starts at the origin has no stiffness of its own there: it
  // takes the second point's, when there is a second point.
  if (n >= 2 && S.CurveEI(t)(1) == 0.0) S.CurveEI(t)(1) = S.CurveEI(t)(2);
}

// Both kinds of table use the same column order, moment, stiffness, curvature; which of the last
// two was computed is told by the heading alone. The missing column must be completed before the
// row is written.
void Write_Curve_Row(const Pile_Section_Data& S, int t, int j) {
  Write_Blanks(3);
  Write_Integer_Field(j, 4);
  Write_Blanks(7);
  Write_Real_Field(S.CurveMoment(t)(j), 20);
  Write_Blanks(5);
  Write_Real_Field(S.CurveEI(t)(j), 20);
  Write_Blanks(5);
  Write_Real_Field(S.CurveCurvature(t)(j), 20);
  Write_Blank_Line();
}

// These dashes and the widths in Write_Curve_Row belong together: the moment starts after 14
// characters in both, 3 + 5 + 6 here and 3 + 4 + 7 in the row, followed by columns of 20
// characters with 5 blanks between them.
constexpr std::string_view CURVE_DASHES =
    "   -----      --------------------     --------------------     --------------------";

// The texts of one kind of user curve table.
struct Curve_Table_Texts {
  std::string_view Count_Label;  // followed by the curve number
  std::string_view Heading;
  std::string_view Units_US;
  std::string_view Units_SI;
};

constexpr Curve_Table_Texts kMomentEITable = {
    "   Number of Moment-vs.-EI Points on Curve ",
    "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
    "    No.              in-lbs                  lb-in2                  radians/inch   ",
    "    No.            kN-meters                 kN-m2                  radians/meter   "};

constexpr Curve_Table_Texts kMomentCurvatureTable = {
    "   Number of Moment-vs.-Curvature Points on Curve ",
    "   Point         Bending Moment            Computed EI            Bending Curvature ",
    "    No.              in-lbs                   lb-in2                 radians/inch   ",
    "    No.            kN-meters                  kN-m2                 radians/meter   "};

// The point count of curve t, the table heading in the run's units and the
// rows of its first n points.
void Write_Curve_Table(const Pile_Section_Data& S, int t, int n_Stored, int n,
                       const Curve_Table_Texts& Texts) {
  Output_Unit& Out = Report();
  // Shows the stored count, which can differ from the n rows that follow: a count above
  // MAX_USER_CURVE_POINTS is shown in full while the rows stop at the limit.
  Out.A(Texts.Count_Label).I(t, 0).T(VALUE_COLUMN).A("= ").I(n_Stored, 15).End_Line();
  Out.Blank_Line();
  Out.Line_Of(Texts.Heading);
  if (Unit_System.b_Known) Out.Line_Of(Unit_System.Pick(Texts.Units_US, Texts.Units_SI));
  Out.Line_Of(CURVE_DASHES);
  for (int j = 1; j <= n; ++j) Write_Curve_Row(S, t, j);
}

// Prints the curves and also completes them: the curvature or stiffness that was not entered is
// computed and written into S. That is why S is not const, and the completed values stay in the
// section after the report is written.
void Write_User_Curves(Pile_Section_Data& S, const Section_Units& U) {
  Output_Unit& Out = Report();
  Report().X(3);
  Write_Integer_Value_Line("Number of axial thrust force values", S.i_Number_of_Curves, 12);
  // The line above shows the count as entered; the loop uses it limited to 0..MAX_USER_CURVES, so
  // that a wrong count cannot reach outside the curve arrays. The point count of a curve is
  // limited in the same way below.
  const int i_Curves = S.i_Number_of_Curves < 0                 ? 0
                       : S.i_Number_of_Curves > MAX_USER_CURVES ? MAX_USER_CURVES
                                                                : S.i_Number_of_Curves;
  for (int t = 1; t <= i_Curves; ++t) {
    Out.Blank_Line();
    Out.A("   Axial Thrust Force No. (").I(t, 0).A(")").T(VALUE_COLUMN).A("= ");
    Write_Real_Field(S.CurveThrust(t), 12);
    Out.X(1).A(U.Force).End_Line();
    const int n_Stored = S.i_Curve_Points(t);
    const int n = n_Stored < 0                       ? 0
                  : n_Stored > MAX_USER_CURVE_POINTS ? MAX_USER_CURVE_POINTS
                                                     : n_Stored;
    // The two input flags are tested independently. With neither set, just the thrust line is
    // printed; with both set, the curvature is computed first and the second block then derives
    // the stiffness from it again, and two tables appear.
    if (S.b_Input_M_EI) {
      for (int j = 1; j <= n; ++j) Complete_Curve_From_EI(S, t, j);
      Write_Curve_Table(S, t, n_Stored, n, kMomentEITable);
    }
    if (S.b_Input_M_Curvature) {
      Complete_Curve_From_Curvature(S, t, n);
      Write_Curve_Table(S, t, n_Stored, n, kMomentCurvatureTable);
    }
  }
  Out.Blank_Line().Blank_Line();
}

// Types 0 to 10, 13 and 14.
void Write_Concrete_Or_Steel_Block(int k, Pile_Section_Data& S, const Section_Type_Traits& Type,
                                   const Section_Units& U) {
  // The opening line is chosen in this order: the type's own value text if it has one, then the
  // void-core text if the type has one and the core is not filled, else the normal identification.
  // The first case has no section number in its line.
  if (!Type.Echo_Type_Value.empty()) {
    Report().A("   Section type").T(VALUE_COLUMN).A(Type.Echo_Type_Value).End_Line();
  } else if (!Type.Identification_Void_Core.empty() && !S.b_FillCoreWithConcrete) {
    Identification(k, Type.Identification_Void_Core);
  } else {
    Identification(k, Type.Identification);
  }
  Section_Line("Length of section", S.SectionLength, U.Input_Length);
  Write_Dimension_Lines(S, Type, U);
  if (Type.b_Echo_Shear)
    Section_Line("Shear capacity of section", Shear_Capacity_Shown(S.ShearCapacity), U.Force);
  // Curve tables exist just for types analysed from input curves. This call may write to S, which
  // is why the block takes the section without const.
  if (Type.Analysis == Section_Analysis_Route::Input_Curves) Write_User_Curves(S, U);
}

// Both tables are indexed by the shape number less 1, so their order must follow the SHAPE_
// constants: shape 3 reads entry 2, the circular pipe. The texts carry their own equals sign and
// padding, so the caller writes no separate one.
constexpr std::string_view kShapes11[6] = {"=     rectangular", "=   Circular Pile",
                                           "=   Circular Pipe", "= Strong H-Pile",
                                           "=   Weak H-Pile",   "= Embedded Pole"};
constexpr std::string_view kShapes12[6] = {"=     rectangular", "=        Circular",
                                           "=   Circular Pipe", "=   Strong H-Pile",
                                           "=     Weak H-Pile", "=   Embedded Pole"};

// For this shape SectionDiameter is the drilled hole, the width used by the p-y curves, while the
// ElasticWidth members hold the pole inside it. Area and inertia are those of the pole, so a
// mix-up of the two diameters would misstate either the soil resistance or the stiffness.
void Write_Embedded_Pole(const Pile_Section_Data& S, const Section_Units& U, bool b_Plastic) {
  Section_Line("Length of section", S.SectionLength, U.Input_Length);
  Section_Line("Diameter of drilled hole", S.SectionDiameter, U.Length);
  Section_Line("Diameter of pole at top of section", S.ElasticWidthTop, U.Length);
  Section_Line("Diameter of pole at bottom of section", S.ElasticWidthBottom, U.Length);
  Section_Line("Area of pole at top of section", S.AreaTop, U.Area);
  Section_Line("Area of pole area at bottom of section", S.AreaBottom, U.Area);
  Section_Line("Moment of inertia of pole at top of section", S.InertiaTop, U.Inertia);
  Section_Line("Moment of inertia of pole at bottom of section", S.InertiaBottom, U.Inertia);
  // Both texts name the same unit, as psi is lbs/in^2 and kPa is kN/m^2; the value needs no
  // conversion.
  Section_Line("Elastic modulus of pole", S.ElasticModulus,
               b_Plastic ? U.Stress : U.Force_Per_Area);
  // The stiffness is formed here for the report and not stored: 1000 in^4 with a modulus of 2.9e7
  // psi shows 2.9e10 lbs-in^2.
  Section_Line("Computed EI at top of section", S.InertiaTop * S.ElasticModulus, U.Stiffness);
  Section_Line("Computed EI at bottom of section", S.InertiaBottom * S.ElasticModulus, U.Stiffness);
  if (b_Plastic) {
    Section_Line("Plastic moment capacity at top of section", S.PlasticMomentTop, U.Moment);
    Section_Line("Plastic moment capacity at bottom of section", S.PlasticMomentBottom, U.Moment);
  }
}

// An H-pile is echoed as a section of constant size: dimensions, area, inertia and moment capacity
// come from the top values. The bottom stiffness line is the exception and reads InertiaBottom, so
// that member must be set for H-piles as well.
void Write_H_Pile(const Pile_Section_Data& S, const Section_Units& U, bool b_Plastic) {
  Section_Line("Length of section", S.SectionLength, U.Input_Length);
  Section_Line("Flange Width", S.ElasticWidthTop, U.Length);
  Section_Line("Section Depth", S.ElasticDepthTop, U.Length);
  Section_Line("Flange Thickness", S.FlangeThickness, U.Length);
  Section_Line("Web Thickness", S.WebThickness, U.Length);
  Section_Line("Section Area", S.AreaTop, U.Area);
  Section_Line("Moment of Inertia", S.InertiaTop, U.Inertia);
  Section_Line("Elastic Modulus", S.ElasticModulus, U.Stress);
  if (b_Plastic) {
    Section_Line("Plastic Moment Capacity", S.PlasticMomentTop, U.Moment);
    Section_Line("Top Elastic Bending Stiffness", S.InertiaTop * S.ElasticModulus, U.Stiffness);
    Section_Line("Bot Elastic Bending Stiffness", S.InertiaBottom * S.ElasticModulus, U.Stiffness);
  }
}

// Shapes 1 (rectangular), 2 (circular) and 3 (circular pipe).
void Write_Tapered_Shape(const Pile_Section_Data& S, const Section_Units& U, bool b_Plastic) {
  const int i_Shape = S.i_Elastic_Shape;
  Section_Line("Length of section", S.SectionLength, U.Input_Length);
  Section_Line("Width of top of section", S.ElasticWidthTop, U.Length);
  Section_Line("Width of bottom of section", S.ElasticWidthBottom, U.Length);
  // The ElasticDepth members change their meaning with the shape: wall thickness for a pipe,
  // section depth for a rectangle. A solid circle uses neither, so it gets no such lines.
  if (i_Shape == SHAPE_PIPE) {
    Section_Line("Wall Thickness at Top", S.ElasticDepthTop, U.Length);
    Section_Line("Wall Thickness at Bottom", S.ElasticDepthBottom, U.Length);
  } else if (i_Shape == SHAPE_RECTANGULAR) {
    Section_Line("Top Section Depth", S.ElasticDepthTop, U.Length);
    Section_Line("Bottom Section Depth", S.ElasticDepthBottom, U.Length);
  }
  Section_Line("Top Area", S.AreaTop, U.Area);
  Section_Line("Bottom Area", S.AreaBottom, U.Area);
  Section_Line("Moment of Inertia at Top", S.InertiaTop, U.Inertia);
  Section_Line("Moment of Inertia at Bottom", S.InertiaBottom, U.Inertia);
  Section_Line("Elastic Modulus", S.ElasticModulus, U.Stress);
  if (b_Plastic) {
    Section_Line("Plastic Moment Capacity at Top", S.PlasticMomentTop, U.Moment);
    Section_Line("Plastic Moment Capacity at Bottom", S.PlasticMomentBottom, U.Moment);
    Section_Line("Top Elastic Bending Stiffness", S.InertiaTop * S.ElasticModulus, U.Stiffness);
    Section_Line("Bot Elastic Bending Stiffness", S.InertiaBottom * S.ElasticModulus, U.Stiffness);
  }
}

// Types 11 (elastic) and 12 (elastic with a specified moment capacity).
void Write_Elastic_Block(int k, const Pile_Section_Data& S, const Section_Type_Traits& Type,
                         const Section_Units& U) {
  // Type 12 is recognised by its analysis route and not by its number; the result selects the
  // shape texts, the plastic moment lines and the shear capacities below.
  const bool b_Plastic = Type.Analysis == Section_Analysis_Route::Elastic_Plastic;
  Identification(k, Type.Identification);
  const int i_Shape = S.i_Elastic_Shape;
  // The range check protects the index into the shape tables. It also guarantees that the last
  // branch below receives shapes 1 to 3 alone. A shape outside the range prints no geometry, but a
  // type 12 section still gets its shear capacities.
  if (i_Shape >= SHAPE_RECTANGULAR && i_Shape <= SHAPE_EMBEDDED_POLE) {
    const bool b_Lower_Case = !b_Plastic && i_Shape == SHAPE_RECTANGULAR;
    Report()
        .A(b_Lower_Case ? "   Cross-sectional shape" : "   Cross-sectional Shape")
        .T(VALUE_COLUMN)
        .A((b_Plastic ? kShapes12 : kShapes11)[i_Shape - 1])
        .End_Line();
    if (i_Shape == SHAPE_EMBEDDED_POLE) {
      Write_Embedded_Pole(S, U, b_Plastic);
    } else if (i_Shape == SHAPE_H_STRONG_AXIS || i_Shape == SHAPE_H_WEAK_AXIS) {
      Write_H_Pile(S, U, b_Plastic);
    } else {
      Write_Tapered_Shape(S, U, b_Plastic);
    }
  }
  if (b_Plastic) {
    // The top capacity decides for both ends: if it is not above 0, the bottom line shows 0 too,
    // whatever ShearCapacityBottom holds.
    const bool b_Given = S.ShearCapacity > 0.0;
    Section_Line("Shear Capacity at top of section", b_Given ? S.ShearCapacity : 0.0, U.Force);
    Section_Line("Shear Capacity at bottom of section", b_Given ? S.ShearCapacityBottom : 0.0,
                 U.Force);
  }
}

// Error 27: a profile diameter that is not above 0 (a NaN included).
bool Check_Profile_Diameters(int n) {
  for (int i = 1; i <= n; ++i) {
    // The test is written for the good case, so that NaN, which fails every comparison of this
    // kind, counts as an error together with zero and negative widths.
    if (Pile_Property_Profile.Profile_Width(i) > 0.0) continue;
    static constexpr std::string_view kBlock[] = {
        "",
        "**** Input Data Error No. 27 ****",
        "",
        "Problem:  Zero values for one of the following values were entered for ",
        "          one or more values of pile diameter.",
        "",
        "Solution: NONE of these values may be zero. Correct the pile property ",
        "          data in your input data.",
        ""};
    // The same block goes to the report and to the message output before the error is raised. The
    // function returns at the first bad diameter, so several bad points give one block. With n = 0
    // nothing is checked and the result is false.
    for (Output_Unit* Unit : {&Report(), &Messages()})
      for (std::string_view Line : kBlock) Unit->Line_Of(Line);
    Report_Error("INP00027", 127);
    return true;
  }
  return false;
}

}  // namespace

// Writes the opening lines and the diameter table, then one block per section chosen by the traits
// of its type, and checks the diameters at the end. Besides printing it completes the user curves
// stored in the sections, so code that needs their computed column must run after it.
void Print_Pile_Properties() {
  Output_Unit& Out = Report();
  const Section_Units U = Units_Of_Labels();
  int n = Pile_Property_Profile.i_Number_of_Profile_Points;
  // The limited count serves both the table and the final check, so the check covers exactly the
  // points that were printed.
  n = n < 0 ? 0 : n > MAX_PROFILE_POINTS ? MAX_PROFILE_POINTS : n;
  Write_Opening_Lines();
  Write_Diameter_Rows(n);
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("Input Structural Properties for Pile Sections:");
  Out.Line_Of("----------------------------------------------");

  int i_Sections = Pile_Section.i_Number_of_Sections;
  // An upper limit is enough here: with zero or a negative number the loop does not run.
  i_Sections = i_Sections > MAX_SECTIONS ? MAX_SECTIONS : i_Sections;
  for (int k = 1; k <= i_Sections; ++k) {
    // Must be a reference: Write_User_Curves stores computed curve values through it, and a copy
    // would lose them.
    Pile_Section_Data& S = Pile_Section.Section(k);
    Out.Blank_Line();
    Out.A("Pile Section No. ").I(k, 0).A(":").End_Line();
    Out.Blank_Line();
    const Section_Type_Traits* Type = Find_Section_Type(S.i_Section_Type);
    // A section with an unknown type number prints its title line and nothing more; the sections
    // after it are still echoed.
    if (Type == nullptr) continue;
    if (Type->b_Elastic) {
      Write_Elastic_Block(k, S, *Type, U);
    } else {
      Write_Concrete_Or_Steel_Block(k, S, *Type, U);
    }
  }

  // The check stands after the echo so that the bad diameter can be seen in the table above the
  // error text. On an error the closing blank lines are left out.
  if (Check_Profile_Diameters(n)) return;
  Out.Blank_Line().Blank_Line().Blank_Line();
}
