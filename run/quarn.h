/* The one exported entry point of the Quarn engine (libquarn.so). */
#ifndef QUARN_H
#define QUARN_H

#ifdef __cplusplus
extern "C" {
#endif

/* Runs one analysis from the files named in NAMES.DAT of the working directory.
   a takes no part in the analysis; b = 2 selects the decimal comma for the
   report and the run-message file, any other value the decimal point.
   Returns the error number when positive (100 + N input error N, 200 + N
   runtime error N, 999 internal error); otherwise the one warning number
   recorded (negative), -300 for several, 0 for a clean run. */
int QGO(int a, int b);

#ifdef __cplusplus
}
#endif

#endif
