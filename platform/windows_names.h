#pragma once
// <windows.h> defines some of the platform's names (TextOut, MB_OK, IDOK, ...)
// as macros. Our headers drop them, so a file that also includes the system
// header still means our canvas and message box.
#if defined(_WIN32)
#undef TextOut
#undef MessageBox
#undef MB_OK
#undef MB_ICONERROR
#undef IDOK
#endif
