// Orders of point arrays: the lexicographic sort index, and in-place permutation of the points
// and inversion of a permutation, with their checks. Points are 2n interleaved doubles.
#pragma once

#include <cstdint>
#include <vector>

// The 0-based indices of the points by ascending x, ties by ascending y; empty for n < 1.
std::vector<int32_t> sort_points_index_lexicographic(int32_t n, const double points[]);

// Reorders the points in place so that new point j is old point p[j]; p is unchanged on return.
// Ends the run when p is not a 0-based permutation.
void r82row_permute(int32_t n, int32_t p[], double points[]);

// True when each of 0 to n-1 occurs in p (and for n <= 0); else a message on standard output.
bool perm0_check(int32_t n, const int32_t p[]);

// Replaces p by its inverse, taking its smallest entry as the base. Ends the run when n <= 0 or
// p is not a permutation.
void perm_inverse(int32_t n, int32_t p[]);

// 0 when each of base to base+n-1 occurs in p; else a message on standard error and 1.
int32_t perm_check2(int32_t n, const int32_t p[], int32_t base);

// -1 for i < 0, +1 otherwise (0 included).
int32_t sign_of_int(int32_t i);
