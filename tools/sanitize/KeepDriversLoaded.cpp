// Linked into sanitised programs only. The OpenGL driver keeps memory in its own globals for good; once it
// has been unloaded, LeakSanitizer can no longer see them and reports that memory as lost.
extern "C" int dlclose(void*) {
    return 0;
}
