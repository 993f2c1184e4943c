# What velorin.exe needs beside it on a Windows machine that has nothing else:
# Qt's libraries and the two platform plugins it loads (windows for the
# windows, offscreen for `velorin export`) and the MinGW runtime.
# `cmake --install` of a Windows build lays out the folder that
# tools/windows.sh completes with the licences, zips and wraps in an installer.
foreach(library Core Gui Widgets Svg)
  install(FILES $<TARGET_FILE:Qt6::${library}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
        DESTINATION platforms)

if(MINGW)
  # libstdc++ and libgcc are the compiler's; winpthreads comes with the MinGW-w64 headers.
  foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}")
      find_file(runtime_path_${runtime} ${runtime} PATH_SUFFIXES lib bin)
      set(runtime_path ${runtime_path_${runtime}})
    endif()
    if(NOT EXISTS "${runtime_path}")
      message(FATAL_ERROR "the MinGW runtime ${runtime} was not found")
    endif()
    install(FILES ${runtime_path} DESTINATION .)
  endforeach()
endif()
