// Orders of point arrays: the lexicographic sort index, and in-place permutation of the points
// and inversion of a permutation, with their checks.
#include "water_model/point_permutation.h"

#include <iostream>
#include <sstream>
#include <utility>

#include "water_model/triangulation_exit.h"

// Lexicographic order of two points given by their 0-based indices.
static bool point_before(const double points[], int32_t a, int32_t b) {
    // x is compared first and y only on equal x, so (1, 5) comes before (2, 0).
    if (points[2 * a] != points[2 * b]) {
        return points[2 * a] < points[2 * b];
    }
    return points[2 * a + 1] < points[2 * b + 1];
}

// Restores the max-heap below root within the first size entries, so the index of the
// lexicographically largest point rises to the top.
static void sift_down(std::vector<int32_t> &index, const double points[], int32_t root,
                      int32_t size) {
    while (true) {
        int32_t child = 2 * root + 1;
        if (child >= size) {
            return;
        }
        if (child + 1 < size && point_before(points, index[child], index[child + 1])) {
            ++child;
        }
        if (!point_before(points, index[root], index[child])) {
            return;
        }
        std::swap(index[root], index[child]);
        root = child;
    }
}

std::vector<int32_t> sort_points_index_lexicographic(int32_t n, const double points[]) {
    std::vector<int32_t> index;
    if (n < 1) {
        return index;
    }
    index.resize(n);
    for (int32_t j = 0; j < n; ++j) {
        index[j] = j;
    }
    // Heapsort: the heap is built once, then the largest entry is moved to the end each time. This
    // leaves index in ascending order without extra memory, and points that compare equal may end
    // up in either order.
    for (int32_t root = n / 2 - 1; root >= 0; --root) {
        sift_down(index, points, root, n);
    }
    for (int32_t end = n - 1; end > 0; --end) {
        std::swap(index[0], index[end]);
        sift_down(index, points, 0, end);
    }
    return index;
}

void r82row_permute(int32_t n, int32_t p[], double points[]) {
    if (!perm0_check(n, p)) {
        end_run_with_message("\nR82ROW_PERMUTE - Fatal error!\n"
                             "  PERM0_CHECK rejects permutation.\n");
    }

    // 1-based for the duration, so that a sign can mark an entry as moved.
    for (int32_t j = 0; j < n; ++j) {
        p[j] += 1;
    }
    // Follows each cycle once, with position put taking the point at position get, so afterwards
    // new position j holds old point p[j]. With p = {2, 0, 1}, the result holds old points 3, 1
    // and 2 (1-based).
    for (int32_t start = 1; start <= n; ++start) {
        if (p[start - 1] < 0) {
            continue;
        }
        const double keep_x = points[2 * (start - 1)];
        const double keep_y = points[2 * (start - 1) + 1];
        int32_t put = start;
        while (true) {
            int32_t get = p[put - 1];
            p[put - 1] = -get;
            if (get < 1 || get > n) {
                std::ostringstream message;
                message << "\nR82ROW_PERMUTE - Fatal error!\n"
                        << "  Entry IPUT = " << put << " of the permutation has\n"
                        << "  an illegal value IGET = " << get << ".\n";
                end_run_with_message(message.str());
            }
            if (get == start) {
                points[2 * (put - 1)] = keep_x;
                points[2 * (put - 1) + 1] = keep_y;
                break;
            }
            points[2 * (put - 1)] = points[2 * (get - 1)];
            points[2 * (put - 1) + 1] = points[2 * (get - 1) + 1];
            put = get;
        }
    }
    // Each entry was stored as minus its 1-based value, so -p - 1 gives the caller back the same
    // 0-based permutation.
    for (int32_t j = 0; j < n; ++j) {
        p[j] = -p[j] - 1;
    }
}

// The smallest of base to base+n-1 that does not occur in p; false when none is missing.
static bool find_missing_value(int32_t n, const int32_t p[], int32_t base, int32_t &missing) {
    std::vector<bool> seen(n > 0 ? n : 0, false);
    for (int32_t j = 0; j < n; ++j) {
        // The subtraction is 64-bit so that extreme entries cannot overflow. n values with none
        // missing from n slots means p is a permutation of base to base+n-1; any duplicate shows
        // up as a missing value.
        int64_t offset = static_cast<int64_t>(p[j]) - base;
        if (offset >= 0 && offset < n) {
            seen[offset] = true;
        }
    }
    for (int32_t v = 0; v < n; ++v) {
        if (!seen[v]) {
            missing = base + v;
            return true;
        }
    }
    return false;
}

bool perm0_check(int32_t n, const int32_t p[]) {
    int32_t missing = 0;
    if (!find_missing_value(n, p, 0, missing)) {
        return true;
    }
    std::cout << "\nPERM0_CHECK - Fatal error!\n"
              << "  Permutation is missing value " << missing << "\n";
    return false;
}

int32_t perm_check2(int32_t n, const int32_t p[], int32_t base) {
    int32_t missing = 0;
    if (!find_missing_value(n, p, base, missing)) {
        return 0;
    }
    std::cerr << "\nPERM_CHECK2 - Fatal error!\n"
              << "  Could not find occurrence of value " << missing << "\n";
    return 1;
}

void perm_inverse(int32_t n, int32_t p[]) {
    if (n <= 0) {
        std::ostringstream message;
        message << "\nPERM_INVERSE - Fatal error!\n"
                << "  Input value of N = " << n << "\n";
        end_run_with_message(message.str());
    }
    // The smallest entry is taken as the base, so 0-based and 1-based permutations are both
    // accepted, and the inverse keeps the same base.
    int32_t base = p[0];
    for (int32_t j = 1; j < n; ++j) {
        if (p[j] < base) {
            base = p[j];
        }
    }
    if (perm_check2(n, p, base) != 0) {
        end_run_with_message("\nPERM_INVERSE - Fatal error!\n"
                             "  The input array does not represent\n"
                             "  a proper permutation.\n");
    }

    // 1-based, so that a sign can mark an entry as done; each cycle is reversed in place.
    for (int32_t j = 0; j < n; ++j) {
        p[j] = p[j] - base + 1;
    }
    // Each cycle is walked once, with every visited entry storing minus its predecessor. With p =
    // {1, 2, 0}, the cycle 1 -> 2 -> 3 (1-based) is reversed and the result is {2, 0, 1}, for
    // which q[p[j]] = j.
    for (int32_t start = 1; start <= n; ++start) {
        if (p[start - 1] < 0) {
            continue;
        }
        int32_t previous = start;
        int32_t current = p[start - 1];
        while (current != start) {
            int32_t next = p[current - 1];
            p[current - 1] = -previous;
            previous = current;
            current = next;
        }
        p[start - 1] = -previous;
    }
    for (int32_t j = 0; j < n; ++j) {
        p[j] = -p[j] + base - 1;
    }
}

// Zero counts as positive and gives 1.
int32_t sign_of_int(int32_t i) {
    return i < 0 ? -1 : 1;
}
