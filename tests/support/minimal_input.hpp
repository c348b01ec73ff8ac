// Test support: the least input files that run a lateral analysis to a normal end, to warnings and to a runtime error.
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

// Soft clay stronger than 1250 psf: the run converges with warning -3041.
inline const char* const kWarningInput =
    "QUARNP9\nTITLE\nwarning\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
    "END OPTIONS\n"
    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n1 0.0 70.0\n110 2000 0.02\n110 2000 0.02\n"
    "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";

// A free pile with no soil springs under a lateral load: runtime error 11.
inline const char* const kSingularInput =
    "QUARNP9\nTITLE\nsingular\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n16 0.0 70.0\n110 0\n110 0\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
