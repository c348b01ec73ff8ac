// Points where the engine built for the tests steps in on purpose, to reach states a test cannot time or afford to build.
#include "base/test_seams.hpp"

#ifdef QUARN_ENGINE_TEST_SEAMS

namespace {
void (*Output_Opened_Action)(const char* Path) = nullptr;
void (*Output_Clearing_Action)() = nullptr;
long long i_Lines_Before_Next_Text_File = 0;
}  // namespace

void Seam_Output_Opened(const char* Path) {
  if (Output_Opened_Action != nullptr) Output_Opened_Action(Path);
}

void Seam_Output_Clearing_Step() {
  if (Output_Clearing_Action != nullptr) Output_Clearing_Action();
}

long long Seam_Lines_Before_Text_File() {
  const long long i_Lines = i_Lines_Before_Next_Text_File;
  i_Lines_Before_Next_Text_File = 0;
  return i_Lines;
}

void Set_Output_Opened_Seam(void (*Action)(const char* Path)) { Output_Opened_Action = Action; }

void Set_Output_Clearing_Seam(void (*Action)()) { Output_Clearing_Action = Action; }

void Set_Lines_Before_Next_Text_File(long long i_Lines) { i_Lines_Before_Next_Text_File = i_Lines; }

#else

void Seam_Output_Opened(const char*) {}

void Seam_Output_Clearing_Step() {}

long long Seam_Lines_Before_Text_File() { return 0; }

#endif
