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
