// The linear temperature grid.
#include "data_model/linear_grid.h"

void fill_linear_grid(int n, double values[], double first, double last) {
    if (n < 1)
        return;
    if (n == 1) {
        values[0] = last;
        return;
    }

    // Accumulated sums, not first + i * step; the end is set exactly.
    const double step = (last - first) / (n - 1);
    values[0] = first;
    for (int i = 1; i < n - 1; ++i)
        values[i] = values[i - 1] + step;
    values[n - 1] = last;
}
