// Test support: reads a plot output file back into numbers and checks its record grammar and order.
#include "tests/support/plot_file_reader.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <sstream>

namespace {

constexpr int TAG_COLUMN = 105;          // 1-based column of the tag
constexpr int WIDE_TAG_COLUMN = 121;     // the Line 15 tag follows 120 columns of values
constexpr int INTEGER_WIDTH = 5;
constexpr int REAL_WIDTH = 15;
constexpr int GAP_WIDTH = 10;            // the blanks between the integer and the reals of Line 4

enum class Units { Both, US, SI };

// One form of a record: its value fields ('I' I5, 'E' E15.7, '_' ten blanks)
// and its tag, where "{n}" is an integer in minimal width and "{3}" one in
// three columns.
struct Record_Form {
  // The text between "Line " and the next blank, colon or parenthesis of the tag, such as 4acd.
  // Several forms may share a kind; Parse_Line then tries them in table order.
  std::string Kind;
  std::string Fields;
  std::string Tag;
  Units Unit_System;
};

// The Line 7 and Line 8 texts of the p-y criteria.
struct Criterion_Texts {
  // Each text ends with a blank because Build_Forms appends "{n}" for the curve number directly to
  // it.
  std::string Line7_US, Line7_SI;
  // One entry per wording a criterion can print; stiff clay with free water has two, for static
  // and cyclic loading.
  std::vector<std::string> Line8_US, Line8_SI;
  bool b_Two_Directions;
};

// The texts are compared character for character, uneven blanks and commas included, so tidying
// one here makes the reader refuse the lines that carry it.
const std::vector<Criterion_Texts>& Criteria() {
  static const std::vector<Criterion_Texts> Table = {
      {"Soft clay p-y curve depth (in), no. p-y points on curve no. ",
       "Soft clay p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for soft clay"}, {"y(m),  p(kN/m),  for soft clay"}, true},
      {"API soft clay p-y curve depth (in), no. points on p-y curve no. ",
       "API soft clay p-y curve depth (m), no. points on p-y curve no. ",
       {"y(in), p(lb/in), for API soft clay"}, {"y(m),  p(kN/m),  for API soft clay"}, true},
      {"Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
       "Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for static stiff clay w/free water",
        "y(in), p(lb/in), for cyclic stiff clay w/free water"},
       {"y(m),  p(kN/m),  for static stiff clay w/free water",
        "y(m),  p(kN/m),  for cyclic stiff clay w/free water"},
       true},
      {"Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
       "Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for stiff clay w/o water"}, {"y(m),  p(kN/m),  for stiff clay w/o water"},
       true},
      {"Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
       "Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for stiff clay w/o water with k"},
       {"y(m),  p(kN/m),  for stiff clay w/o water with k"}, true},
      {"Reese sand p-y curve depth (in), no. p-y points on curve no. ",
       "Reese sand p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for sand"}, {"y(m),  p(kN/m),  for sand"}, true},
      {"API sand p-y curve depth (in), no. p-y points on curve no. ",
       "API sand p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for API sand"}, {"y(m),  p(kN/m),  for API sand"}, true},
      {"p-y curve depth in liquefied sand, no. p-y points on curve no. ",
       "p-y curve depth in liquefied sand, no. p-y points on curve no. ",
       {"y(in), p(lb/in), for liquefied sand"}, {"y(m),  p(kN/m),  for liquefied sand"}, false},
      {"p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
       "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
       {"y(in), p(lb/in), hybrid model for liquefied sand"},
       {"y(m), p(kN/m), hybrid model for liquefied sand"}, false},
      {"Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
       "Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for cemented c-phi"}, {"y(m),  p(kN/m),  for cemented c-phi"}, true},
      {"User-input p-y curve depth (in), no. p-y points on curve no. ",
       "User-input p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for user-input p-y curve"}, {"y(m),  p(kN/m),  for user-input p-y curve"},
       false},
      {"Weak rock p-y curve depth (in), no. p-y points on curve no. ",
       "Weak rock p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for weak rock"}, {"y(m),  p(kN/m),  for weak rock"}, false},
      {"Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
       "Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for vuggy limestone rock"}, {"y(m),  p(kN/m),  for vuggy limestone rock"},
       false},
      {"Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
       "Massive rock p-y curve depth (m), no. p-y points on curve no. ",
       {"y (in), p (lb/in), for Massive Rock"}, {"y (m),  p (kN/m),  for Massive Rock"}, false},
      {"Loess p-y curve depth (in), no. p-y points on curve no. ",
       "Loess p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for Loess"}, {"y(m),  p(kN/m),  for Loess"}, false},
      {"Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
       "Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for Piedmont residual soil"},
       {"y(m),  p(kN/m),  for Piedmont residual soil"}, false},
      {"elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
       "elastic subgrade p-y curve depth (m), no. p-y points on curve no. ",
       {"y(in), p(lb/in), for elastic subgrade"}, {"y(m),  p(kN/m),  for elastic subgrade"}, false},
  };
  return Table;
}

