#pragma once
// The extended precision that the conversions and the radar compute in: the
// 80-bit `long double` of GCC and clang on x86, plain double where `long
// double` is double (MSVC, Apple Silicon). A build can choose double here to
// compare its pictures with the 80-bit ones.
#if defined(VELORIN_EXTENDED_AS_DOUBLE)
using Extended = double;
#else
using Extended = long double;
#endif
