// Overflows a signed integer on purpose. In a build with the undefined-
// behaviour sanitizer the report must end the program with a failure, or a
// test that trips the sanitizer would pass while printing its report.
#include <climits>
#include <cstdio>

int main() {
    volatile int largest = INT_MAX;
    const int overflowed = largest + 1;
    std::printf("the overflow was not caught: %d\n", overflowed);
    return 0;
}
