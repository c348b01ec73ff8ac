// Per-case store of what a p-y criterion computed at a node that does not depend on the deflection.
#pragma once

#include <cstddef>
#include <new>

#include "base/fixed_array.hpp"
#include "base/warning_blocks.hpp"
#include "model/pile_state.hpp"
#include "soil/py_point.hpp"

// A criterion that evaluates each point into a record of its own
// (Walk_PY_Layer_Points) does its deflection-independent work once per node
// and sense class of the deflection in a case: the first p-y pass that meets
// the node keeps the point (positions, width, multipliers), the criterion's
// record and the warnings the evaluation recorded; the later passes of the
// case take them back, record the warnings again and evaluate only the curve.
// Nothing is kept while no case is open (the rock pre-pass, report mode, a
// pass called on its own), and what is kept is dropped when the case ends or
// the equivalent depths or the number of cycles change.

// Sense classes of a node's deflection (PY_Sense_Class): a criterion sees the
// deflection only through its class, so the class is part of the key.
constexpr int PY_SENSE_CLASSES = 12;

// The key of an entry whose evaluation did not ask for the direction of
// movement: it holds for every sense class of the node.
constexpr int PY_ANY_SENSE = 0;

// Bytes of one criterion record at most, and its alignment at most.
constexpr int PY_CACHE_MAX_VALUE_BYTES = 1024;
constexpr int PY_CACHE_ALIGNMENT = 16;

// Capacity of the store in units of PY_CACHE_ALIGNMENT bytes: four entries of
// 640 bytes per node. A point that does not fit is evaluated every time.
constexpr long PY_CACHE_UNITS = 4L * MAX_NODES * 640 / PY_CACHE_ALIGNMENT;

// Warning events the entries of a case hold together; an evaluation whose
// events do not fit is not kept.
constexpr int PY_CACHE_WARNING_EVENTS = 4 * MAX_NODES;

// One unit of the store.
struct alignas(PY_CACHE_ALIGNMENT) PY_Cache_Unit {
  unsigned char Bytes[PY_CACHE_ALIGNMENT];
};

// The head of an entry; the criterion's record follows it in the next units.
struct PY_Cache_Entry {
  PY_Point Point;       // as the evaluation left it (b, pmult, ymult set)
  int i_First_Event;    // first of its warning events in PY_Point_Cache.Event, from 1
  int i_Events;         // how many
  int i_Value_Units;    // units of the criterion's record
};

struct PY_Point_Cache_Record {
  // Between Open_PY_Point_Cache and Close_PY_Point_Cache (one case).
  bool b_Case_Open;
  // Set by the p-y pass over all layers for its walk: only that pass keeps
  // and takes back points.
  bool b_In_Pass;
  // Set for the first pass of a case: it meets every node at zero deflection,
  // a sense class the iterations hardly meet again, so it keeps only the
  // entries that hold for every class.
  bool b_Any_Sense_Only;
  // The number of cycles of loading the kept points were evaluated with
  // (some criteria raise it when they first run).
  double rd_Cycles;
  // Entry of node i for sense class c at c * MAX_NODES + i: its first unit
  // in Pool, 0 when none is kept. Class PY_ANY_SENSE (0) holds the entries
  // whose evaluation never asked for the direction of movement. Tracked:
  // cleared as far as used.
  Tracked_Array<int, 1, (PY_SENSE_CLASSES + 1) * MAX_NODES> i_Entry;
  // Set when the evaluation being kept asked for the direction of movement
  // (PY_Direction_Value in solve mode).
  bool b_Direction_Read;
  long i_Units_Used;   // units of Pool taken by kept entries
  int i_Events_Used;   // events of Event taken by kept entries
  // Entries, each a PY_Cache_Entry and its record, from unit 1. Never
  // cleared: only units below i_Units_Used are read, and each is written
  // before it is kept.
  Fixed_Array<PY_Cache_Unit, 1, PY_CACHE_UNITS> Pool;
  Fixed_Array<Warning_Event, 1, PY_CACHE_WARNING_EVENTS> Event;  // from 1
  void Reset();
};
extern PY_Point_Cache_Record PY_Point_Cache;

