// Prestress of a prestressed section: initial strains, capacity estimates and their report block.
#pragma once

// From the net concrete and strand areas of the slices and the effective
// prestressing force: StrandArea, SteelInitialStrain (tension, negative),
// PrestressingStrainInConcrete, Pn_Compression, Pn_Tension and P_Cracking, in
// section units; the first call of a section (b_PrestressBlockPrinted clear)
// writes the prestress block with the PCI estimates to the report. A concrete
// or strand area of 0 or less writes its block and reports runtime error 14
// (214) or 15 (215), leaving the strains as they were.
void Calc_Bending_Strains_Due_To_Prestressing();
