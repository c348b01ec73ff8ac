// What the section analysis does with each slicing kind: one row per kind, in the order of the kind numbers.
#include "section/section_kind_table.hpp"

#include <array>
#include <iterator>

namespace {

using S = Kind_Shape;
using C = Kind_Cores;
using A = Kind_Capacity;
using K = Kind_Keeps;

// Rows are found through i_Kind, and Rows_Follow_Kinds also pins their order. A member left out of
// a row still compiles and becomes zero, that is false, Never, None or Rectangle, so each row
// spells out its members. Cores and b_Core are separate facts: KIND_OUTLINE_VOID cuts cores out of
// the concrete while b_Core stays false, so they add no steel stress.
constexpr Section_Kind_Traits kSectionKinds[] = {
    {.i_Kind = KIND_RECTANGLE,
     .Shape = S::Rectangle,
     .b_Concrete = true, .b_Casing = false, .b_Bars = true, .b_Core = false,
     .b_Inside_Concrete = false,
     .Cores = C::None,
     .Capacity = A::Concrete,
     .Keeps_Concrete_And_Bars = K::With_Bars,
     .Keeps_Casing = K::Never,
     .b_Keeps_Core = false,
     .Keeps_Tension_Control = K::Never},
    {.i_Kind = KIND_RECTANGLE_VOID,
     .Shape = S::Rectangle,
     .b_Concrete = true, .b_Casing = false, .b_Bars = true, .b_Core = true,
     .b_Inside_Concrete = false,
     .Cores = C::First,
     .Capacity = A::None,
     .Keeps_Concrete_And_Bars = K::Never,
     .Keeps_Casing = K::Never,
     .b_Keeps_Core = false,
     .Keeps_Tension_Control = K::Never},
    {.i_Kind = KIND_CIRCLE,
     .Shape = S::Circle,
     .b_Concrete = true, .b_Casing = false, .b_Bars = true, .b_Core = false,
     .b_Inside_Concrete = false,
     .Cores = C::None,
     .Capacity = A::Concrete_With_Bars,
     .Keeps_Concrete_And_Bars = K::With_Bars,
     .Keeps_Casing = K::Never,
     .b_Keeps_Core = false,
     .Keeps_Tension_Control = K::With_Bars},
    {.i_Kind = KIND_CIRCLE_VOID,
     .Shape = S::Circle,
     .b_Concrete = true, .b_Casing = false, .b_Bars = true, .b_Core = true,
     .b_Inside_Concrete = true,
     .Cores = C::First,
     .Capacity = A::None,
     .Keeps_Concrete_And_Bars = K::Never,
     .Keeps_Casing = K::Never,
     .b_Keeps_Core = false,
     .Keeps_Tension_Control = K::Never},
    {.i_Kind = KIND_CASED,
     .Shape = S::Circle,
     .b_Concrete = true, .b_Casing = true, .b_Bars = true, .b_Core = false,
     .b_Inside_Concrete = false,
     .Cores = C::None,
     .Capacity = A::Cased,
     .Keeps_Concrete_And_Bars = K::With_Bars,
     .Keeps_Casing = K::With_Bars,
     .b_Keeps_Core = false,
     .Keeps_Tension_Control = K::Never},
    {.i_Kind = KIND_CASED_CORE,
     .Shape = S::Circle,
     .b_Concrete = true, .b_Casing = true, .b_Bars = true, .b_Core = true,
     .b_Inside_Concrete = true,
     .Cores = C::First,
     .Capacity = A::Cased_Core,
     .Keeps_Concrete_And_Bars = K::Always,
     .Keeps_Casing = K::Always,
     .b_Keeps_Core = true,
     .Keeps_Tension_Control = K::Never},
    {.i_Kind = KIND_PIPE,
     .Shape = S::Circle,
     .b_Concrete = false, .b_Casing = true, .b_Bars = false, .b_Core = false,
     .b_Inside_Concrete = false,
     .Cores = C::None,
     .Capacity = A::Pipe,
     .Keeps_Concrete_And_Bars = K::Never,
     .Keeps_Casing = K::Always,
     .b_Keeps_Core = false,
     .Keeps_Tension_Control = K::Never},
    // The outline's hollow voids are cut out of the concrete but carry no
    // stress of their own: no core component.
    {.i_Kind = KIND_OUTLINE,
     .Shape = S::Outline,
     .b_Concrete = true, .b_Casing = false, .b_Bars = true, .b_Core = false,
     .b_Inside_Concrete = false,
     .Cores = C::None,
     .Capacity = A::None,
     .Keeps_Concrete_And_Bars = K::Never,
     .Keeps_Casing = K::Never,
     .b_Keeps_Core = false,
     .Keeps_Tension_Control = K::Never},
    {.i_Kind = KIND_OUTLINE_VOID,
     .Shape = S::Outline,
     .b_Concrete = true, .b_Casing = false, .b_Bars = true, .b_Core = false,
     .b_Inside_Concrete = false,
     .Cores = C::Each,
     .Capacity = A::None,
     .Keeps_Concrete_And_Bars = K::Never,
     .Keeps_Casing = K::Never,
     .b_Keeps_Core = false,
     .Keeps_Tension_Control = K::Never},
};

// The kinds the section-type table assigns (input/section_type_table.hpp).
constexpr int kKinds[] = {KIND_RECTANGLE, KIND_RECTANGLE_VOID, KIND_CIRCLE,
                          KIND_CIRCLE_VOID, KIND_CASED,          KIND_CASED_CORE,
                          KIND_PIPE,      KIND_OUTLINE,        KIND_OUTLINE_VOID};
// Sizes kRowOfKind and bounds the argument of Find_Section_Kind. A new kind with a higher number
// has to move this constant too; until then Rows_Follow_Kinds fails the build.
constexpr int LAST_KIND = KIND_OUTLINE_VOID;

// Evaluated by the compiler only, to keep kSectionKinds and kKinds in step when a kind is added,
// removed or moved.
constexpr bool Rows_Follow_Kinds() {
  // Equal sizes come first, because the loop below uses one index for both arrays.
  if (std::size(kSectionKinds) != std::size(kKinds)) return false;
  for (std::size_t i = 0; i < std::size(kKinds); ++i)
    if (kSectionKinds[i].i_Kind != kKinds[i] || kKinds[i] > LAST_KIND) return false;
  // Holding here also means that no kind number exceeds LAST_KIND, so filling kRowOfKind cannot
  // write past its end.
  return true;
}
static_assert(Rows_Follow_Kinds(), "one row per section kind, in the order of the kind numbers");

// The row of each kind number 0..LAST_KIND, -1 for a number that is no kind.
constexpr std::array<int, LAST_KIND + 1> kRowOfKind = [] {
  std::array<int, LAST_KIND + 1> Rows{};
  // Zero is a real row, the rectangle's, so a gap in the kind numbers must hold -1 or it would be
  // analysed as a rectangle.
  Rows.fill(-1);
  for (std::size_t i = 0; i < std::size(kSectionKinds); ++i)
    Rows[static_cast<std::size_t>(kSectionKinds[i].i_Kind)] = static_cast<int>(i);
  return Rows;
}();

}  // namespace

// The pointer refers to the constant table, so it stays valid for the whole run and the caller
// does not own it.
const Section_Kind_Traits* Find_Section_Kind(int i_Kind) {
  // The range is tested before the cast, since a negative number would turn into a huge unsigned
  // index.
  if (i_Kind < 0 || i_Kind > LAST_KIND) return nullptr;
  const int i_Row = kRowOfKind[static_cast<std::size_t>(i_Kind)];
  return i_Row < 0 ? nullptr : &kSectionKinds[i_Row];
}

// Decided by b_Concrete rather than by the kind number; KIND_PIPE is the one row where it is
// false. An unknown kind therefore does not count as steel alone.
bool Is_Steel_Alone(const Section_Kind_Traits* Kind) { return Kind != nullptr && !Kind->b_Concrete; }

// For example, KIND_CIRCLE holds With_Bars for its tension control, giving true with bars and
// false without; KIND_CASED_CORE holds Always for its casing, so b_Bars does not matter there.
// Never fails both tests.
bool Kind_Keeps_For(Kind_Keeps Keeps, bool b_Bars) {
  return Keeps == Kind_Keeps::Always || (Keeps == Kind_Keeps::With_Bars && b_Bars);
}
