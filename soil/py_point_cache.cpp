// Per-case store of the deflection-independent p-y values of each node: keep, find, replay, drop.
#include "soil/py_point_cache.hpp"

#include <cstring>
#include <new>
#include <type_traits>

#include "input/input_model.hpp"

// Keeps entries end to end in a fixed pool. A claim builds an entry head just past the kept units,
// with room for the criterion's values behind it; the commit then advances the counters and writes
// the slot that lookups read. A claim that is never committed therefore takes no space. Points are
// kept only while a case is open, a pass is running and the process switch is on.
PY_Point_Cache_Record PY_Point_Cache;

namespace {

bool b_Keep_Points = true;  // Set_PY_Point_Keeping

// Entries are dropped by resetting counters and later overwritten in place, so no destructor ever
// runs for them.
static_assert(std::is_trivially_copyable_v<PY_Cache_Entry>);

// Units the head of an entry takes.
constexpr long HEAD_UNITS =
    (sizeof(PY_Cache_Entry) + PY_CACHE_ALIGNMENT - 1) / PY_CACHE_ALIGNMENT;
static_assert(alignof(PY_Cache_Entry) <= PY_CACHE_ALIGNMENT);

// Rounds up to whole units of 16 bytes: 16 bytes take 1 unit, 17 take 2.
long Value_Units(std::size_t i_Bytes) {
  return static_cast<long>((i_Bytes + PY_CACHE_ALIGNMENT - 1) / PY_CACHE_ALIGNMENT);
}

// The same number, bit for bit (not-a-number included).
bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; }

long Entry_Slot(int i, int c) { return PY_Cache_Entry_Slot(i, c); }

unsigned char* Unit_Address(long u) { return PY_Cache_Unit_Address(u); }

}  // namespace

void PY_Point_Cache_Record::Reset() {
  b_Case_Open = false;
  b_In_Pass = false;
  b_Any_Sense_Only = false;
  rd_Cycles = 0.0;
  i_Entry.Clear();
  b_Direction_Read = false;
  i_Units_Used = 0;
  i_Events_Used = 0;
}

// Taking over the current cycle count here lets the next comparison in Enter_PY_Point_Cache match,
// so one change drops the entries once, not at every layer.
void Clear_PY_Point_Cache() {
  PY_Point_Cache_Record& C = PY_Point_Cache;
  C.i_Entry.Clear();
  C.i_Units_Used = 0;
  C.i_Events_Used = 0;
  C.rd_Cycles = Analysis_Options.rd_Number_of_Cycles;
}

void Open_PY_Point_Cache() {
  Clear_PY_Point_Cache();
  PY_Point_Cache.b_Case_Open = true;
}

void Close_PY_Point_Cache() {
  Clear_PY_Point_Cache();
  PY_Point_Cache.b_Case_Open = false;
  PY_Point_Cache.b_In_Pass = false;
  PY_Point_Cache.b_Any_Sense_Only = false;
}

void Set_PY_Point_Keeping(bool b_Keep) { b_Keep_Points = b_Keep; }

void Begin_PY_Point_Cache_Pass(bool b_Any_Sense_Only) {
  PY_Point_Cache.b_In_Pass = true;
  PY_Point_Cache.b_Any_Sense_Only = b_Any_Sense_Only;
}
void End_PY_Point_Cache_Pass() {
  PY_Point_Cache.b_In_Pass = false;
  PY_Point_Cache.b_Any_Sense_Only = false;
}

bool Enter_PY_Point_Cache() {
  PY_Point_Cache_Record& C = PY_Point_Cache;
  if (!C.b_Case_Open || !C.b_In_Pass || !b_Keep_Points) return false;
  if (!Same_Bits(C.rd_Cycles, Analysis_Options.rd_Number_of_Cycles)) Clear_PY_Point_Cache();
  return true;
}

PY_Cache_Entry* Claim_PY_Cache_Entry(std::size_t i_Value_Bytes) {
  PY_Point_Cache_Record& C = PY_Point_Cache;
  const long i_Units = HEAD_UNITS + Value_Units(i_Value_Bytes);
  if (C.i_Units_Used + i_Units > PY_CACHE_UNITS) return nullptr;
  const long u = C.i_Units_Used + 1;
  PY_Cache_Entry* E = ::new (Unit_Address(u)) PY_Cache_Entry;
  E->i_Value_Units = static_cast<int>(Value_Units(i_Value_Bytes));
  E->i_First_Event = 0;
  E->i_Events = 0;
  return E;
}

void* PY_Cache_Values(PY_Cache_Entry& E) {
  return reinterpret_cast<unsigned char*>(&E) + HEAD_UNITS * PY_CACHE_ALIGNMENT;
}

void Commit_PY_Cache_Entry(PY_Cache_Entry& E, int i, int c, const PY_Point& P,
                           const Warning_Capture_Record& Capture) {
  PY_Point_Cache_Record& C = PY_Point_Cache;
  // Every refusal comes before the first write, so a refused entry leaves the counters and slots
  // as they were.
  if (!Capture.b_Replayable || i < 1 || i > MAX_NODES || c < 1 || c > PY_SENSE_CLASSES) return;
  if (C.i_Events_Used + Capture.i_Count > PY_CACHE_WARNING_EVENTS) return;
  if (C.b_Any_Sense_Only && C.b_Direction_Read) return;
  const long u = C.i_Units_Used + 1;
  // A commit made since the claim has moved the next free unit, and the slot would then point at
  // the wrong entry.
  if (reinterpret_cast<unsigned char*>(&E) != Unit_Address(u)) return;  // not the last claim
  E.Point = P;
  E.i_First_Event = C.i_Events_Used + 1;
  E.i_Events = Capture.i_Count;
  for (int k = 1; k <= Capture.i_Count; ++k) C.Event(C.i_Events_Used + k) = Capture.Event(k);
  C.i_Events_Used += Capture.i_Count;
  // With 10 units used, the entry starts at unit 11; a length of 5 raises the count to 15, and the
  // next claim starts at 16.
  C.i_Units_Used += HEAD_UNITS + E.i_Value_Units;
  C.i_Entry(Entry_Slot(i, C.b_Direction_Read ? c : PY_ANY_SENSE)) = static_cast<int>(u);
}
