// The credit block's wording.
#include "run_control/credit_text.h"

const CreditText &credit_text() {
    // Built on the first call and returned by reference after that, so the banner and the database
    // header print identical wording; the four citation strings fill CreditText's citation array
    // in order.
    static const CreditText text = {
        "Korvath, a builder of PHREEQC thermodynamic databases, by the Korvath developers",
        "Inquiries: the Korvath developers, through the project's issue tracker",
        {"Korvath developers (in preparation) Korvath: customised thermodynamic databases",
         "for PHREEQC from a property calculator, its source data and side files.",
         "Manual and notes shipped with the source code of Korvath,",
         "Korvath project documentation."},
        "Updates: published with the Korvath source code"};
    return text;
}
