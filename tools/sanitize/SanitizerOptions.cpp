// Linked into sanitised programs only. The sanitizer's tracking of the thread-local storage that libraries
// loaded at run time (the OpenGL driver) take can misread this C library's records of it, and its leak check
// at exit then crashes ("Tracer caught signal 11") in some layouts of the process. Without that tracking,
// those blocks are no longer searched for pointers to memory still in use.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