// The layer name of a Line 7 text: what precedes " p-y curve depth".
std::string Layer_Name(const std::string& Line7) {
  return Line7.substr(0, Line7.find(" p-y curve depth"));
}

std::vector<Record_Form> Build_Forms() {
  std::vector<Record_Form> F = {
      {"1", "III", "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F", Units::Both},
      {"2", "I", "Line 2 : Total number of sections", Units::Both},
      {"3a", "I", "Line 3a : Number of axial thrusts for conventional analysis", Units::Both},
      {"3b", "I", "Line 3b : Number of axial thrusts for input M-EI section", Units::Both},
      {"3c", "I", "Line 3c : Number of axial thrusts for LRFD analyses", Units::Both},
      {"3d", "I", "Line 3d : Number of axial thrusts for EI-only computations", Units::Both},
      {"3e", "I", "Line 3e : Number of axial thrusts for elastic section", Units::Both},
      {"3f", "I", "Line 3f : Number of axial thrusts for elastic-plastic section", Units::Both},
      {"4acd", "I_EE",
       "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
       "Section {n}, Thrust {n}",
       Units::US},
      {"4acd", "I_EE",
       "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
       "Section {n}, Thrust {n}",
       Units::SI},
      {"4b", "I_EE",
       "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
       "(in-kips), Section {n}",
       Units::US},
      {"4b", "I_EE",
       "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
       "(kN-m), Section {n}",
       Units::SI},
      {"4e", "I_EE",
       "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
       "(in-kips) for linear EI pile at top of section",
       Units::US},
      {"4e", "I_EE",
       "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) "
       "for linear EI pile at top of section",
       Units::SI},
      {"4f", "I_EE",
       "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at "
       "top of section",
       Units::US},
      {"4f", "I_EE",
       "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top "
       "of section",
       Units::SI},
      {"5acd", "EEE",
       "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#={n}, "
       "AxLd#={n}, CurvPnt#={n}",
       Units::US},
      {"5acd", "EEE",
       "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={n}, AxLd#={n}, "
       "CurvPnt#={n}",
       Units::SI},
      {"5b", "EEE",
       "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#={n}, "
       "AxLd#={n}, CurvPnt#={n}",
       Units::US},
      {"5b", "EEE",
       "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#={n}, "
       "AxLd#={n}, CurvPnt#={n}",
       Units::SI},
      {"5e", "EEE",
       "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#={n}, "
       "AxLd#={n}, CurvPnt#={n}",
       Units::US},
      {"5e", "EEE",
       "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={n}, "
       "AxLd#={n}, CurvPnt#={n}",
       Units::SI},
      {"5f", "EEE",
       "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#={n}, "
       "AxLd#={n}, Pnt#={n}",
       Units::US},
      {"5f", "EEE",
       "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={n}, "
       "AxLd#={n}, Pnt#={n}",
       Units::SI},
      {"6", "I", "Line 6 : number of output p-y curves", Units::Both},
      {"7", "EI", "Line 7:  p-y curve depth, no. p-y points", Units::Both},
      {"9", "III", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI", Units::Both},
      {"10", "EEEEEE",
       "Line 10({3}) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)", Units::US},
      {"10", "EEEEEE", "Line 10({3}) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)",
       Units::SI},
      {"11", "I", "Line 11: Num. points on Ytop vs. Length curve for load case {n}", Units::Both},
      {"11", "I", "Line 11: Num. points on Ytop vs. Length curve for LRFD load case {n}",
       Units::Both},
      {"11a", "I", "Line 11a: Num. points on Ytop vs. pile length curve for load case {n}",
       Units::Both},
      {"12", "EEEE", "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)",
       Units::US},
      {"12", "EEEE", "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)",
       Units::SI},
      {"11b", "I", "Line 11b: Num. points on Ytop vs. pile length curve for load case {n}",
       Units::Both},
      {"13", "EEEEE",
       "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)",
       Units::US},
      {"13", "EEEEE",
       "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)",
       Units::SI},
      {"14", "I", "Line 14: Number of stiffness matrix K-values computed", Units::Both},
      {"15", "EEEEEEEE", "  Line 15: V, M, K22, K23, K32, K33, ytop, theta", Units::Both},
      {"16", "III",
       "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, "
       "pushover BC type",
       Units::Both},
      {"16", "III", "Line 16: Number pushover steps computed, pushover BC type", Units::Both},
      {"17", "IIEEEEEE",
       "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), "
       "X MaxV(ft",
       Units::US},
      {"17", "IIEEEEEE",
       "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), "
       "X MaxV(m)",
       Units::SI},
      {"17a", "IEEE",
       "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept", Units::US},
      {"17a", "IEEE",
       "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept", Units::SI},
      {"18", "EEEE",
       "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)", Units::US},
      {"18", "EEEE", "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)",
       Units::SI},
      {"18", "IEE", "Line 18: Number of buckling points computed, Vtop, Mtop", Units::Both},
  };
  for (const Criterion_Texts& C : Criteria()) {
    F.push_back({"7", "EI", "Line 7:  " + C.Line7_US + "{n}", Units::US});
    F.push_back({"7", "EI", "Line 7:  " + C.Line7_SI + "{n}", Units::SI});
    if (C.b_Two_Directions) {
      for (const char* Sign : {"(+) ", "(-) "}) {
        // EII adds the direction integer after the point count; Order_Check tells signed curves
        // from unsigned ones by these three values.
        F.push_back({"7", "EII",
                     std::string("Line 7:  ") + Sign + Layer_Name(C.Line7_US) +
                         " p-y curve depth (in), no. p-y points on curve no. {n}",
                     Units::US});
        F.push_back({"7", "EII",
                     std::string("Line 7:  ") + Sign + Layer_Name(C.Line7_SI) +
                         " p-y curve depth (m), no. p-y points on curve no. {n}",
                     Units::SI});
      }
    }
    for (const std::string& Text : C.Line8_US) F.push_back({"8", "EE", "Line 8({n}): " + Text, Units::US});
    for (const std::string& Text : C.Line8_SI) F.push_back({"8", "EE", "Line 8({n}): " + Text, Units::SI});
  }
  return F;
}

const std::vector<Record_Form>& Forms() {
  // Built on the first call and shared afterwards, since Parse_Line walks the table for each line.
  static const std::vector<Record_Form> All = Build_Forms();
  return All;
}

// An integer right-justified in its field: blanks, an optional minus, digits.
bool Parse_Integer_Field(std::string_view Field, long& v) {
  std::size_t k = 0;
  while (k < Field.size() && Field[k] == ' ') ++k;
  std::string_view Rest = Field.substr(k);
  // A blank field is refused rather than read as zero.
  if (Rest.empty()) return false;
  static const std::regex Integer("-?[0-9]+");
  const std::string Text(Rest);
  // The match covers the whole rest of the field, so "   12" gives 12, while "12   " fails on its
  // trailing blanks and "  +12" on its plus sign.
  if (!std::regex_match(Text, Integer)) return false;
  v = std::strtol(Text.c_str(), nullptr, 10);
  return true;
}

// An E15.7 field: 0.ddddddd with E and a two-digit exponent, or a signed
// three-digit exponent without the letter; infinities and NaN as text.
bool Parse_Real_Field(std::string_view Field, double& v) {
  std::size_t k = 0;
  while (k < Field.size() && Field[k] == ' ') ++k;
  const std::string Text(Field.substr(k));
  if (Text == "Infinity") {
    v = std::numeric_limits<double>::infinity();
    return true;
  }
  if (Text == "-Infinity") {
    v = -std::numeric_limits<double>::infinity();
    return true;
  }
  if (Text == "NaN") {
    v = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  // Group 2 holds a two-digit exponent after E, group 3 a signed three-digit one without the
  // letter. The mantissa must be 0 and exactly seven decimals, so "1.2345670E+01" is refused.
  static const std::regex Real("(-?0\\.[0-9]{7})(?:E([+-][0-9]{2})|([+-][0-9]{3}))");
  std::smatch m;
  if (!std::regex_match(Text, m, Real)) return false;
  const std::string Exponent = m[2].matched ? m[2].str() : m[3].str();
  // The letter is put back because strtod needs it: "0.1234567-100" becomes "0.1234567e-100".
  // strtod uses the decimal point of the current C locale, which has to be a period here.
  v = std::strtod((m[1].str() + "e" + Exponent).c_str(), nullptr);
  return true;
}

// Walks the letters of Fields and cuts one fixed-width column range for each: "I_EE" reads columns
// 1-5, skips 6-15, and reads 16-30 and 31-45. On failure Fault names the place, and Values may
// already hold the fields before it.
bool Parse_Fields(std::string_view Area, const std::string& Fields, std::vector<double>& Values,
                  std::string& Fault) {
  Values.clear();
  std::size_t k = 0;
  for (char f : Fields) {
    const std::size_t w = f == 'I' ? INTEGER_WIDTH : f == 'E' ? REAL_WIDTH : GAP_WIDTH;
    // substr would shorten a field that runs past the end without complaint, so the width is
    // tested first.
    if (k + w > Area.size()) {
      Fault = "the values do not fill their fields";
      return false;
    }
    const std::string_view Field = Area.substr(k, w);
    if (f == 'I') {
      long v = 0;
      if (!Parse_Integer_Field(Field, v)) {
        Fault = "no I5 integer in columns " + std::to_string(k + 1) + "-" + std::to_string(k + w);
        return false;
      }
      Values.push_back(static_cast<double>(v));
    } else if (f == 'E') {
      double v = 0.0;
      if (!Parse_Real_Field(Field, v)) {
        Fault = "no E15.7 value in columns " + std::to_string(k + 1) + "-" + std::to_string(k + w) +
                ": \"" + std::string(Field) + "\"";
        return false;
      }
      Values.push_back(v);
    } else if (Field.find_first_not_of(' ') != std::string_view::npos) {
      Fault = "columns " + std::to_string(k + 1) + "-" + std::to_string(k + w) + " are not blank";
      return false;
    }
    k += w;
  }
  // The unused columns up to the tag must be blank, which also catches a record with more values
  // than its form has.
  if (Area.substr(k).find_first_not_of(' ') != std::string_view::npos) {
    Fault = "text after the last value field, before the tag";
    return false;
  }
  return true;
}

// The tag against a form's tag: "{n}" takes an integer in minimal width,
// "{3}" one right-justified in three columns.
bool Match_Tag(std::string_view Tag, std::string_view Pattern, std::vector<long>& Numbers) {
  Numbers.clear();
  // t runs along the tag and p along the pattern. They advance together on literal text and by
  // different amounts on a placeholder.
  std::size_t t = 0, p = 0;
  while (p < Pattern.size()) {
    if (Pattern.substr(p, 3) == "{n}") {
      std::size_t e = t;
      if (e < Tag.size() && Tag[e] == '-') ++e;
      const std::size_t i_Digits = e;
      while (e < Tag.size() && Tag[e] >= '0' && Tag[e] <= '9') ++e;
      // A placeholder needs at least one digit; a lone minus sign is not a number.
      if (e == i_Digits) return false;
      if (Tag[i_Digits] == '0' && e - i_Digits > 1) return false;  // not minimal width
      Numbers.push_back(std::strtol(std::string(Tag.substr(t, e - t)).c_str(), nullptr, 10));
      t = e;
      p += 3;
    } else if (Pattern.substr(p, 3) == "{3}") {
      if (t + 3 > Tag.size()) return false;
      long v = 0;
      if (!Parse_Integer_Field(Tag.substr(t, 3), v)) return false;
      Numbers.push_back(v);
      t += 3;
      p += 3;
    } else {
      if (t >= Tag.size() || Tag[t] != Pattern[p]) return false;
      ++t;
      ++p;
    }
  }
  // Tag text left over after the pattern is a mismatch. This keeps a form from accepting a longer
  // tag that merely starts the same way.
  return t == Tag.size();
}

std::string Kind_Of_Tag(std::string_view Tag) {
  const std::size_t i_Line = Tag.find("Line ");
  if (i_Line == std::string_view::npos) return {};
  std::size_t e = i_Line + 5;
  while (e < Tag.size() && Tag[e] != ' ' && Tag[e] != ':' && Tag[e] != '(') ++e;
  return std::string(Tag.substr(i_Line + 5, e - i_Line - 5));
}

// Parses one line into Record; returns false with Fault when it breaks the grammar.
bool Parse_Line(const std::string& Line, int i_Units, Plot_File_Record& Record, std::string& Fault) {
  std::size_t i_Tag;
  // compare throws when its start lies beyond the end of the string, so the length is tested
  // first: 120 + 10 = 130 characters here, and 104 + 5 = 109 for the ordinary tag below.
  if (Line.size() >= WIDE_TAG_COLUMN + 9 && Line.compare(WIDE_TAG_COLUMN - 1, 10, "  Line 15:") == 0) {
    i_Tag = WIDE_TAG_COLUMN - 1;
  } else if (Line.size() >= TAG_COLUMN + 4 && Line.compare(TAG_COLUMN - 1, 5, "Line ") == 0) {
    i_Tag = TAG_COLUMN - 1;
  } else {
    Fault = "no tag at column 105";
    return false;
  }
  Record.Tag = Line.substr(i_Tag);
  Record.Kind = Kind_Of_Tag(Record.Tag);
  // A view into Line, covering only the columns before the tag; nothing is copied.
  const std::string_view Area = std::string_view(Line).substr(0, i_Tag);
  bool b_Kind_Known = false;
  std::string Field_Fault;
  for (const Record_Form& Form : Forms()) {
    if (Form.Kind != Record.Kind) continue;
    b_Kind_Known = true;
    if (Form.Unit_System == Units::US && i_Units != 1) continue;
    if (Form.Unit_System == Units::SI && i_Units == 1) continue;
    if (!Match_Tag(Record.Tag, Form.Tag, Record.Tag_Numbers)) continue;
    if (Form.Kind == "15" && i_Tag != WIDE_TAG_COLUMN - 1) continue;
    if (Form.Kind != "15" && i_Tag != TAG_COLUMN - 1) continue;
    // A form that fails on its fields does not end the search, as another form of the kind may
    // still fit. Tag_Numbers and Values are refilled at each attempt, so after success they belong
    // to the form that matched.
    if (Parse_Fields(Area, Form.Fields, Record.Values, Field_Fault)) return true;
  }
  if (!b_Kind_Known) {
    Fault = "unknown record \"Line " + Record.Kind + "\"";
  } else if (!Field_Fault.empty()) {
    Fault = Field_Fault;
  } else {
    Fault = "the tag matches no form of Line " + Record.Kind + " for IUNITS " +
            std::to_string(i_Units) + ": \"" + Record.Tag + "\"";
  }
  return false;
}

// Group of a record in the order of a run.
int Rank_Of(const std::string& Kind) {
  static const std::map<std::string, int> Ranks = {
      {"1", 1},    {"2", 2},    {"3a", 3},  {"3b", 3},  {"3c", 3},  {"3d", 3},  {"3e", 3},
      {"3f", 3},   {"4acd", 3}, {"4b", 3},  {"4e", 3},  {"4f", 3},  {"5acd", 3}, {"5b", 3},
      {"5e", 3},   {"5f", 3},   {"6", 4},   {"7", 4},   {"8", 4},   {"9", 5},   {"10", 5},
      {"11", 5},   {"11a", 5},  {"11b", 5}, {"12", 5},  {"13", 6},  {"14", 7},  {"15", 7},
      {"16", 8},   {"17", 8},   {"17a", 9}, {"18", 9}};
  const auto it = Ranks.find(Kind);
  // Each kind in Forms has a rank, so 0 does not arise for a record that parsed.
  return it == Ranks.end() ? 0 : it->second;
}

// Follows the records through the order of a run.
class Order_Check {
 public:
  explicit Order_Check(Plot_File_Contents& File) : File(File) {}

  // Takes the records in file order, once each. Announced records are settled first, then the
  // group order, then the rules of the single kind. Besides reporting, it fills R.i_Case and
  // File.IUNITS, so it must run before R is stored and before the next line is parsed.
  void Next(Plot_File_Record& R) {
    const std::string& K = R.Kind;
    if (i_Seen == 0 && K != "1") Fault(R, "the first record is not Line 1");
    ++i_Seen;
    if (Pending > 0) {
      // An announced record is finished here and skips the checks below. That is why the branches
      // for kinds 5, 8, 12, 15 and 17 further down can treat any record reaching them as
      // unannounced.
      if (K == Pending_Kind) {
        --Pending;
        ++i_Pending_Index;
        if (K == "8" && (R.Tag_Numbers.empty() || R.Tag_Numbers[0] != i_Pending_Index))
          Fault(R, "Line 8 point " + std::to_string(i_Pending_Index) + " expected");
        if (K == "12") R.i_Case = i_Case;
        return;
      }
      Fault(R, std::to_string(Pending) + " more Line " + Pending_Kind + " records expected");
      // The shortfall is reported once and then dropped, and the record at hand is still checked
      // as an ordinary one.
      Pending = 0;
    }
    const int i_Rank = Rank_Of(K);
    // The rank reached is not lowered, so each further record of the earlier group is reported
    // too.
    if (i_Rank < i_Rank_Now) Fault(R, "Line " + K + " after the records of a later part of the run");
    if (i_Rank > i_Rank_Now) {
      Leave_Rank(R, i_Rank);
      i_Rank_Now = i_Rank;
    }
    if (K == "1" || K == "2" || K == "6" || K == "9") {
      if (Once[K]++ > 0) Fault(R, "a second Line " + K + " record");
    }
    if (K == "1" && R.Values.size() == 3) File.IUNITS = static_cast<int>(R.Values[1]);
    if (K[0] == '3') {
      if (Once["3"]++ > 0) Fault(R, "a second Line 3 record");
      if (b_Curve_Seen) Fault(R, "Line 3 after the section curves");
    } else if (K[0] == '4') {
      b_Curve_Seen = true;
      Expect(static_cast<int>(R.Values[0]), "5" + K.substr(1));
    } else if (K[0] == '5') {
      Fault(R, "Line " + K + " without its Line 4 record");
    } else if (K == "7") {
      if (Once["6"] == 0) Fault(R, "Line 7 before Line 6");
      Expect(static_cast<int>(R.Values[1]), "8");
      if (R.Values.size() == 3) {
        const bool b_Plus = R.Tag.find("(+)") != std::string::npos;
        // The third value must agree with the sign in the tag: 1 for (+), 2 for (-). Both come
        // from I5 fields, so the exact comparison of doubles holds.
        if (R.Values[2] != (b_Plus ? 1.0 : 2.0)) Fault(R, "the direction field does not fit the tag");
      }
    } else if (K == "8") {
      Fault(R, "Line 8 without its Line 7 record");
    } else if (K == "9") {
      i_Cases = static_cast<int>(R.Values[0]);
      i_Nodes = static_cast<int>(R.Values[1]);
      if (static_cast<int>(R.Values[2]) != File.IUNITS) Fault(R, "IUNITS differs from Line 1");
    } else if (K == "10") {
      if (Once["9"] == 0) Fault(R, "Line 10 before Line 9");
      if (!b_Case_Open) {
        b_Case_Open = true;
        ++i_Case;
        i_Node = 0;
      }
      ++i_Node;
      R.i_Case = i_Case;
      if (R.Tag_Numbers.empty() || R.Tag_Numbers[0] != i_Node)
        Fault(R, "node " + std::to_string(i_Node) + " expected");
    } else if (K == "11" || K == "11a" || K == "11b") {
      if (!b_Case_Open) {
        Fault(R, "Line " + K + " without the Line 10 records of its case");
        // The case is counted even without nodes, so that the numbers expected for the cases after
        // it stay in step with their tags.
        ++i_Case;
      } else if (i_Node != i_Nodes) {
        Fault(R, std::to_string(i_Node) + " Line 10 records, Line 9 announced " +
                     std::to_string(i_Nodes));
      }
      b_Case_Open = false;
      R.i_Case = i_Case;
      if (R.Tag_Numbers.empty() || R.Tag_Numbers[0] != i_Case)
        Fault(R, "case " + std::to_string(i_Case) + " expected in the tag");
      if (K == "11a") {
        Expect(static_cast<int>(R.Values[0]), "12");
      } else if (R.Values[0] != 0.0) {
        Fault(R, "Line " + K + " must hold 0");
      }
    } else if (K == "12") {
      Fault(R, "Line 12 without its Line 11a record");
    } else if (K == "13") {
      ++i_Summary_Rows;
    } else if (K == "14") {
      Expect(static_cast<int>(R.Values[0]), "15");
    } else if (K == "15") {
      Fault(R, "Line 15 without its Line 14 record");
    } else if (K == "16") {
      if (Once["16"]++ > 0) Fault(R, "a second Line 16 record");
      Expect(static_cast<int>(R.Values[0] + R.Values[1]), "17");
    } else if (K == "17") {
      Fault(R, "more Line 17 records than Line 16 announced");
    } else if (K == "17a") {
      if (Once["18"]++ > 0) Fault(R, "a second buckling record group");
      Expect(static_cast<int>(R.Values[0]), "18");
    } else if (K == "18") {
      if (Once["18"]++ > 0) Fault(R, "a second buckling record group");
      if (R.Values.size() != 3) Fault(R, "Line 18 values without Line 17a");
    }
  }

  // Reports what only the end of the file can show: announced records still owed and a last case
  // with the wrong number of nodes. Call it once, after the last Next.
  void Finish() {
    if (Pending > 0)
      File.Errors.push_back("end of file: " + std::to_string(Pending) + " more Line " +
                            Pending_Kind + " records expected");
    if (b_Case_Open && i_Node != i_Nodes)
      File.Errors.push_back("end of file: " + std::to_string(i_Node) +
                            " Line 10 records in the last case, Line 9 announced " +
                            std::to_string(i_Nodes));
    // Leave_Rank checks the summary when a later group begins. A file that ends inside the summary
    // has no such record, so the check is made here.
    if (i_Rank_Now == 6) Check_Summary_Rows("end of file");
  }

 private:
  void Fault(const Plot_File_Record& R, const std::string& Text) {
    File.Errors.push_back("line " + std::to_string(R.i_File_Line) + ": " + Text);
  }
  void Expect(int n, const std::string& Kind) {
    // A negative count is taken as none, so that Pending above zero always means records are still
    // owed.
    Pending = n < 0 ? 0 : n;
    Pending_Kind = Kind;
    i_Pending_Index = 0;
  }
  void Check_Summary_Rows(const std::string& Where) {
    if (i_Summary_Rows != i_Case)
      File.Errors.push_back(Where + ": " + std::to_string(i_Summary_Rows) +
                            " Line 13 records for " + std::to_string(i_Case) + " load cases");
  }
  // Runs only when the rank rises, before i_Rank_Now is updated, so i_Rank_Now is still the group
  // being left.
  void Leave_Rank(const Plot_File_Record& R, int i_New_Rank) {
    if (i_Rank_Now == 5) {
      if (b_Case_Open) Fault(R, "the last load case has no Line 11 record");
      if (i_Case != i_Cases)
        Fault(R, std::to_string(i_Case) + " load cases, Line 9 announced " +
                     std::to_string(i_Cases));
    }
    // The summary follows the load cases: passing it by needs its records.
    if ((i_Rank_Now == 5 || i_Rank_Now == 6) && i_New_Rank > 6)
      Check_Summary_Rows("line " + std::to_string(R.i_File_Line));
  }

  // Refers to the contents being filled, which must outlive this object.
  Plot_File_Contents& File;
  // Times a kind, or a group sharing one key, was met. Looking up a new key inserts it with 0, so
  // it can be read before it was ever counted.
  std::map<std::string, int> Once;
  int i_Seen = 0;
  // Highest rank met so far; 0 before the first record.
  int i_Rank_Now = 0;
  int Pending = 0;
  int i_Pending_Index = 0;
  std::string Pending_Kind;
  bool b_Curve_Seen = false;
  int i_Cases = 0, i_Nodes = 0;
  int i_Case = 0, i_Node = 0;
  bool b_Case_Open = false;
  int i_Summary_Rows = 0;
};

}  // namespace

// The pointers lead into Records, so they hold only while this object lives and Records is
// unchanged. Calling this on a temporary leaves them dangling once the statement ends.
std::vector<const Plot_File_Record*> Plot_File_Contents::Of_Kind(std::string_view Kind) const {
  std::vector<const Plot_File_Record*> Found;
  for (const Plot_File_Record& R : Records)
    if (R.Kind == Kind) Found.push_back(&R);
  return Found;
}

std::vector<const Plot_File_Record*> Plot_File_Contents::Nodes_Of_Case(int c) const {
  std::vector<const Plot_File_Record*> Found;
  for (const Plot_File_Record& R : Records)
    if (R.Kind == "10" && R.i_Case == c) Found.push_back(&R);
  return Found;
}

int Plot_File_Contents::Case_Count() const {
  int n = 0;
  for (const Plot_File_Record& R : Records)
    if (R.Kind == "10" && R.i_Case > n) n = R.i_Case;
  return n;
}

std::string Plot_File_Contents::Error_Text() const {
  std::string Text;
  for (const std::string& E : Errors) Text += E + "\n";
  return Text;
}

Plot_File_Contents Read_Plot_File_Text(const std::string& Text) {
  Plot_File_Contents File;
  Order_Check Order(File);
  std::istringstream In(Text);
  std::string Line;
  int i_Line = 0;
  while (std::getline(In, Line)) {
    ++i_Line;
    Plot_File_Record R;
    R.i_File_Line = i_Line;
    std::string Fault;
    if (!Parse_Line(Line, File.IUNITS, R, Fault)) {
      File.Errors.push_back("line " + std::to_string(i_Line) + ": " + Fault);
      continue;
    }
    Order.Next(R);
    // R is moved from here, so Next has to come first; it also sets the case number that is stored
    // with the record.
    File.Records.push_back(std::move(R));
  }
  // getline returns the last line alike with or without its line end, so this has to be tested on
  // the whole text. An empty text gives neither records nor errors.
  if (!Text.empty() && Text.back() != '\n') File.Errors.push_back("the last line has no line end");
  Order.Finish();
  return File;
}

Plot_File_Contents Read_Plot_File(const std::filesystem::path& Path) {
  // Binary mode keeps carriage returns. In a file with CR LF line ends, the CR stays at the end of
  // each tag and Match_Tag refuses it.
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  // A file that cannot be opened arrives here as an empty text, so the result has no records and
  // no errors; a caller that needs data must look at Records as well as Errors.
  return Read_Plot_File_Text(Text.str());
}
