// Prestressing strand details: strand model, strands into the bar arrays, and their report block.
#pragma once

// For a prestressed section (types 5 to 10) of record s: sets
// InitialPrestressForce, PrestressLossFraction, BarEs (strand modulus as
// held), BarFy (fpu in ksi or kPa), ReinforcementType (4 + strand type for
// types 0 to 5, else unchanged), StrandSizeIndex, NumBars and per strand its
// diameter, area (the single strand area when positioned automatically) and
// position; writes "Prestressing Strand Details:" and "Prestressing Strand
// Geometry:". No error.
void Report_Strand_Details(int s);
