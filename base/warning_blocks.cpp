// Warning blocks of a case: an identical block is written once per case, its repeats counted.
#include "base/warning_blocks.hpp"

#include "base/errors.hpp"
#include "base/output_unit.hpp"

Case_Warning_Blocks_Record Case_Warning_Blocks;

namespace {

// The capture between Begin_Warning_Capture and End_Warning_Capture, or none.
Warning_Capture_Record* Active_Capture = nullptr;

// Notes on the event Record_Warning just captured for a block that it is
// block j of the case (0: written without an entry, so not replayable).
void Capture_Block(int w, int j) {
  Warning_Capture_Record* C = Active_Capture;
  if (C == nullptr || !C->b_Replayable) return;
  if (C->i_Count < 1 || C->Event(C->i_Count).i_Warning != w || j < 1) {
    C->b_Replayable = false;
    return;
  }
  const Case_Warning_Blocks_Record& B = Case_Warning_Blocks;
  Warning_Event& E = C->Event(C->i_Count);
  E.j_Block = j;
  E.Unit = B.Unit(j);
  E.u_Text_Hash = B.u_Text_Hash(j);
  E.i_Line_Count = B.i_Line_Count(j);
}

// FNV-1a over the lines, each closed by a line feed, so that ("ab", "") and
// ("a", "b") differ.
std::uint64_t Hash_Of(std::initializer_list<std::string_view> Lines) {
  constexpr std::uint64_t kOffset = 14695981039346656037ull;
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t h = kOffset;
  for (std::string_view Line : Lines) {
    for (char Each : Line) h = (h ^ static_cast<unsigned char>(Each)) * kPrime;
    h = (h ^ static_cast<unsigned char>('\n')) * kPrime;
  }
  return h;
}

// The entry of an identical block already written in this case, or 0.
int Find_Block(const Output_Unit* Unit, int w, std::uint64_t u_Hash, int i_Lines) {
  const Case_Warning_Blocks_Record& B = Case_Warning_Blocks;
  for (int j = 1; j <= B.i_Number_of_Blocks; ++j) {
    if (B.Unit(j) == Unit && B.i_Warning(j) == w && B.u_Text_Hash(j) == u_Hash &&
        B.i_Line_Count(j) == i_Lines)
      return j;
  }
  return 0;
}

}  // namespace

void Case_Warning_Blocks_Record::Reset() {
  b_In_Case = false;
  for (int j = 1; j <= i_Number_of_Blocks && j <= MAX_CASE_WARNING_BLOCKS; ++j) {
    Unit(j) = nullptr;
    i_Warning(j) = 0;
    u_Text_Hash(j) = 0;
    i_Line_Count(j) = 0;
    i_Repeats(j) = 0;
  }
  i_Number_of_Blocks = 0;
}

void Write_Warning_Block(Output_Unit& Unit, int w, std::initializer_list<std::string_view> Lines) {
  Record_Warning(w);
  Case_Warning_Blocks_Record& B = Case_Warning_Blocks;
  if (B.b_In_Case) {
    const std::uint64_t u_Hash = Hash_Of(Lines);
    const int i_Lines = static_cast<int>(Lines.size());
    if (const int j = Find_Block(&Unit, w, u_Hash, i_Lines); j > 0) {
      ++B.i_Repeats(j);
      Capture_Block(w, j);
      return;
    }
    if (B.i_Number_of_Blocks < MAX_CASE_WARNING_BLOCKS) {
      const int j = ++B.i_Number_of_Blocks;
      B.Unit(j) = &Unit;
      B.i_Warning(j) = w;
      B.u_Text_Hash(j) = u_Hash;
      B.i_Line_Count(j) = i_Lines;
      B.i_Repeats(j) = 0;
      Capture_Block(w, j);
    } else {
      Capture_Block(w, 0);
    }
  } else {
    Capture_Block(w, 0);
  }
  Write_Lines(Unit, Lines);
}

void Begin_Case_Warning_Blocks() {
  Case_Warning_Blocks.Reset();
  Case_Warning_Blocks.b_In_Case = true;
}

void Write_Case_Warning_Repeats(std::string_view Case_Text, int i_Case) {
  Case_Warning_Blocks_Record& B = Case_Warning_Blocks;
  for (int j = 1; j <= B.i_Number_of_Blocks; ++j) {
    if (B.i_Repeats(j) == 0) continue;
    B.Unit(j)->A("Warning ").I(B.i_Warning(j), 0).A(" recurred ").I(B.i_Repeats(j), 0)
        .A(B.i_Repeats(j) == 1 ? " more time in " : " more times in ").A(Case_Text).A(" ").I(i_Case, 0)
        .A("; its message is written above once.").End_Line();
  }
  B.Reset();
}

void Warning_Capture_Record::Reset() {
  for (int k = 1; k <= i_Count && k <= MAX_CAPTURED_WARNINGS; ++k) Event(k) = Warning_Event{};
  i_Count = 0;
  b_Replayable = true;
}

void Begin_Warning_Capture(Warning_Capture_Record& Capture) {
  Capture.Reset();
  Active_Capture = &Capture;
}

void End_Warning_Capture() { Active_Capture = nullptr; }

void Capture_Recorded_Warning(int w) {
  Warning_Capture_Record* C = Active_Capture;
  if (C == nullptr || !C->b_Replayable) return;
  if (C->i_Count >= MAX_CAPTURED_WARNINGS) {
    C->b_Replayable = false;
    return;
  }
  C->Event(++C->i_Count) = Warning_Event{w, 0, nullptr, 0, 0};
}

bool Warnings_Replayable(const Warning_Event* Events, int n) {
  const Case_Warning_Blocks_Record& B = Case_Warning_Blocks;
  for (int k = 0; k < n; ++k) {
    const Warning_Event& E = Events[k];
    if (E.j_Block == 0) continue;
    // Entries are distinct, so an entry that still matches is the one a new
    // write of the block would find.
    const int j = E.j_Block;
    if (!B.b_In_Case || j > B.i_Number_of_Blocks || B.Unit(j) != E.Unit ||
        B.i_Warning(j) != E.i_Warning || B.u_Text_Hash(j) != E.u_Text_Hash ||
        B.i_Line_Count(j) != E.i_Line_Count)
      return false;
  }
  return true;
}

void Replay_Warnings(const Warning_Event* Events, int n) {
  for (int k = 0; k < n; ++k) {
    Record_Warning(Events[k].i_Warning);
    if (Events[k].j_Block > 0) ++Case_Warning_Blocks.i_Repeats(Events[k].j_Block);
  }
}

bool Replay_Warnings_If_Replayable(const Warning_Event* Events, int n) {
  if (!Warnings_Replayable(Events, n)) return false;
  Replay_Warnings(Events, n);
  return true;
}
