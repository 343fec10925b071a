// The credit block that the banner and the database header both carry, in two layouts.
#pragma once

#include <string>

struct CreditText {
    std::string credit;
    std::string contact;
    std::string citation[4];
    std::string web;
};

const CreditText &credit_text();
