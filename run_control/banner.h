// The credit banner printed at the start of a run.
#pragma once

class Banner {
  public:
    void print_banner();
};
