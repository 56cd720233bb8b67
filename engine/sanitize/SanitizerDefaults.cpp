// Built into every program of a sanitizer build, so each run, by hand or under
// CTest, stops at the first fault with a stack and skips the leaks that system
// libraries keep on purpose. ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS in the
// environment still win.

extern "C" {

// Graphics drivers that SDL loads and unloads again would leave their leaks
// with no module name to suppress them by; keeping every library mapped
// until exit lets the report name them.
int dlclose(void*) { return 0; }

const char* __asan_default_options() { return "detect_leaks=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// fontconfig keeps its configuration and pattern caches for the life of the
// process; they are reachable only from inside the library.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
}
