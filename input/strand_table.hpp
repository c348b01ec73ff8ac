// Prestressing strand table: strength, modulus, diameter and area by strand type and size.
#pragma once

#include <string_view>

constexpr int STRAND_TYPE_COUNT = 6;      // types 0..5
constexpr int MAX_STRAND_SIZES = 8;       // size indices 0..7 of the widest column
constexpr int DEFORMED_BAR_STRAND_TYPE = 5;

// One strand type (row), indexed by type 0..5.
struct Strand_Type_Row {
  std::string_view Name;          // text of the section report
  int i_Size_Count;               // valid size indices 0 .. i_Size_Count - 1
  double Modulus_US;              // ksi
  double Modulus_SI;              // kPa
  double Diameter[MAX_STRAND_SIZES];  // in, by size index
  double Area[MAX_STRAND_SIZES];      // in2, by size index
  double Fpu[MAX_STRAND_SIZES];       // psi, by size index (one value for all but type 5)
};

// The row of strand type t, or nullptr when t is outside 0..5.
const Strand_Type_Row* Find_Strand_Type(int t);

// True when size index s lies within the column of strand type t.
bool Is_Strand_Size(int t, int s);

// For section k (from 1) and strand i (from 1): BarModulus (ksi in US runs, kPa
// in SI) and StrandUltimateStrength (psi) from the type, BarDiameter(i) and
// BarArea(i) from the size (in and in2, or m and m2 in SI runs). The reader
// passes only a type and size that Is_Strand_Size accepts; anything else sets
// nothing.
void Assign_Strand_Properties(int k, int i, int i_Type, int i_Size);
