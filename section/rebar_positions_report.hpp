// Rebar positions report of drilled shafts: every bar used, who placed it, and the least clear spacing.
#pragma once

// The table of bars 1..NumBars with diameter, area and position, the note on
// who placed them, and with two bars or more the least clear spacing, its
// pair and its ratio to the aggregate size. Writes nothing without bars.
void Print_Rebar_Positions();

// The least clear spacing between two bars whose clear spacing exceeds 1e-4
// (bars of one bundle touch and do not count), first pair on a tie, i < j.
// With no such pair: bars 1 and 2; with fewer than two bars: 0 and i = j =
// NumBars.
void fn_Min_Bar_Spacing(double& rd_Spacing, int& i, int& j);
