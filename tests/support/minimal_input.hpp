// Test support: the least input file that runs a lateral analysis to a normal end.
#pragma once

// A title, the unit system and the limits a lateral analysis needs, one steel
// pipe section and one elastic-subgrade layer below its tip; no load case.
inline const char* const kMinimalInput =
    "QUARNP9\n"
    "TITLE\n"
    "Run frame test\n\n\n\n\n"
    "OPTIONS\n"
    "Units USCS\n"
    "NumberPileIncrements\n100\n"
    "IterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\n"
    "END OPTIONS\n"
    "SECTIONS\n1\n1\n4\n30.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n16 0.0 40.0\n110 100\n110 100\n"
    "END\n";
