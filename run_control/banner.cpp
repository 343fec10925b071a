// The credit banner on standard output.
#include "run_control/banner.h"

#include <iostream>

#include "run_control/credit_text.h"

void Banner::print_banner() {
    // Prints the shared credit text in the database header's order, indenting the citation's
    // continuation lines by three spaces; two empty lines follow the web line.
    const CreditText &text = credit_text();
    std::cout << text.credit << "\n"
              << text.contact << "\n"
              << "On 4/1/2020\n"
              << text.citation[0] << "\n"
              << "   " << text.citation[1] << "\n"
              << "   " << text.citation[2] << "\n"
              << "   " << text.citation[3] << "\n"
              << "\n"
              << text.web << "\n"
              << "\n";
    std::cout << "\n";
}
