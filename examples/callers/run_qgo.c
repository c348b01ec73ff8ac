/* Runs one input file through the engine, as a front end does. */
#include <stdio.h>

#include <quarn.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: run_qgo FILE.inp\n");
    return 4;
  }
  /* The engine finds both name files in the working directory. */
  FILE* names = fopen("NAMES.DAT", "w");
  if (names == NULL) {
    perror("NAMES.DAT");
    return 4;
  }
  fprintf(names, "%s\nrun.out\nrun.plot\nrun.msg\n", argv[1]);
  fclose(names);
  FILE* curves = fopen("M_vs_EI_report_names.txt", "w");
  if (curves == NULL) {
    perror("M_vs_EI_report_names.txt");
    return 4;
  }
  for (int i = 1; i <= 100; ++i) fprintf(curves, "run_M_vs_EI_%03d.txt\n", i);
  fclose(curves);

  int result = QGO(0, 1); /* 1: decimal point in the report */
  printf("Quarn %s, QGO result: %d\n", QUARN_VERSION, result);
  return result > 0 ? 1 : 0; /* warnings (negative) still give results */
}
