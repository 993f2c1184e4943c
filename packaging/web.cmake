# The browser build: velorin.js and velorin.wasm, and the page that loads
# them. `cmake --install` of a WebAssembly build lays out the folder that
# tools/web.sh completes with the licences.
# Qt's wasm platform reads these module properties and calls these runtime
# functions from its JavaScript; Qt's own executable helpers would add them.
target_link_options(velorin PRIVATE
  "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,specialHTMLTargets"
  "SHELL:-s INITIAL_MEMORY=64MB"
  # printf writes long double at its own precision, not as a double.
  "SHELL:-s PRINTF_LONG_DOUBLE=1")
# Qt's link options turn exception catching off, as Qt itself throws none;
# the handlers' guard catches what a pass throws, so it is turned on again,
# after Qt's options on the link line.
target_link_libraries(velorin PRIVATE "-sDISABLE_EXCEPTION_CATCHING=0")
# velorin.js is the program's target file, installed as such (app/).
install(FILES $<TARGET_FILE_DIR:velorin>/velorin.wasm ${PROJECT_SOURCE_DIR}/packaging/web/index.html
        DESTINATION .)
