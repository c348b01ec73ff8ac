// Prestressing strand table: strength, modulus, diameter and area by strand type and size.
#include "input/strand_table.hpp"

#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"

namespace {

// Looks up prestressing strands by type and size index and writes their properties into a pile
// section. Find_Strand_Type bounds the type, Is_Strand_Size adds the size count of that row, and
// Assign_Strand_Properties needs both checks before it indexes the constant table directly.
constexpr double LOW_MODULUS_US = 28000.0, LOW_MODULUS_SI = 193053204.0;     // types 0-2
constexpr double HIGH_MODULUS_US = 29000.0, HIGH_MODULUS_SI = 199947761.3;   // types 3-5

// The columns of a row are parallel: one size index picks the same strand in each. Short rows end
// in zeros, so i_Size_Count alone tells where valid sizes stop. Equal diameters can be distinct
// sizes: indices 3 and 4 of "PCI 270" are both 0.5 in, with 0.153 and 0.167 in2.
constexpr Strand_Type_Row kStrandTable[STRAND_TYPE_COUNT] = {
    {"PCI 250", 7, LOW_MODULUS_US, LOW_MODULUS_SI,
     {0.34, 0.25, 0.3125, 0.375, 0.4375, 0.5, 0.6},
     {0.058, 0.036, 0.058, 0.08, 0.108, 0.144, 0.216},
     {250000, 250000, 250000, 250000, 250000, 250000, 250000, 250000}},
    {"PCI 270", 8, LOW_MODULUS_US, LOW_MODULUS_SI,
     {0.34, 0.375, 0.4375, 0.5, 0.5, 0.5625, 0.6, 0.7},
     {0.058, 0.085, 0.115, 0.153, 0.167, 0.192, 0.217, 0.294},
     {270000, 270000, 270000, 270000, 270000, 270000, 270000, 270000}},
    {"PCI 300", 5, LOW_MODULUS_US, LOW_MODULUS_SI,
     {0.375, 0.438, 0.5, 0.5, 0.6},
     {0.085, 0.115, 0.153, 0.167, 0.217},
     {300000, 300000, 300000, 300000, 300000, 300000, 300000, 300000}},
    {"Smooth 145 ksi bars", 6, HIGH_MODULUS_US, HIGH_MODULUS_SI,
     {0.75, 0.875, 1.0, 1.125, 1.25, 1.375},
     {0.442, 0.601, 0.785, 0.994, 1.227, 1.485},
     {145000, 145000, 145000, 145000, 145000, 145000, 145000, 145000}},
    {"Smooth 160 ksi bars", 6, HIGH_MODULUS_US, HIGH_MODULUS_SI,
     {0.75, 0.875, 1.0, 1.125, 1.25, 1.375},
     {0.442, 0.601, 0.785, 0.994, 1.227, 1.485},
     {160000, 160000, 160000, 160000, 160000, 160000, 160000, 160000}},
    {"Deformed bars (150-160 ksi)", 6, HIGH_MODULUS_US, HIGH_MODULUS_SI,
     {0.625, 1.0, 1.0, 1.25, 1.25, 1.375},
     {0.28, 0.85, 0.85, 1.25, 1.25, 1.58},
     {157000, 150000, 160000, 150000, 160000, 150000}},
};

}  // namespace

const Strand_Type_Row* Find_Strand_Type(int t) {
  if (t < 0 || t >= STRAND_TYPE_COUNT) return nullptr;
  return &kStrandTable[t];
}

bool Is_Strand_Size(int t, int s) {
  const Strand_Type_Row* Row = Find_Strand_Type(t);
  return Row != nullptr && s >= 0 && s < Row->i_Size_Count;
}

void Assign_Strand_Properties(int k, int i, int i_Type, int i_Size) {
  if (!Is_Strand_Size(i_Type, i_Size)) return;
  const Strand_Type_Row& Row = kStrandTable[i_Type];
  Pile_Section_Data& S = Pile_Section.Section(k);
  const double rd_Per_Inch = Unit_System.rd_Length_Per_Inch;
  // Without a Units line the run stops at the end of the input, before any
  // use of the modulus.
  S.BarModulus = Unit_System.Pick(Row.Modulus_US, Row.Modulus_SI);
  // Held once per section, so each call replaces it; no unit factor applies, and it stays in psi
  // in SI runs too.
  S.StrandUltimateStrength = Row.Fpu[i_Size];
  S.BarDiameter(i) = Row.Diameter[i_Size] * rd_Per_Inch;
  // An area takes the length factor squared: in SI, 0.153 in2 x 0.0254 x 0.0254 gives about
  // 9.87e-5 m2.
  S.BarArea(i) = Row.Area[i_Size] * (rd_Per_Inch * rd_Per_Inch);
}
