// Linked into every program of the sanitize build, so that the leak check reports our leaks and not the system's.

// The graphics driver keeps a few blocks in its globals, which would look lost once it was unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL connects to the desktop's message bus, whose library never frees all that it took.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizers follow each library's thread-local block by guessing where the C library put it. When the
// block that the driver's compiler gets lands 16 bytes past a page, the guess reads the allocator's own
// bookkeeping as the block's bounds, and the leak check then scans from a wild address and dies. The C
// library takes those blocks from the intercepted allocator and keeps them reachable from each thread's own
// block, so the leak check finds what they point to without the guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
