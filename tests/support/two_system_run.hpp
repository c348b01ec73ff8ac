// Test support: one input file run through QGO in US or SI units, with the values a two-system comparison reads back.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/us_si_units.hpp"

// Writes the values of one input record in the units of the run from their
// US customary values.
struct Units {
  bool b_SI;
  std::string Length(double ft) const { return Number(b_SI ? ft * kFoot : ft); }
  std::string Strength(double psf) const { return Number(b_SI ? psf * kPsf : psf); }
  std::string Weight(double pcf) const { return Number(b_SI ? pcf * kPcf : pcf); }
  std::string Modulus(double pci) const { return Number(b_SI ? pci * kPci : pci); }
  std::string Stress(double psi) const { return Number(b_SI ? psi * kPsi : psi); }
};

// What a run leaves: the result code, the deflection of every node (internal
// units), the "Line 8" records of the plot file in order, the run-message
// file and the report.
struct Run_Result {
  int i_Code;
  std::vector<double> Y;
  std::vector<std::pair<double, double>> Curve_Points;
  std::string Messages;
  std::string Report;
};

// Runs `Input` through QGO in a fresh run folder.
Run_Result Run_Input(const std::string& Input);

// The largest |Y| over the nodes of a run.
double Largest_Deflection(const Run_Result& R);

// Both runs have n_Nodes deflections, and node for node the SI deflection
// (m) converted to inches equals the US one within kSameRelTol of the
// largest US deflection.
void Expect_Same_Deflections(const Run_Result& US, const Run_Result& SI, std::size_t n_Nodes);

// Both runs have n_Points "Line 8" curve points, some p is not zero, and
// point for point the SI (m, N/m) converted to US units equals the US one:
// y within rd_Rel_Tol of itself, p within rd_Rel_Tol of the largest US |p|.
// Points for which Skip(k) (k from 0) is true are not compared.
void Expect_Same_Curves(const Run_Result& US, const Run_Result& SI, std::size_t n_Points, double rd_Rel_Tol,
                        const std::function<bool(std::size_t k)>& Skip);
