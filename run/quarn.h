/* The one exported entry point of the Quarn engine (libquarn.so). */
#ifndef QUARN_H
#define QUARN_H

#include "quarn_version.h" /* QUARN_VERSION, "MAJOR.MINOR.PATCH" */

#ifdef __cplusplus
extern "C" {
#endif

/* Runs one lateral analysis of a single pile or drilled shaft.

   Arguments
     a  takes no part in the analysis (any value).
     b  2 selects the decimal comma for the report and the run-message file;
        any other value the decimal point. The input file, the plot file and
        the moment-curvature files always use the decimal point.

   Files read from the working directory of the process
     NAMES.DAT                 four lines: the input data file, the output
                               report, the plot file and the run-message file.
     M_vs_EI_report_names.txt  one name per line: the moment-curvature files
                               (up to 100 are used); the file must exist, or
                               the run ends with runtime error 63.
   A name is at most 256 characters; a relative name is taken from the working
   directory. The report, plot and run-message files are created or replaced.

   Result
     0               the analysis ended normally
     negative        warnings only: the one warning number recorded, or -300
                     when warnings of two or more numbers were recorded
     100 + N         input error N
     200 + N         runtime error N
     999             internal error
   The report and the run-message file hold the error's text. A failure found
   before they are open (NAMES.DAT missing or damaged, a run file that cannot
   be opened) is written to standard error.

   All state of the engine is global: QGO is not reentrant and not thread-safe.
   Call it from one thread, one call returning before the next starts; run
   analyses in parallel in separate processes, each in its own working
   directory. A second call in the same process gives the same files as the
   first. */
int QGO(int a, int b);

#ifdef __cplusplus
}
#endif

#endif
