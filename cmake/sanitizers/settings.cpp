// Linked into every program of the sanitizer build, whose runtimes read these settings before main() and
// before the environment's own, which can override each of them.
#include <dlfcn.h>

extern "C" {

// The software GL driver runs each work group of a compute kernel on memory aligned to a page and freed at
// once. The quarantine counts the bytes asked for, not the page that each such block holds, so at its usual
// 256 MB it keeps gigabytes of them while the marble is stirred. A smaller one still catches a use after a
// recent free.
const char* __asan_default_options() { return "quarantine_size_mb=16"; }

// What the system's libraries keep until the process ends, see the file; quietly, since a run that leaks
// nothing of ours should print nothing.
const char* __lsan_default_options() { return "print_suppressions=0:suppressions=" BAUBLE_LEAK_SUPPRESSIONS; }

// Libraries stay loaded until the end, so that a leak report can still name the library that allocated
// the block and the suppressions can match it.
int dlclose(void*) { return 0; }
}
