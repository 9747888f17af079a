// Sums of coins and stones stay within 0 .. INT_MAX, whatever a host or a server adds.
#pragma once

#include <climits>

inline int addToBalance(int balance, int n) {
    const long long sum = static_cast<long long>(balance) + n;
    if (sum > INT_MAX) return INT_MAX;
    return sum < 0 ? 0 : static_cast<int>(sum);
}
