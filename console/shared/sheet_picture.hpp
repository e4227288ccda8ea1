// A day of the sheet as a panel of the picture: the same day, the same figures and the same
// windows as its page, drawn as a curve.
#pragma once

#include "console/shared/day_picture.hpp"
#include "console/shared/day_sheet.hpp"

namespace console {

// The curve is sampled this often, in minutes, and at each event's time besides, so that it
// passes through every event that has a figure.
inline constexpr int picture_every = 5;

// The panel of `day`: titled with its station, its date and its clock ("PORT BRAVO on
// SEATTLE, JUN 3, 1991, standard time"); a tide's heights in feet, or a current's drift in
// knots when the form's unit is "kn", flood up and ebb down; the curve from the same rule as
// the rows, with a gap where the rule gives no figure; each event of the day labelled as the
// paper writes it ("0612 -1.0 ft"; "0400 slack", "0710 flood 2.0 kn", "1340 ebb 2.4 kn"), a
// current's by the sign of its curve; and the windows of --above and --below, the same ones
// the page lists.
DayPanel sheet_panel(const SheetDay& day, const SheetForm& form, const SheetOptions& options);

}  // namespace console
