// Concrete, rebar and strand sub-blocks of a concrete pile section in the SECTIONS block.
#pragma once

// Each reads its sub-block for section k (from 1), the section whose dimension
// records were read just before, and fills that section's record. On an input
// error each sets i_Error_Number (through Report_Error) and returns at once; the
// placement of bars and strands may leave runtime errors 239-244 instead. The
// section reader tests i_Error_Number after each call and stops.

// Types 0-3 and 5-10: f'c, aggregate size, the tensile-strength option and the
// stress-strain option (with an input curve of at most 100 points). Input
// error 99 (199) for an unrecognised option or a curve point out of sequence;
// 192 for an f'c at which the concrete curve has no tension branch (below 56.25
// psi for types 0-3 with bars, 16 psi for the prestressed types 5-10, or <= 0);
// 134 for more than 100 curve points.
void Read_Concrete_Properties(int k);

// Types 0-3: "No rebar", or the continuation option and then a circular cage
// (placed by Position_Bars_In_Circle, cage offset added to y) or bars one by
// one. Input error 95 (195) for an unrecognised continuation option; 134 for
// more than 300 bars (bundles x bars per bundle included).
void Read_Rebar_Data(int k);

// Types 5-10: automatically positioned strands (circle, square, or square with
// the remainder on the sides) or strands one by one, with the strand table
// giving fpu, modulus, diameter and area. Input error 95 (195) for a strand out
// of order or an unrecognised option (whose message ends with the section
// number); 134 for more than 150 strands; 135 for a strand type outside 0-5, a
// size outside its type's column or a pattern outside 0-2; 192 for a square
// pattern of 2 or 3 strands or with a half-side <= 0.
void Read_Prestressing_Strands(int k);
