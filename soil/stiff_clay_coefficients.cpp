// Stiff-clay coefficients As (static) and Ac (cyclic) against depth over pile width, and the free-water factor.
#include "soil/stiff_clay_coefficients.hpp"

#include <algorithm>
#include <cmath>

double fn_As_Stiff_Clay(double r) {
  if (r > 3.3) return 0.6;
  return std::min(0.2345 + r * (0.2958796 + r * (-0.0786111 + r * 0.0068981)), 0.6);
}

double fn_Ac_Stiff_Clay(double r) {
  if (r > 1.5) return 0.3;
  return std::min(0.2 + r * (0.153333 + r * (-0.075 + r * 0.011667)), 0.3);
}

double Stiff_Clay_Free_Water_Factor(double r, bool b_Cyclic) {
  const double As = fn_As_Stiff_Clay(r);
  if (b_Cyclic) return 0.936 * fn_Ac_Stiff_Clay(r) - 0.4182 * As;
  return 1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As;
}
