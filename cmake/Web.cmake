# The browser build, configured with emcmake: the engine, the game and the
# web platform compiled to WebAssembly. The libraries come from the prefix
# scripts/web-deps fills; the cooked assets from a native build (its tools
# run on this machine, not in the browser).
set(DRUPELLE_WEB_DEPS ${CMAKE_BINARY_DIR}/deps CACHE PATH "Libraries built for the web (scripts/web-deps)")
set(DRUPELLE_ASSETS_DIR ${CMAKE_SOURCE_DIR}/build/assets CACHE PATH "Cooked assets of a native build")

# The same target names the native build gets from find_package and
# pkg-config, so the engine's and the game's lists build unchanged.
function(drupelle_web_library target file)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${DRUPELLE_WEB_DEPS}/lib/${file}
                                             INTERFACE_INCLUDE_DIRECTORIES ${DRUPELLE_WEB_DEPS}/include)
endfunction()
drupelle_web_library(ZLIB::ZLIB libz.a)
drupelle_web_library(PkgConfig::SQLITE3 libsqlite3.a)
drupelle_web_library(PkgConfig::PUGIXML libpugixml.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${DRUPELLE_WEB_DEPS}/include)
# One thread: the page's main thread (no shared memory needed).
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${DRUPELLE_WEB_DEPS}/include/stb)

# clang's -Wall also warns when a node's init(args) hides its base's
# virtual init(); each node is made by its own create(args), on purpose.
list(APPEND DRUPELLE_WARNINGS -Wno-overloaded-virtual)

add_subdirectory(engine)
add_subdirectory(Classes)
add_subdirectory(host)
add_subdirectory(web)
