// Stiff-clay coefficients As (static) and Ac (cyclic) against depth over pile width, and the free-water factor built on them.
#pragma once

// Static coefficient As at r = H / b: 0.2345 + 0.2958796 r - 0.0786111 r^2 +
// 0.0068981 r^3, at most 0.6; 0.6 beyond r = 3.3. No error.
double fn_As_Stiff_Clay(double r);

// Cyclic coefficient Ac at r = H / b: 0.2 + 0.153333 r - 0.075 r^2 +
// 0.011667 r^3, at most 0.3; 0.3 beyond r = 1.5. No error.
double fn_Ac_Stiff_Clay(double r);

// Factor on pu of stiff clay with free water at r = z / b: static
// 1.224744872 sqrt(As) - 0.411 - 0.75 As, cyclic 0.936 Ac - 0.4182 As.
double Stiff_Clay_Free_Water_Factor(double r, bool b_Cyclic);
