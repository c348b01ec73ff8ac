// Speed of the edit descriptors that every report and plot line goes through.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"

namespace {

// One node row of a result table: a depth and five reals in E and F fields.
void BM_NodeRowFields(benchmark::State& State) {
  std::string Line;
  Line.reserve(256);
  double rd_Value = 1.234567e-3;
  for (auto _ : State) {
    Line.clear();
    Append_Iw(Line, 250, 5);
    for (int i = 0; i < 5; ++i) Append_Ew_d(Line, rd_Value * (i + 1), 15, 7, Decimal_Symbol::Point);
    Append_Fw_d(Line, rd_Value * 1000.0, 12, 4, Decimal_Symbol::Comma);
    benchmark::DoNotOptimize(Line.data());
    rd_Value *= 1.0000001;
  }
}
BENCHMARK(BM_NodeRowFields);

// Report cells over the magnitudes a result table runs through: fixed point
// with as many decimals as fit, as the report's real fields write them.
void BM_FixedFieldsAcrossMagnitudes(benchmark::State& State) {
  std::string Line;
  Line.reserve(256);
  double rd_Value = 3.7e-4;
  for (auto _ : State) {
    Line.clear();
    for (int i = 0; i < 8; ++i) {
      Append_Fw_d_That_Fits(Line, rd_Value, 13, 6, Decimal_Symbol::Point);
      rd_Value *= -3.1;
    }
    if (std::abs(rd_Value) > 1.0e6) rd_Value = 3.7e-4 * (1.0 + std::abs(rd_Value) * 1.0e-12);
    benchmark::DoNotOptimize(Line.data());
  }
}
BENCHMARK(BM_FixedFieldsAcrossMagnitudes);

}  // namespace