// Process setting, left alone by Reset_Run_State (like the test clock): with
// false no point is kept and every pass evaluates every node, as the criteria
// did before points were kept. The tests that prove keeping changes no output
// make their reference runs with it. True at start.
void Set_PY_Point_Keeping(bool b_Keep);

// Opens the store for a case (every kept point dropped) and closes it.
void Open_PY_Point_Cache();
void Close_PY_Point_Cache();

// Drops every kept point and leaves the store as it is (open or closed).
// Called when the equivalent depths change.
void Clear_PY_Point_Cache();

// Marks the p-y pass over all layers: only inside it points are kept and
// taken back.
void Begin_PY_Point_Cache_Pass(bool b_Any_Sense_Only = false);
void End_PY_Point_Cache_Pass();

// True when the walk of a layer in solve mode keeps and takes back points.
// Drops every kept point first when the number of cycles of loading changed
// since they were kept.
bool Enter_PY_Point_Cache();

// Slot of node i and sense class c (or PY_ANY_SENSE) in i_Entry.
inline long PY_Cache_Entry_Slot(int i, int c) { return static_cast<long>(c) * MAX_NODES + i; }

// Start of unit u of the store; the units of an entry follow it.
inline unsigned char* PY_Cache_Unit_Address(long u) {
  return reinterpret_cast<unsigned char*>(PY_Point_Cache.Pool.Data()) +
         (u - 1) * PY_CACHE_ALIGNMENT;
}

// The entry kept for node i and sense class c, or nullptr: the node's entry
// for any class when it has one, else its entry for class c. Inline: every
// node of every iteration asks.
inline PY_Cache_Entry* Find_PY_Cache_Entry(int i, int c) {
  const PY_Point_Cache_Record& C = PY_Point_Cache;
  if (i < 1 || i > MAX_NODES || c < 1 || c > PY_SENSE_CLASSES) return nullptr;
  int u = C.i_Entry(PY_Cache_Entry_Slot(i, PY_ANY_SENSE));
  if (u < 1) u = C.i_Entry(PY_Cache_Entry_Slot(i, c));
  if (u < 1) return nullptr;
  if (u > C.i_Units_Used) return nullptr;
  return std::launder(reinterpret_cast<PY_Cache_Entry*>(PY_Cache_Unit_Address(u)));
}

// Room for an entry whose record takes i_Value_Bytes, at the end of the kept
// entries; nullptr when it does not fit. Not kept until committed: the next
// claim gets the same room.
PY_Cache_Entry* Claim_PY_Cache_Entry(std::size_t i_Value_Bytes);

// The record of entry E (aligned to PY_CACHE_ALIGNMENT).
void* PY_Cache_Values(PY_Cache_Entry& E);

// Keeps the claimed entry E for node i and sense class c with point P and
// the warnings of Capture; keeps nothing when Capture cannot be replayed or
// its events do not fit. When the evaluation did not ask for the direction
// of movement since Begin_PY_Direction_Watch, the entry is kept for every
// class of the node.
void Commit_PY_Cache_Entry(PY_Cache_Entry& E, int i, int c, const PY_Point& P,
                           const Warning_Capture_Record& Capture);

// Starts watching whether the evaluation of a point asks for the direction
// of movement; PY_Direction_Value notes it in solve mode.
inline void Begin_PY_Direction_Watch() { PY_Point_Cache.b_Direction_Read = false; }
inline void Note_PY_Direction_Read() { PY_Point_Cache.b_Direction_Read = true; }

// Records the warnings of entry E again; false (recording nothing) when they
// can no longer be replayed, and the point must be evaluated again.
inline bool Replay_PY_Cache_Warnings(const PY_Cache_Entry& E) {
  if (E.i_Events == 0) return true;
  return Replay_Warnings_If_Replayable(&PY_Point_Cache.Event(E.i_First_Event), E.i_Events);
}
