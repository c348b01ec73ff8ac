// Texts of the warning summary, one entry per warning number, line by line.
#include "base/warning_texts.hpp"

namespace {

// Each element is one output line and "" is an empty line, so the blank lines around a message are
// part of its text and count in the table below. The array takes its size from its initialisers,
// but the table entry repeats that size by hand: this text has 8 elements, 4 of them words of the
// message, and its entry says 8. Adding or removing a line here means changing that number too.
// One text covers both ends of the range, so the number -302 alone does not tell whether the angle
// was below 20 or above 48 degrees.
constexpr std::string_view kWarning302[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable value was input for friction angle has been specified",
    "for a soil layer defined uisng the sand criteria. The input value is",
    "either smaller than 20 degrees or higher than 48 degrees. The input",
    "data should be checked for correctness.",
    "",
};
// Same limits as -302 but for the API sand criteria, and without the leading empty line, hence 7
// elements instead of 8.
constexpr std::string_view kWarning303[] = {
    "**** Warning ****",
    "",
    "An unreasonable value was input for friction angle has been specified for a",
    "soil layer defined uisng the API sand criteria. The input value is either",
    "smaller than 20 degrees or higher than 48 degrees. The input data should",
    "be checked for correctness.",
    "",
};
// Ends on a line of words, with no closing "", so this text itself puts no blank line between the
// message and whatever is written next. The blanks at the ends of some lines are part of the
// strings and are kept in the output text.
constexpr std::string_view kWarning305[] = {
    "***** Warning *****",
    "",
    "Too many values were calculated for moment-curvature.",
    "This may indicate that the pile is too weak or is under-reinforced, ",
    "where all reinforcing steel has yielded. Please examine your input ",
    "data and increase the amount of steel reinforcement if necessary.",
};
// The heading and the first sentence share one line here, so there is no separate line of
// asterisks to look for when searching output for this warning.
constexpr std::string_view kWarning306[] = {
    "",
    "Warning - Negative values of bending moment were computed in nonlinear EI computations.",
    "This may indicate that the pile is too weak or is under-reinforced and that all reinforcing steel ",
    "has yielded.",
    "Please examine your input data and increase the amount of steel reinforcement if necessary.",
    "",
};
// Negative moments are refused because the lookup works on the absolute value of the computed
// moment: by the rule stated here, a computed -500 is looked up as 500, so a table entry of -500
// would serve no purpose. The two empty lines at each end are four of the 11 elements.
constexpr std::string_view kWarning307[] = {
    "",
    "",
    "**** Warning - POSSIBLE INPUT ERROR ****",
    "",
    "The input data for nonlinear bending appears to be have been input incorrectly.",
    "The program assumes that only positive values and increasing values of",
    "bending moment are input to the program. All interpolation for nonlinear",
    "bending stiffness is based on the absolute value of computed bending ",
    "moment. Thus, negative values of bending moment should not be input. ",
    "",
    "",
};
// Both unit systems are given in one text, so no metric twin is needed: 1,000 psi is 6,895 kPa and
// 2,500 psi is 17,237 kPa. It tells the user that the value lies outside the tested range, not
// that it is wrong.
constexpr std::string_view kWarning308[] = {
    "",
    "**** Warning ****",
    "",
    "This warning is for an input value for uniaxial compressive strength that ",
    "has been specified for a soil defined using the vuggy limestone criteria.",
    "The input value is outside of the range of 1,000 to 2,500 psi ",
    "(6,895 to 17,237 kPa) which were used in actual field tests",
    "on which this theory is based. Higher or lower values may be applicable",
    "but the user is warned about the theoretical and testing limitations.",
    "",
};
// First of four texts, -309 to -312, for the same input: below and above the range in psi, then
// below and above it in kPa. The number alone therefore fixes both the side and the unit system.
constexpr std::string_view kWarning309[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is less than 1,000 psi. Please check your input data for ",
    "correctness.",
    "",
};
constexpr std::string_view kWarning310[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is greater than 2,000 psi. Please check your input data for ",
    "correctness.",
    "",
};
constexpr std::string_view kWarning311[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is less than 3,447 kPa. Please check your input data for ",
    "correctness.",
    "",
};
constexpr std::string_view kWarning312[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is greater than 6,894 kPa. Please check your input data for ",
    "correctness.",
    "",
};
// Speaks of "one or more" load cases and names none, so the text stays true however many cases
// exceeded the failure deflection.
constexpr std::string_view kWarning315[] = {
    "",
    "***** Warning *****",
    "",
    "Computed pile deflection has exceeded the failure deflection for the ",
    "vuggy limestone criteria for one or more of the loading cases analyzed. ",
    "Please check the computed output for both deflection and bending ",
    "moment.",
    "",
};
// Lower side of the k_rm range; -317 is the upper side. The limits carry no unit, so one pair of
// texts serves every unit system.
constexpr std::string_view kWarning316[] = {
    "***** Warning *****",
    "",
    "The input value for k_rm used by the weak rock criteria is smaller than ",
    "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
    "Please check your input data for accuracy.",
    "",
};
// Upper side of the k_rm range. Its heading differs from that of -316, but the layout and the
// count of 6 are the same.
constexpr std::string_view kWarning317[] = {
    "**** Warning - Possible Input Data Error ****",
    "",
    "The input value for k_rm used by the weak rock criteria is greater than ",
    "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
    "Please check your input data for accuracy.",
    "",
};
// Tells the user that a limiting modulus was put in place of a computed one, so the message
// describes a substitution already made and asks for no change of input. The limit 1.0E-14 is
// given without a unit.
constexpr std::string_view kWarning318[] = {
    "",
    "**** Warning ****",
    "",
    "The pile deflection is less than 1.0E-14. Quarn used the limiting value ",
    "of soil modulus when computing the p-y curve for soft clay.",
    "",
};
// The ten blanks that open the second line match the width of "WARNING:  " (eight characters and
// two blanks), so the sentence lines up under itself. Rewording the heading means changing the
// indent as well.
constexpr std::string_view kWarning330[] = {
    "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
    "          for massive rock appears to be outside the usual range of values. ",
    "",
};
// Differs from -330 in the modulus it names: that of the intact rock here, that of the rock mass
// there. The two stay separate so that the user knows which input to look at.
constexpr std::string_view kWarning331[] = {
    "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
    "          for massive rock appears to be outside the usual range of values. ",
    "",
};
// Limits in pcf; -352 is the same message in kN/m3 and -353 replaces both when the units are
// generic. The limits are characters in the text, so a change to the limits that are checked has
// to be made here as well.
constexpr std::string_view kWarning351[] = {
    "",
    "**** Warning - Possible Input Data Error ****",
    "",
    "Values entered for effective unit weights of soil were outside",
    "the limits of 20 pcf to 140 pcf",
    "The input data for effective unit weight may be erroneous. Please check your data.",
    "",
};
constexpr std::string_view kWarning352[] = {
    "",
    "**** Warning - Possible Input Data Error ****",
    "",
    "Values entered for effective unit weights of soil were outside",
    "the limits of 3.15 kN/m3 to 22 kN/m3.",
    "The input data for effective unit weight may be erroneous. Please check your data.",
    "",
};
// With generic units there is no known scale on which to compare a unit weight with 20 to 140 pcf
// or its metric equivalent, so this text reports that the check was skipped, not that it failed.
constexpr std::string_view kWarning353[] = {
    "",
    "**** Warning ****",
    "",
    "Values of effective unit weight cannot be checked because ",
    "generic units have been selected.",
    "",
};
// The depth limit appears in meters only and there is no second text for other units, so users of
// any unit system read the same 6 meters.
constexpr std::string_view kWarning354[] = {
    "**** Warning - Possible Modelling Error ****",
    "",
    "The depth of this liquefied sand layer is deeper than the recommended depth ",
    "limit of 6 meters for using the p-y criteria for liquefied sand.",
    "Please consult the Quarn Technical Manual for additional background ",
    "information regarding limitations on the use of the liquefied sand criteria.",
    "",
};
// Strain has no unit, so the limit 0.003 needs no metric twin. The word "under-reinforced" is
// split over two elements at its own hyphen; rewrapping the lines must keep that hyphen.
constexpr std::string_view kWarning355[] = {
    "",
    "**** Warning - Possible Design Error ****",
    "",
    "Maximum moment capacity was reached at maximum compressive strains that are",
    "smaller than 0.003. This usually indicates that the pile section is under-",
    "reinforced. The user should carefully examine the moment-curve results to",
    "determine if additional reinforcement or higher prestressing force is needed",
    "to achieve the necessary moment capacity.",
    "",
};
// Reports a change the program made to the input: the analysis goes on with the loading cut to the
// axial capacity, so its results belong to the reduced value. The indent of ten blanks follows the
// heading as in -330.
constexpr std::string_view kWarning356[] = {
    "WARNING:  The maximum compression loading specified for the pile buckling ",
    "          analysis exceeds the structural capacity of the pile. The maximum ",
    "          compression loading has been reduced to the axial compression ",
    "          capacity of the pile.",
    "",
};
// Like -305 it has no closing "", which is why its 6 lines of layout come to only 5 elements.
constexpr std::string_view kWarning400[] = {
    "",
    "**** Warning - Failure for One or More LRFD Load Cases ****",
    "",
    "This warning message is provided to alert the user that one or more of ",
    "LRFD load cases has overloaded the moment capacity of the pile.",
};
// Soft clay has an upper limit only, so two numbers are enough: this one in psf and -3042 in kPa.
constexpr std::string_view kWarning3041[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a soil",
    "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
    "Please check your input data for correctness.",
    "",
};
// 1250 psf times 0.04788 kPa per psf is 59.85 kPa, the same limit as -3041.
constexpr std::string_view kWarning3042[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a soil",
    "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
    "Please check your input data for correctness.",
    "",
};
// The four numbers of a shear strength group end in 1 for too low in psf, 2 for too high in psf, 3
// for too low in kPa and 4 for too high in kPa. The groups -306x and -326x keep the same order, so
// the last digit can be read the same way in each.
constexpr std::string_view kWarning3051[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay with free water criteria. The input value is ",
    "less than 500 psf. Please check your input data for correctness.",
    "",
};
// One line longer than its three neighbours because "correctness." stands on a line of its own, so
// its table entry is 8 where theirs are 7.
constexpr std::string_view kWarning3052[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay with free water criteria. The input value is ",
    "greater than 8000 psf. Please check your input data for",
    "correctness.",
    "",
};
// 500 psf times 0.04788 is 23.94 kPa, the lower limit of -3051 in metric units.
constexpr std::string_view kWarning3053[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay with free water criteria. The input value is ",
    "less than 23.94kPa. Please check your input data for correctness.",
    "",
};
// 8000 psf times 0.04788 is 383.04 kPa, the upper limit of -3052 in metric units.
constexpr std::string_view kWarning3054[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer. ",
    "defined using the stiff clay with free water criteria. The input value is ",
    "greater than 383.04 kPa. Please check your input data for correctness.",
    "",
};
// The limits equal those of the group with free water, yet the texts are separate because each
// names its criteria, and that is how the user finds the layer type concerned.
constexpr std::string_view kWarning3061[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer. ",
    "defined using the stiff clay without free water criteria. The input value is ",
    "less than 500 psf. Please check your input data for correctness.",
    "",
};
constexpr std::string_view kWarning3062[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria. The input value is ",
    "greater than 8000 psf. Please check your input data for correctness.",
    "",
};
constexpr std::string_view kWarning3063[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria. The input value is ",
    "less than 23.94 kPa. Please check your input data for correctness.",
    "",
};
constexpr std::string_view kWarning3064[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria. The input value is ",
    "greater than 383.04 kPa. Please check your input data for correctness.",
    "",
};
// Weak rock uses the same last-digit order as the clay groups, with psi in place of psf: 1 and 2
// for psi, 3 and 4 for kPa.
constexpr std::string_view kWarning3071[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for compressive strength has been specified",
    "for a soil defined using the weak rock criteria. The input value is less ",
    "than 100 psi. Please check your input data for correctness.",
    "",
};
constexpr std::string_view kWarning3072[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for unconfined compressive strength has been ",
    "specified for a soil defined using the weak rock criteria. The input value",
    "is greater than 500 psi. Please check your input data for correctness.",
    "",
};
// 100 psi times 6.895 kPa per psi is 689.5 kPa, the limit of -3071.
constexpr std::string_view kWarning3073[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for unconfined compressive strength has been ",
    "specified for a soil defined using the weak rock criteria. The input value",
    "is less than 689.5 kPa. Please check your input data for correctness.",
    "",
};
// 500 psi times 6.895 is 3447.5 kPa, the limit of -3072.
constexpr std::string_view kWarning3074[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for unconfined compressive strength has been",
    "specified for a soil defined using the weak rock criteria. The input value",
    "is greater than 3447.5 kPa. Please check your input data for correctness.",
    "",
};
// From here to -3122 one text covers both ends of a range, so each input needs only two numbers: 1
// for the first unit system and 2 for the metric one.
constexpr std::string_view kWarning3091[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for compressive strength of concrete has been",
    "specified. The input value is either smaller than 2,000 psi or larger than",
    "8,000 psi. Please check your input for correctness.",
    "",
};
// 2,000 psi times 6.895 is 13,790 kPa and 8,000 psi is 55,160 kPa, so both texts describe the same
// range.
constexpr std::string_view kWarning3092[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for compressive strength of concrete has been",
    "specified. The input value is either smaller than 13,790 kPa or larger ",
    "than 55,160 kPa. Please check your input for correctness.",
    "",
};
constexpr std::string_view kWarning3101[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for modulus of elasticity  has been specified",
    "for the reinforcing steel. The input value is either smaller than ",
    "27,500,000 psi or larger than 30,500,000 psi. Please check your input",
    "for correctness.",
    "",
};
// The metric limits are rounded: 27,500,000 psi is 189,612,500 kPa, given as 189,600,000, and
// 30,500,000 psi is 210,297,500 kPa, given as 210,300,000. A value very close to a limit can thus
// fall on different sides in the two systems.
constexpr std::string_view kWarning3102[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for modulus of elasticity  has been specified",
    "for the reinforcing steel. The input value is either smaller than ",
    "189,600,000 kPa or larger than 210,300,000 kPa. Please check your ",
    "input for correctness.",
    "",
};
constexpr std::string_view kWarning3111[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for yield strength of reinforcing steel has been",
    "specified. The input value is either smaller than 38,000 psi or larger than",
    "80,000 psi. Please check your input for correctness.",
    "",
};
// 80,000 psi is exactly 551,600 kPa at 6.895 kPa per psi, while 38,000 psi is 262,010 kPa and is
// given as 262,000.
constexpr std::string_view kWarning3112[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for yield strength of reinforcing steel has been",
    "specified. The input value is either smaller than 262,000 kPa or larger ",
    "than 551,600 kPa. Please check you input for correctness.",
    "",
};
constexpr std::string_view kWarning3121[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for concrete cover thickness has been specified.",
    "The input value is either smaller than 0.8 inches or larger than 6 inches.",
    "Please check your input for correctness.",
    "",
};
constexpr std::string_view kWarning3122[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for concrete cover thickness has been specified.",
    "The input value is either smaller than 0.02 meters or larger than 0.16 meters.",
    "Please check your input for correctness.",
    "",
};
// Variant of the -306x group for the criteria that take k. The limit has a line of its own here,
// which makes each text of this group 8 elements long.
constexpr std::string_view kWarning3261[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is less than 500 psf.",
    "Please check your input data for correctness.",
    "",
};
constexpr std::string_view kWarning3262[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is greater than 8,000 psf.",
    "Please check your input data for correctness.",
    "",
};
constexpr std::string_view kWarning3263[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is less than 23.94 kPa.",
    "Please check your input data for correctness.",
    "",
};
constexpr std::string_view kWarning3264[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is greater than 383.04 kPa.",
    "Please check your input data for correctness.",
    "",
};
// The case is kept, not dropped: it converged, and only its deflection is over the limit. The text
// points to a block after the results for the case number and the deflection, so it depends on
// that block being written.
constexpr std::string_view kWarning501[] = {
    "",
    "**** Warning ****",
    "",
    "A load case converged with a computed deflection larger than the specified",
    "excess deflection limit. The results of the case are reported; the block",
    "after its results names the case and the deflection. Please check the pile",
    "loading and soil properties, and the excess deflection limit, for accuracy.",
    "",
};
// Warns that the stiffness output is shorter than requested: cases after the stop are absent from
// the report and from the plot records, so a reader must not take the last listed case for the
// last one asked for.
constexpr std::string_view kWarning504[] = {
    "",
    "**** Warning ****",
    "",
    "The pile-head stiffness computations stopped before the last case was",
    "solved. The stiffness report and the Line 15 plot records list only the",
    "cases that were solved. Please check the pile-head loading or displacements",
    "used for the stiffness matrix, and the excess deflection limit.",
    "",
};
// Reserved: nothing records -505 (a series whose largest deflection or
// rotation is 0 is not solved, -511; a case with a head deflection or rotation
// of exactly 0 in another series is runtime error 88); the text stays so that
// the number keeps its meaning.
constexpr std::string_view kWarning505[] = {
    "",
    "**** Warning ****",
    "",
    "A computed pile-head stiffness term is not a finite number, because the",
    "pile-head deflection or rotation of its case is zero or not a number.",
    "Please check the pile-head displacements used for the stiffness matrix.",
    "",
};
// Says that the negative modulus was replaced by zero, so the affected nodes get no soil
// resistance from that curve. It gives no node or layer; the user is sent to the cemented c-phi
// layers as a whole.
constexpr std::string_view kWarning507[] = {
    "",
    "**** Warning ****",
    "",
    "A p-y curve of cemented c-phi soil gave a negative soil modulus at one or",
    "more nodes. The modulus was taken as zero there. Please check the soil",
    "properties of the cemented c-phi soil layers for accuracy.",
    "",
};
// One number stands for many causes, from a blank name to a failed write, so the text sends the
// reader to the report and the run-message file for the reason. The 256 characters quoted here
// must agree with the length that is accepted for a name.
constexpr std::string_view kWarning508[] = {
    "",
    "**** Warning ****",
    "",
    "A moment-curvature file was not written: its name in M_vs_EI_report_names.txt",
    "is missing, blank, longer than 256 characters, names a run file, a file-name",
    "list or a file already written in this run, or the file could not be opened",
    "or written. The report and the run-message file name the section, the axial",
    "thrust, the entry and the reason; the report and the plot file hold the curve.",
    "",
};
// The message exists so that a table without failures is not read as a passed check: moments or
// shears that had no capacity to compare with were left out. It quotes the table's words "Not
// Computed" and the option ComputeEIOnly, so renaming either calls for an edit here.
constexpr std::string_view kWarning509[] = {
    "",
    "**** Warning ****",
    "",
    "The LRFD check is incomplete: the moment capacity of one or more pile",
    "sections was not computed, or a section has a shear capacity while pile",
    "section 1 has none (the table then has no shear columns), so those moments",
    "or shears were not checked. The LRFD performance table shows such a moment",
    "capacity as Not Computed, and the lines after the table name the sections.",
    "Add ComputeEIOnly NO to the OPTIONS block to compute the moment capacities,",
    "and give pile section 1 a shear capacity to check shears.",
    "",
};
// Ends by announcing a list, so the ignored lines with their numbers have to be written directly
// after it; the closing "" separates them from the sentence. Without that list the message would
// break off at its colon.
constexpr std::string_view kWarning510[] = {
    "",
    "**** Warning ****",
    "",
    "A line of the OPTIONS block is not one of the option lines this engine",
    "knows and was ignored: the option it was meant to set keeps its default",
    "or earlier value. An option line must match exactly (letter case, single",
    "blanks), and an option's value goes on the next line. The ignored lines",
    "follow, with their line numbers in the input file:",
    "",
};
// A zero term in the plot records can mean "not computed", and this text is what tells the user
// so. Only the affected series is left out; the other series and the later analyses still run.
constexpr std::string_view kWarning511[] = {
    "",
    "**** Warning ****",
    "",
    "A series of the pile-head stiffness matrix was not computed because its",
    "largest pile-head deflection or rotation is zero (method 1 on a load case 1",
    "that does not move or turn the pile head, or method 2 with a largest",
    "displacement or rotation of 0). Its table in the report lists no case, and",
    "its terms in the Line 15 plot records are 0. The other series and the",
    "analyses after the stiffness matrix are computed.",
    "",
};

// Each entry holds the warning number, the first line of its text and the number of lines. The
// pointer carries no length, so the count must equal the size of the array: too small cuts the end
// of the message, too large reads past the array. Numbers are negative and must be unique, since
// the search stops at the first match. The order has no effect on the result; entries run by
// growing magnitude, which is why -3041 comes after -511.
constexpr Warning_Text kWarningTexts[] = {
    {-302, kWarning302, 8},
    {-303, kWarning303, 7},
    {-305, kWarning305, 6},
    {-306, kWarning306, 6},
    {-307, kWarning307, 11},
    {-308, kWarning308, 10},
    {-309, kWarning309, 8},
    {-310, kWarning310, 8},
    {-311, kWarning311, 8},
    {-312, kWarning312, 8},
    {-315, kWarning315, 8},
    {-316, kWarning316, 6},
    {-317, kWarning317, 6},
    {-318, kWarning318, 6},
    {-330, kWarning330, 3},
    {-331, kWarning331, 3},
    {-351, kWarning351, 7},
    {-352, kWarning352, 7},
    {-353, kWarning353, 6},
    {-354, kWarning354, 7},
    {-355, kWarning355, 9},
    {-356, kWarning356, 5},
    {-400, kWarning400, 5},
    {-501, kWarning501, 8},
    {-504, kWarning504, 8},
    {-505, kWarning505, 7},
    {-507, kWarning507, 7},
    {-508, kWarning508, 9},
    {-509, kWarning509, 11},
    {-510, kWarning510, 9},
    {-511, kWarning511, 10},
    {-3041, kWarning3041, 7},
    {-3042, kWarning3042, 7},
    {-3051, kWarning3051, 7},
    {-3052, kWarning3052, 8},
    {-3053, kWarning3053, 7},
    {-3054, kWarning3054, 7},
    {-3061, kWarning3061, 7},
    {-3062, kWarning3062, 7},
    {-3063, kWarning3063, 7},
    {-3064, kWarning3064, 7},
    {-3071, kWarning3071, 7},
    {-3072, kWarning3072, 7},
    {-3073, kWarning3073, 7},
    {-3074, kWarning3074, 7},
    {-3091, kWarning3091, 6},
    {-3092, kWarning3092, 6},
    {-3101, kWarning3101, 7},
    {-3102, kWarning3102, 7},
    {-3111, kWarning3111, 6},
    {-3112, kWarning3112, 6},
    {-3121, kWarning3121, 6},
    {-3122, kWarning3122, 6},
    {-3261, kWarning3261, 8},
    {-3262, kWarning3262, 8},
    {-3263, kWarning3263, 8},
    {-3264, kWarning3264, 8},
};

}  // namespace

// Returns a pointer into the constant table, or null when the number has no text. The entry lives
// as long as the program, so the caller may keep the pointer and must not free it. The sign
// matters: -302 finds its text, while 302 and the unused -304 both give null.
const Warning_Text* Find_Warning_Text(int w) {
  // The loop variable has to be a reference, because its address is returned; with a copy the
  // pointer would refer to a local that is gone after the return.
  for (const Warning_Text& Entry : kWarningTexts)
    if (Entry.i_Warning_Number == w) return &Entry;
  // Null is an ordinary answer for a number without an entry, so callers have to test for it
  // before reading the lines.
  return nullptr;
}
