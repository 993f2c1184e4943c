#pragma once
// Loops over every measured point, the fit's hot path. On x86-64 with glibc
// they are built for the wider vector units too (the loader picks the one the
// processor has) and call the C library's vector sine, cosine and arctangent;
// elsewhere they are plain loops. The targets using this build with
// -fopenmp-simd, which reads the pragmas and nothing more.
#include <cmath>
#include <cstddef>

#if defined(__x86_64__) && defined(__GLIBC__) && defined(__GNUC__) && !defined(__clang__)
#define VELORIN_POINT_LOOP __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
// glibc's libmvec has these; its <math.h> says so only under -ffast-math.
extern "C" {
#pragma omp declare simd notinbranch
double sin(double) noexcept;
#pragma omp declare simd notinbranch
double cos(double) noexcept;
#if __GLIBC_PREREQ(2, 35) // libmvec's arctangent came later than its sine
#pragma omp declare simd notinbranch
double atan(double) noexcept;
#endif
}
#else
#define VELORIN_POINT_LOOP
#endif

#define VELORIN_EACH_POINT _Pragma("omp simd")

namespace measurements {

// sine[i] = sin(factor x[i]), cosine[i] = cos(factor x[i]). GCC turns a loop
// holding a call and a branch into no vector loop, so a loop over the points
// that needs both takes its sines and cosines from here first.
void SinesAndCosines(const double* x, std::size_t m, double factor, double* sine, double* cosine);

} // namespace measurements
