// The run's list of distinct axial thrusts: its record, every writer of it, and its unit conversion.
#include "input/axial_thrust_list.hpp"

#include <algorithm>

#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"
#include "input/unit_labels.hpp"

// Keeps the run's single thrust list and its count in step. Both Build routines pick a source
// array and hand it to Build_Thrust_List_From, which stores, sorts and merges, while the Replace
// routines stop after storing. Store_List is their common first step, and its second argument
// decides whether values are converted or kept.
Axial_Thrust_List_Record Axial_Thrust_List;

namespace {

// The minimum is taken in size_t before the cast, so a huge span cannot overflow int; 130 values
// give 100 and the last 30 are dropped without an error.
int Taken_Count(std::span<const double> Values) {
  return static_cast<int>(std::min<std::size_t>(Values.size(), MAX_THRUSTS));
}

// Entries 1 .. n as given, every later entry 0, the count n.
template <typename Convert>
void Store_List(std::span<const double> Values, Convert To_List_Units) {
  Axial_Thrust_List_Record& L = Axial_Thrust_List;
  const int n = Taken_Count(Values);
  // The list is cleared before Values is read, so Values must not be a view of the list itself.
  L.rd_Axial_Thrust_List.Fill(0.0);
  for (int i = 1; i <= n; ++i) L.rd_Axial_Thrust_List(i) = To_List_Units(Values[i - 1]);
  L.i_Number_of_Axial_Thrusts = n;
}

double As_Given(double rd_Thrust) { return rd_Thrust; }

}  // namespace

void Axial_Thrust_List_Record::Reset() {
  i_Number_of_Axial_Thrusts = 0;
  rd_Axial_Thrust_List.Fill(0.0);
}

double Convert_Force_To_List_Thrust(double rd_Force) {
  return rd_Force / Unit_System.rd_Force_Per_Table_Force;
}

double Convert_List_Thrust_To_Force(double rd_Thrust) {
  return rd_Thrust * Unit_System.rd_Force_Per_Table_Force;
}

void Build_Thrust_List_From(std::span<const double> Forces) {
  Axial_Thrust_List_Record& L = Axial_Thrust_List;
  Store_List(Forces, Convert_Force_To_List_Thrust);
  const int n = L.i_Number_of_Axial_Thrusts;
  Sort_Ascending(L.rd_Axial_Thrust_List, n);
  // Sorted, so a repeat always follows the value it repeats; only exactly
  // equal values are dropped.
  int i_Kept = n > 0 ? 1 : 0;
  // Sorted 10, 10, 20, 30 becomes 10, 20, 30 with i_Kept 3. i_Kept does not pass i, so no unread
  // entry is overwritten.
  for (int i = 2; i <= n; ++i) {
    const double rd_Value = L.rd_Axial_Thrust_List(i);
    if (rd_Value == L.rd_Axial_Thrust_List(i_Kept)) continue;
    ++i_Kept;
    L.rd_Axial_Thrust_List(i_Kept) = rd_Value;
  }
  // Merging leaves stale values behind: in that example entry 4 still holds 30.
  for (int i = i_Kept + 1; i <= n; ++i) L.rd_Axial_Thrust_List(i) = 0.0;
  L.i_Number_of_Axial_Thrusts = i_Kept;
}

void Build_Axial_Thrust_List() {
  // Without the lower bound a negative count would become an enormous span length.
  const int n = std::clamp(Load_Case.i_Number_of_Load_Cases, 0, MAX_LOAD_CASES);
  Build_Thrust_List_From(std::span<const double>(Load_Case.rd_Axial_Thrust.Data(), n));
}

void Build_LRFD_Axial_List() {
  const int n = std::clamp(LRFD_Unfactored_Load.i_Number_of_LRFD_Loads, 0, MAX_LRFD_LOADS);
  Build_Thrust_List_From(
      std::span<const double>(LRFD_Unfactored_Load.rd_LRFD_Axial_Force.Data(), n));
}

void Replace_Thrust_List(std::span<const double> Thrusts) { Store_List(Thrusts, As_Given); }

void Replace_Thrust_List_From_Forces(std::span<const double> Forces) {
  Store_List(Forces, Convert_Force_To_List_Thrust);
}

void Clear_Thrust_List_Entries() { Axial_Thrust_List.rd_Axial_Thrust_List.Fill(0.0); }
