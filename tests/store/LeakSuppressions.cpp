// GLib's D-Bus code keeps per-process allocations (the shared bus connection, type data) that
// it never frees; LeakSanitizer would otherwise report them in every test that reaches the
// Secret Service, also when the suite runs without the repository's suppression file.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\nleak:libgio-2.0\nleak:libgobject-2.0\nleak:libsecret-1\n";
}
